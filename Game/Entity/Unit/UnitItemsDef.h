// The recommended item builds of a hero ("items"): "itemGuideCount" guides under "itemGuide".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitItemGuide.h"

class EntityDef;

class UnitItemsDef : public Archivable
{
public:
    void Read(Archive& archive) override { ReadDynamicVector(archive, "itemGuideCount", "itemGuide", itemGuides); }
    void Write(Archive& archive) override { WriteDynamicVector(archive, "itemGuideCount", "itemGuide", itemGuides); }
    // Every item of every guide must name a definition; a missing one is reported with requestingDef.
    void ResolveReferences(const EntityDef* requestingDef) const
    {
        for (int32_t i = 0; i < itemGuides.Count(); ++i)
        {
            for (int32_t j = 0; j < itemGuides[i].items.Count(); ++j)
                itemGuides[i].items[j].ResolveOrFailForDef(requestingDef);
        }
    }

    DynamicVector<UnitItemGuide> itemGuides;
};
