/*
 * Archives only the foot definitions from the data; the effective list that FindFootDef searches
 * is derived from them and must be built before use.
 */
#include "Game/Entity/Unit/UnitFootstepsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitFootstepsDef)

template <typename Io>
void UnitFootstepsDef::Visit(Io& io)
{
    io.ListKeepingFirst("footDefCount", "footDef", footDefsFromData);
}

void UnitFootstepsDef::BuildFootDefs(const FootDefs& defaults, const FootDefs& overrides)
{
    ASSERT_AS(footDefs.Count() == 0, "footDefs.Count() == 0");
    footDefs.Clear();
    // Defaults for feet 0 and 1 with overrides for feet 1 and 2 give the default 0 and the
    // override 1. The result is never longer than the defaults, so it fits the same capacity.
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
