// A sky mesh drawn around the camera, an item of the sky library that maps name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainSkyDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Sky";
    static constexpr const char* kLibraryCountLabel = "skyCount";
    static constexpr const char* kLibraryItemLabel = "sky";

    // "uid", "name", "meshName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The fields with reflected names, group "Sky".
    void AddValues(ReflectionValueList& list) override;
    // Every field with its data label and its reflected name, in archive order.
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    int32_t uid = -1;
    FixedString<256> name;
    MeshResourceId meshName;
};
