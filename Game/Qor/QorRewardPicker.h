// The pick of the good one player wins at the end of an online match, from the world constants'
// reward table: a drop group by weight, a rarity among the group's items by the rarity weights,
// an item of that rarity and its quantity, all drawn from the caller's stream. It keeps no state
// and never changes the table; every failure is reported and ends in the invalid reward.
//
// The stream is advanced, in this order, by the group draw and the rarity draw (each only when
// its eligible weights add up to 2 or more), the item draw (only when two or more items have the
// rarity) and, once an item is found, always by the quantity draw: a seeded stream gives the same
// pick for the same table.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Player/PlayerGameReward.h"
#include "Game/ServiceRecords/GoodRewardsDef.h"

#include <cstdint>

class RandomStream;

class QorRewardPicker
{
public:
    using Weights = DynamicVector<int32_t>;

    // Without canBeRewardedChest the chest group cannot be drawn; without canBeRewardedJunk no
    // item of rarity 0 or less.
    static PlayerGameReward PickReward(const GoodRewardsDef& rewards, RandomStream& stream, bool canBeRewardedChest,
                                       bool canBeRewardedJunk);

    // The index of the drawn group, -1 (reported) when none can be drawn.
    static int32_t PickDropGroup(const GoodRewardsDef& rewards, RandomStream& stream, bool canBeRewardedChest);
    // Each rarity of the group's items once, in the order of first appearance; junk rarities only
    // with canBeRewardedJunk.
    static void GetPotentialRarities(const GoodRewardsDef::DropGroup& group, bool canBeRewardedJunk,
                                     DynamicVector<int32_t>& rarities);
    // One of the rarities by their weights, taken in ascending order; -1 (reported) when none.
    static int32_t PickRarity(const GoodRewardsDef& rewards, const DynamicVector<int32_t>& rarities,
                              RandomStream& stream);
    // One of the group's items of the rarity, junk only with canBeRewardedJunk; null (reported)
    // when there is none.
    static const GoodRewardsDef::DropGroupItem* PickDropGroupItem(const GoodRewardsDef::DropGroup& group,
                                                                  int32_t rarity, bool canBeRewardedJunk,
                                                                  RandomStream& stream);
    // An index among the weights greater than 0, other than excludedIndex (-1 excludes
    // nothing), with the chance of its weight: no draw when the eligible weights add up to
    // exactly 1; -1 (reported) when they add up to 0 or less.
    static int32_t PickWeightedIndex(const Weights& weights, RandomStream& stream, int32_t excludedIndex);
    // The first group named exactly as the chest group; -1, with an error, when none is.
    static int32_t FindChestDropGroupIndex(const GoodRewardsDef& rewards);
    // The weight of the first entry of the rarity; 0, with an error, when there is none.
    static int32_t GetRarityDropWeight(const GoodRewardsDef& rewards, int32_t rarity);
};
