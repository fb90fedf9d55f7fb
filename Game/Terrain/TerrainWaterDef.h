// The look of the water of a map (waves, colours and two textures), an item of the water library that maps name.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Water/WaterDef.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class TerrainWaterDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr const char* kLibraryTypeName = "Water";
    static constexpr const char* kLibraryCountLabel = "waterCount";
    static constexpr const char* kLibraryItemLabel = "water";

    // "uid", "name", then the water object "waterDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The fields with reflected names, group "Water".
    void AddValues(ReflectionValueList& list) override;
    // Every field with its data label and its reflected name, in archive order.
    template <typename Visitor>
    void VisitFields(Visitor& visitor);

    int32_t uid = -1;
    FixedString<256> name;
    WaterDef waterDef;
};
