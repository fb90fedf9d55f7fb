#include "Fuzz/FuzzWorldConstants.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Math/RandomStream.h"
#include "Core/String/StringLib.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Qor/QorRewardPicker.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<uint8_t> WriteBinary(WorldConstData& section)
{
    MemoryStream written;
    {
        BinaryStreamArchive archive(&written);
        section.Write(archive);
    }
    // Sized, then copied: g++ 12 at -O2 takes the range constructor here for a free of a non-heap pointer.
    std::vector<uint8_t> bytes(std::max<size_t>(written.GetWrittenSize(), 1));
    bytes.resize(written.GetWrittenSize());
    if (!bytes.empty())
        std::memcpy(bytes.data(), written.GetWrittenBytes(), bytes.size());
    return bytes;
}

// A section written in the binary form reads back into a fresh one that writes the same bytes.
void CheckRoundTrip(WorldConstData& section, WorldConstData& fresh)
{
    const std::vector<uint8_t> bytes = WriteBinary(section);
    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    fresh.Read(archive);
    if (!FUZZ_CHECK(!archive.HasFailed()) || !FUZZ_CHECK(stream.GetReadRemaining() == 0))
        return;
    FUZZ_CHECK(WriteBinary(fresh) == bytes);
}

// Whether a chain of sub statistics from statistic comes back to one on the chain. states: 0 not
// seen, 1 on the chain so far, 2 seen without a cycle below it.
bool LeadsBackToItself(const WorldStatisticsConstData& statistics, int32_t statistic, std::vector<uint8_t>& states)
{
    uint8_t& state = states[static_cast<size_t>(statistic)];
    if (state != 0)
        return state == 1;
    state = 1;
    for (WorldStatisticType sub : statistics.statistics[statistic].subStatistic)
    {
        const int32_t index = static_cast<int32_t>(sub);
        if (statistics.statistics.IsIndexValid(index) && LeadsBackToItself(statistics, index, states))
            return true;
    }
    state = 2;
    return false;
}

// The operations the sections offer, over every value the data holds.
void CallOperations(const WorldConst& constants)
{
    // A loaded section holds no cycle of compound statistics.
    std::vector<uint8_t> states(kWorldStatisticTypeCount, 0);
    for (int32_t statistic = 0; statistic < kWorldStatisticTypeCount; ++statistic)
        FUZZ_CHECK(!LeadsBackToItself(constants.worldStatistics, statistic, states));
    for (int32_t i = 0; i < constants.hero.hero.Count(); ++i)
    {
        constants.hero.IsHeroEnabled(i);
        FUZZ_CHECK(std::strcmp(constants.hero.GetHeroDefId(i).GetName(), constants.hero.hero[i].id.GetName()) == 0);
    }
    for (int32_t trait = 0; trait < kUnitSearchTraitCount; ++trait)
        constants.hero.GetSearchTraitText(static_cast<UnitSearchTrait>(trait));
    // Every good, book and bounty is found by its own name, or an earlier one of the same name.
    const GoodLibrary& goods = constants.goods;
    for (const GoodDef& good : goods.good)
    {
        const GoodDef* found = goods.FindGood(good.goodType, good.goodName);
        FUZZ_CHECK(found != nullptr && found <= &good && AreStringsEqual(found->goodName, good.goodName));
        goods.MatchesSearchText(good.goodType, good.goodName, "a");
    }
    for (int32_t i = 0; i < constants.loreBooks.loreBook.Count(); ++i)
    {
        const int32_t index = constants.loreBooks.FindLoreBookIndex(constants.loreBooks.loreBook[i].name);
        FUZZ_CHECK(index >= 0 && index <= i);
    }
    for (int32_t i = 0; i < constants.bounties.Count(); ++i)
    {
        const BountyDef& bounty = constants.bounties.GetBounty(i);
        FUZZ_CHECK(&constants.bounties.FindBounty(bounty.typeName) == &bounty);
    }
    const HeroKitsConstData& heroKits = constants.heroKits;
    const int32_t maxPoints = std::min(heroKits.totalMaxAttributePoints, 64);
    for (int32_t points = 0; points <= maxPoints; ++points)
        heroKits.GetAttributePipValue(points);
    for (int32_t i = 0; i < heroKits.attribute.Count(); ++i)
    {
        const int32_t index = heroKits.FindAttributeIndex(heroKits.attribute[i].type);
        FUZZ_CHECK(index >= 0 && index <= i);
        heroKits.GetAttributeValue(heroKits.attribute[i].type, maxPoints);
    }
    // A reward the picker gives is an item of the table, within the item's quantities.
    for (int32_t permissions = 0; permissions < 4; ++permissions)
    {
        RandomStream stream;
        const bool canBeRewardedChest = (permissions & 1) != 0;
        const bool canBeRewardedJunk = (permissions & 2) != 0;
        const PlayerGameReward reward =
            QorRewardPicker::PickReward(constants.goodRewards, stream, canBeRewardedChest, canBeRewardedJunk);
        if (!reward.IsValid())
            continue;
        bool found = false;
        for (const GoodRewardsDef::DropGroup& group : constants.goodRewards.dropGroup)
        {
            for (const GoodRewardsDef::DropGroupItem& item : group.item)
            {
                found = found || (static_cast<int32_t>(item.goodType) == reward.goodType &&
                                  AreStringsEqual(item.goodName.GetBuffer(), reward.goodName.GetBuffer()) &&
                                  (canBeRewardedJunk || item.rarity > 0));
            }
        }
        FUZZ_CHECK(found);
    }
}
} // namespace

void FuzzWorldConstants(const uint8_t* data, size_t size)
{
    // Data may name no text for a search trait, and the unit section checks its reveal range.
    // A lore page, bounty or ping record without its type archives none of its type's fields.
    FuzzOutputScope output({"searchTraitStrings.At(searchTrait).stringIds.Count() > 0", "stringId.IsValid()", "false",
                            "detectionRangeRevealedByAbilityUse > 0.f",
                            "detectionRangeRevealedByAbilityUse <= MaxDetectVisionRadius",
                            // A reward table may leave nothing to draw.
                            "pickedDropGroupIndex != -1", "dropGroup != NULL", "potentialRarities.Count() > 0",
                            "sortedRarities.IsIndexValid(rarityIndex)", "potentialDropGroupItems.Count() > 0",
                            "maxV >= minV", "total <= std::numeric_limits<int32_t>::max()"});
    FuzzInput input(data, size);
    FuzzDataRoot root;
    WorldConst constants;
    WorldConst::SectionTable sections;
    constants.GetSections(sections);
    const int32_t index = input.TakeByte() % WorldConst::kSectionCount;
    if (sections[index].data == nullptr)
        return;
    size_t fileSize = 0;
    const uint8_t* fileBytes = input.TakeBytes(input.Remaining(), fileSize);
    const std::string path = std::string("WorldConst/") + sections[index].label + ".worldConst";
    if (!FUZZ_CHECK(!root.Write(path, fileBytes, fileSize).empty()))
        return;

    constants.Setup();
    CallOperations(constants);
    WorldConst fresh;
    WorldConst::SectionTable freshSections;
    fresh.GetSections(freshSections);
    CheckRoundTrip(*sections[index].data, *freshSections[index].data);
    constants.Teardown();
}
