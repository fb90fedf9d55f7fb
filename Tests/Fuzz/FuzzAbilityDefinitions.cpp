/*
 * Reads an ability definition from fuzzed bytes, checks its limits, then writes it as text, reads
 * that back and compares the two texts. The definition reads depend on g_worldConst, which points
 * to a local object meanwhile.
 */
#include "Fuzz/FuzzAbilityDefinitions.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/World/WorldConst.h"

#include <string>
#include <vector>

namespace
{
// Stops at the first failed check; a definition that fails is not written back.
bool IsWellFormed(const IAbilityDef& def)
{
    return FUZZ_CHECK(g_abilityDefBeingRead == nullptr) && FUZZ_CHECK(def.levelCount >= 0) &&
           FUZZ_CHECK(def.levelCount <= MaxActionLevelCount) &&
           FUZZ_CHECK(def.minExperienceLevelRequired.values.Count() <= def.levelCount) &&
           FUZZ_CHECK(def.activeActionTargetFilters.Count() <= IAbilityDef::kMaxTargetFilterCount) &&
           FUZZ_CHECK(def.resourceCosts.Count() <= IAbilityDef::kMaxResourceCostCount);
}
} // namespace

void FuzzAbilityDefinitions(const uint8_t* data, size_t size)
{
    FuzzOutputScope output({ABILITY_DEFINITION_DATA_ASSERTS});
    // The debug time scalars come from the hero constants.
    WorldConst constants;
    WorldConst* previousConstants = g_worldConst;
    g_worldConst = &constants;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);
    {
        IAbilityDef def;
        ReadRecord(isText, bytes.data(), bytes.size(), def);
        if (IsWellFormed(def))
        {
            const std::string text = WriteRecordText(def);
            IAbilityDef reread;
            // Always read as text, even when the input was binary, because WriteRecordText
            // produced it.
            ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
            FUZZ_CHECK(WriteRecordText(reread) == text);
        }
    }
    // Restored after the inner scope has destroyed both definitions, and before constants goes
    // away. An early return above would leave the global dangling.
    g_worldConst = previousConstants;
}
