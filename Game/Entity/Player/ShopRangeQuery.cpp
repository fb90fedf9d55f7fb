/*
 * Settles the cases that need no distance, then compares the straight line from hero to shop with
 * the range.
 */
#include "Game/Entity/Player/ShopRangeQuery.h"

#include "Game/World/WorldConst.h"

bool ShopRangeQuery::IsInRange() const
{
    if (!isValid)
        return false;
    if (!requiresRange || ignoreRange)
        return true;
    // Without world constants the range is 0, which only a hero exactly at the shop meets.
    const float range = g_worldConst != nullptr ? g_worldConst->economy.shopRange : 0.0f;
    return (heroPosition - shopPosition).Length() <= range;
}
