// A material that paints the ground: its colour and normal textures and specular settings, an item
// of the material library that maps name in their five material slots.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainMaterialDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Material";
    static constexpr const char* kLibraryCountLabel = "materialCount";
    static constexpr const char* kLibraryItemLabel = "material";

    // "uid", "name", "toolColor", "colorTextureFileName", "normalTextureFileName",
    // "specularExponent", "specularColor"; a meta archive also gets both texture names as texture
    // references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Material": "Name", "Color", "Color File", "Normal File", "Specular Exponent", "Specular Color".
    void AddValues(ReflectionValueList& list) override;
    // Every field with its data label and its reflected name, in archive order.
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    int32_t uid = -1;
    FixedString<256> name;
    // How the editing tools show the material.
    Color toolColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    FixedString<256> colorTextureFileName;
    FixedString<256> normalTextureFileName;
    float specularExponent = 8.0f;
    Color specularColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
