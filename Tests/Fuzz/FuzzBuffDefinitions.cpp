/*
 * Feeds the input's record to CheckRecordRoundTrip as an IBuffDef, in the archive form the first
 * byte selects, and supplies BuffDefinitionIsWellFormed as the test of a definition that was read.
 */
#include "Fuzz/FuzzBuffDefinitions.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/Entity/Buff/IBuffDef.h"

#include <vector>

namespace
{
bool BuffDefinitionIsWellFormed(const IBuffDef& def)
{
    bool eventsOnce = true;
    for (int32_t i = 0; i < def.eventTypes.Count(); ++i)
    {
        // Compares each pair once by starting after i; an empty or one-entry list passes.
        for (int32_t j = i + 1; j < def.eventTypes.Count(); ++j)
            eventsOnce = eventsOnce && def.eventTypes[i] != def.eventTypes[j];
    }
    // The chain stops at the first failed check, so one bad definition gives one report from here.
    return FUZZ_CHECK(g_buffDefBeingRead == nullptr) && FUZZ_CHECK(eventsOnce) &&
           FUZZ_CHECK(def.buffStackingFilters.Count() <= IBuffDef::kMaxStackingFilterCount) &&
           FUZZ_CHECK(def.timeActions.Count() <= IBuffDef::kMaxTimeActionCount) &&
           FUZZ_CHECK(def.floatModifiers.Count() <= IBuffDef::kMaxFloatModifierCount) &&
           FUZZ_CHECK(def.unitTraits.Count() <= IBuffDef::kMaxUnitTraitCount);
}
} // namespace

void FuzzBuffDefinitions(const uint8_t* data, size_t size)
{
    FuzzOutputScope output({BUFF_DEFINITION_DATA_ASSERTS});
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    CheckRecordRoundTrip<IBuffDef>(isText, bytes, BuffDefinitionIsWellFormed);
}
