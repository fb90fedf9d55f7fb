/*
 * Draws a reward in dependent steps, each narrowing what the next may choose from. Groups and
 * rarities both go through PickWeightedIndex, which works on a bare list of weights, so its
 * callers must keep that list aligned with what the index is applied to. A step that fails answers
 * -1 or null, and PickReward turns that into an unfilled reward. The order of the steps is part of
 * the result, because they share one random stream.
 */
#include "Game/Qor/QorRewardPicker.h"

#include "Core/Math/RandomStream.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <limits>

namespace
{
bool IsJunk(int32_t rarity)
{
    return rarity <= 0;
}
}

PlayerGameReward QorRewardPicker::PickReward(const GoodRewardsDef& rewards, RandomStream& stream,
                                             bool canBeRewardedChest, bool canBeRewardedJunk)
{
    PlayerGameReward reward;
    const int32_t groupIndex = PickDropGroup(rewards, stream, canBeRewardedChest);
    const GoodRewardsDef::DropGroup* group =
        rewards.dropGroup.IsIndexValid(groupIndex) ? &rewards.dropGroup[groupIndex] : nullptr;
    if (!ASSERT_AS(group != NULL, "dropGroup != NULL"))
        return reward;
    DynamicVector<int32_t> rarities;
    GetPotentialRarities(*group, canBeRewardedJunk, rarities);
    // Goes on: the rarity pick reports that there is nothing to pick.
    ASSERT_AS(rarities.Count() > 0, "potentialRarities.Count() > 0");
    const int32_t rarity = PickRarity(rewards, rarities, stream);
    const GoodRewardsDef::DropGroupItem* item = PickDropGroupItem(*group, rarity, canBeRewardedJunk, stream);
    if (item == nullptr)
        return reward;
    // Drawn before the name is copied, so the stream advances equally whether or not the copy
    // succeeds.
    const int32_t quantity = stream.IntInRange(item->minQuantity, item->maxQuantity);
    // The copy reports its own failure.
    if (StringCopy(reward.goodName.GetBuffer(), PlayerGameReward::kGoodNameLength, item->goodName.GetBuffer()) !=
        kStringResultOk)
        return PlayerGameReward();
    // The type and quantity are filled in only after the name has been copied; a failed copy
    // returns a fresh reward instead of one with a partly written name.
    reward.goodType = static_cast<int32_t>(item->goodType);
    reward.quantity = quantity;
    return reward;
}

int32_t QorRewardPicker::PickDropGroup(const GoodRewardsDef& rewards, RandomStream& stream, bool canBeRewardedChest)
{
    Weights weights;
    // Each group adds its weight, even one of 0, so that the drawn index is also the index of the
    // group.
    for (const GoodRewardsDef::DropGroup& group : rewards.dropGroup)
        weights.PushBack(group.dropWeight);
    // If the chest group is not found, the search reports it and gives -1, which excludes nothing,
    // so the draw goes on over all the groups.
    const int32_t excludedIndex = canBeRewardedChest ? -1 : FindChestDropGroupIndex(rewards);
    const int32_t index = PickWeightedIndex(weights, stream, excludedIndex);
    ASSERT_AS(index != -1, "pickedDropGroupIndex != -1");
    return index;
}

void QorRewardPicker::GetPotentialRarities(const GoodRewardsDef::DropGroup& group, bool canBeRewardedJunk,
                                           DynamicVector<int32_t>& rarities)
{
    rarities.Clear();
    for (const GoodRewardsDef::DropGroupItem& item : group.item)
    {
        if (IsJunk(item.rarity) && !canBeRewardedJunk)
            continue;
        // Listing a rarity once keeps its chance independent of how many items share it. With
        // weights 3 for rarity 2 and 1 for rarity 5, rarity 2 has a chance of 3/4 whether the
        // group holds one such item or ten.
        if (!rarities.Contains(item.rarity))
            rarities.PushBack(item.rarity);
    }
}

