// What the quest info card shows as a quest's reward: the proxies of its reward items, a second
// list of the same kind, and a text for rewards described in words. All three start empty.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Entity;

struct QuestRewardItems
{
    static constexpr int32_t kMaxItemCount = 4;

    FixedVector<Entity*, kMaxItemCount> items;
    FixedVector<Entity*, kMaxItemCount> otherItems;
    FixedString<256> description;
};
