#include "Game/Entity/Unit/UnitFootstepsDef.h"

#include "Core/Utility/Output.h"

void UnitFootstepsDef::Read(Archive& archive)
{
    ReadFixedVectorKeepingFirst(archive, "footDefCount", "footDef", footDefsFromData);
}

void UnitFootstepsDef::Write(Archive& archive)
{
    WriteFixedVector(archive, "footDefCount", "footDef", footDefsFromData);
}

void UnitFootstepsDef::BuildFootDefs(const FootDefs& defaults, const FootDefs& overrides)
{
    ASSERT_AS(footDefs.Count() == 0, "footDefs.Count() == 0");
    footDefs.Clear();
    for (const UnitFootDef& defaultDef : defaults)
    {
        const UnitFootDef* chosen = &defaultDef;
        for (const UnitFootDef& overrideDef : overrides)
        {
            if (overrideDef.footType == defaultDef.footType)
            {
                chosen = &overrideDef;
                break;
            }
        }
        footDefs.PushBack() = *chosen;
    }
}

void UnitFootstepsDef::CopyFootDefs(const FootDefs& source)
{
    footDefs = source;
}

UnitFootDef* UnitFootstepsDef::FindFootDef(UnitFootType footType)
{
    for (UnitFootDef& footDef : footDefs)
    {
        if (footDef.footType == footType)
            return &footDef;
    }
    return nullptr;
}