int32_t QorRewardPicker::PickRarity(const GoodRewardsDef& rewards, const DynamicVector<int32_t>& rarities,
                                    RandomStream& stream)
{
    DynamicVector<int32_t> sortedRarities(rarities);
    // Sorting a copy makes the same draw land on the same rarity in whatever order the group lists
    // its items.
    std::sort(sortedRarities.begin(), sortedRarities.end());
    Weights weights;
    for (int32_t rarity : sortedRarities)
        weights.PushBack(GetRarityDropWeight(rewards, rarity));
    const int32_t rarityIndex = PickWeightedIndex(weights, stream, -1);
    if (!ASSERT_AS(sortedRarities.IsIndexValid(rarityIndex), "sortedRarities.IsIndexValid(rarityIndex)"))
        return -1;
    return sortedRarities[rarityIndex];
}

const GoodRewardsDef::DropGroupItem* QorRewardPicker::PickDropGroupItem(const GoodRewardsDef::DropGroup& group,
                                                                        int32_t rarity, bool canBeRewardedJunk,
                                                                        RandomStream& stream)
{
    DynamicVector<const GoodRewardsDef::DropGroupItem*> potentialDropGroupItems;
    for (const GoodRewardsDef::DropGroupItem& item : group.item)
    {
        // A failed rarity pick (-1) must not find a junk item of that rarity for a player who
        // may not get junk.
        if (item.rarity == rarity && (canBeRewardedJunk || !IsJunk(item.rarity)))
            potentialDropGroupItems.PushBack(&item);
    }
    const int32_t count = potentialDropGroupItems.Count();
    if (!ASSERT_AS(count > 0, "potentialDropGroupItems.Count() > 0"))
        return nullptr;
    if (count == 1)
        return potentialDropGroupItems[0];
    // Items of one rarity have equal chances; there is no weight per item.
    return potentialDropGroupItems[stream.IntInRange(0, count - 1)];
}

// For weights 3, 0, 2 with nothing excluded, the total is 5 and the target 0 to 4: 0 to 2 pick
// index 0, 3 and 4 pick index 2. Excluding index 0 leaves a total of 2, and both targets pick
// index 2.
int32_t QorRewardPicker::PickWeightedIndex(const Weights& weights, RandomStream& stream, int32_t excludedIndex)
{
    // Both loops use this one test; if they differed, the running sum would no longer match the
    // total the target was drawn from.
    const auto isEligible = [&](int32_t i) { return weights[i] > 0 && i != excludedIndex; };
    // 64 bits, so that the sum itself does not overflow before it is checked: two weights of
    // 2000000000 already exceed an int32_t.
    int64_t total = 0;
    for (int32_t i = 0; i < weights.Count(); ++i)
    {
        if (isEligible(i))
            total += weights[i];
    }
    // Weights of a damaged table could add up past what one draw can cover.
    if (!ASSERT(total <= std::numeric_limits<int32_t>::max()))
        return -1;
    // Stays -1 when nothing is eligible; the second loop then skips each entry and the failure
    // below is reached.
    int32_t target = -1;
    if (total == 1)
        target = 0;
    else if (total >= 2)
        target = stream.IntInRange(0, static_cast<int32_t>(total) - 1);
    int64_t runningSum = 0;
    for (int32_t i = 0; i < weights.Count(); ++i)
    {
        if (!isEligible(i))
            continue;
        runningSum += weights[i];
        // The comparison is strict because targets start at 0: a first weight of 3 covers 0, 1 and
        // 2, and target 3 belongs to the next eligible entry.
        if (target < runningSum)
            return i;
    }
    ASSERT(false);
    return -1;
}

int32_t QorRewardPicker::FindChestDropGroupIndex(const GoodRewardsDef& rewards)
{
    for (int32_t i = 0; i < rewards.dropGroup.Count(); ++i)
    {
        if (AreStringsEqual(rewards.dropGroup[i].name.GetBuffer(), rewards.chestDropGroupName.GetBuffer()))
            return i;
    }
    REPORT_ERROR("No DropGroup found with ChestDropGroupName : %s", rewards.chestDropGroupName.GetBuffer());
    return -1;
}

int32_t QorRewardPicker::GetRarityDropWeight(const GoodRewardsDef& rewards, int32_t rarity)
{
    for (const GoodRewardsDef::RarityDropWeight& entry : rewards.rarityDropWeight)
    {
        if (entry.rarity == rarity)
            return entry.dropWeight;
    }
    REPORT_ERROR("No RarityDropWeight found for Rarity : %d", rarity);
    // A weight of 0 makes the rarity ineligible in PickWeightedIndex, so the pick continues among
    // the other rarities, if there are any.
    return 0;
}
