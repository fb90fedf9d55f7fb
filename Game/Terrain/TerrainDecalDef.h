// A decal laid on the ground (a path, a scorch mark): its three textures and the size an editor
// gives a new placement, an item of the decal library that maps refer to by uid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainDecalDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Decal";
    static constexpr const char* kLibraryCountLabel = "decalCount";
    static constexpr const char* kLibraryItemLabel = "decal";

    // "uid", "name", "diffuseTextureName", "normalTextureName", "dataTextureName", "defaultWidth",
    // "defaultHeight", "defaultDepth"; a meta archive also gets the texture names as texture references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Decal": "Name", "DiffuseTexture", "NormalTexture", "DataTexture", "DefaultWidth",
    // "DefaultHeight", "DefaultDepth".
    void AddValues(ReflectionValueList& list) override;
    // Every field with its data label and its reflected name, in archive order.
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    int32_t uid = -1;
    FixedString<256> name;
    FixedString<256> diffuseTextureName;
    FixedString<256> normalTextureName;
    FixedString<256> dataTextureName;
    float defaultWidth = 0.0f;
    float defaultHeight = 0.0f;
    float defaultDepth = 0.0f;
};
