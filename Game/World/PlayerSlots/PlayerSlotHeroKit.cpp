/*
 * Holds a seat's kit in fixed places and converts it from and to the list forms used by the front
 * end and the online service. Both From methods empty the kit with ResetKit and then fill it with
 * FillKit, differing only in how a gear name becomes an id. Place i matches list entry i in both
 * directions, so empty gear places have to be kept as entries.
 */
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/World/Const/OfflineHeroKit.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <climits>

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHeroKit)

template <typename Io>
void PlayerSlotHeroKit::Visit(Io& io)
{
    io.Array("attributePointCount", "attributePoint", _attributePoints);
    io.Array("gearCount", "gear", _gearDefIds);
}

// The mode is held by each gear id, not by the kit.
void PlayerSlotHeroKit::ArchiveGearByIndex()
{
    for (int32_t i = 0; i < kGearCount; ++i)
        _gearDefIds[i].SetArchiveMode(EntityDefIdArchiveMode::ByIndex);
}

int32_t PlayerSlotHeroKit::AttributePointTotal() const
{
    // Wide, and held to the 32-bit range: the points of a kit from a peer may be anything.
    int64_t total = 0;
    for (int32_t i = 0; i < kAttributePointCount; ++i)
        total += _attributePoints[i];
    // Held to the range instead of wrapping: two places of 2,000,000,000 sum to 4,000,000,000 and
    // give INT32_MAX, where a plain cast could turn negative.
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t PlayerSlotHeroKit::GearPointTotal() const
{
    int64_t total = 0;
    for (int32_t i = 0; i < kGearCount; ++i)
    {
        const EntityDefId& gear = _gearDefIds[i];
        // Empty places cost nothing, and without world constants there are no goods to look up, so
        // the total is then 0.
        if (!gear.IsValid() || g_worldConst == nullptr)
            continue;
        const GoodDef* goodDef = g_worldConst->goods.FindHeroGearOfEntityDef(gear);
        if (!ASSERT_AS(goodDef != nullptr, "goodDef != NULL"))
            continue;
        total += goodDef->heroGear.pointCost;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

namespace
{
// The kit's places from two lists of any length, the gear named by nameToId.
template <typename PointList, typename GearList, typename NameToId>
void FillKit(PlayerSlotHeroKit& kit, const PointList& points, const GearList& gear, NameToId&& nameToId)
{
    const int32_t pointCount = points.Count();
    for (int32_t pointIndex = 0; pointIndex < pointCount; ++pointIndex)
    {
        // Goes on after a bad index, so each surplus entry is reported: with 11 points, indices 9
        // and 10 are, and the first nine are stored.
        if (!ASSERT_AS(kit._attributePoints.IsIndexValid(pointIndex), "_attributePoints.IsIndexValid(pointIndex)"))
            continue;
        kit._attributePoints[pointIndex] = points[pointIndex];
    }
    const int32_t gearCount = gear.Count();
    for (int32_t gearIndex = 0; gearIndex < gearCount; ++gearIndex)
    {
        if (!ASSERT_AS(kit._gearDefIds.IsIndexValid(gearIndex), "_gearDefIds.IsIndexValid(gearIndex)"))
            continue;
        EntityDefId& id = kit._gearDefIds[gearIndex];
        id.Clear();
        nameToId(gear[gearIndex], id);
    }
}

// A fresh kit that archives its gear as this one does.
void ResetKit(PlayerSlotHeroKit& kit)
{
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        kit._attributePoints[i] = 0;
    // Cleared one by one instead of assigning a new kit, so the ids keep the archive mode set by
    // ArchiveGearByIndex.
    for (int32_t i = 0; i < PlayerSlotHeroKit::kGearCount; ++i)
        kit._gearDefIds[i].Clear();
}
}

void PlayerSlotHeroKit::FromHeroKit(const OfflineHeroKit& kit)
{
    ResetKit(*this);
    FillKit(*this, kit.attributePoint, kit.gearName,
            [](const OfflineHeroKit::GearName& name, EntityDefId& id) { id.SetName(name); });
}

void PlayerSlotHeroKit::FromQorHeroKit(const Qor::HeroKit& qorKit)
{
    ResetKit(*this);
    FillKit(*this, qorKit.attributePoints, qorKit.gearNames, [](const DynamicString& name, EntityDefId& id) {
        // An empty name marks an empty place, so it is not looked up and the id stays cleared.
        if (!name.IsEmpty())
            id = GoodLibrary::GetGoodEntityDefId(name, Qor::GoodType::HeroGear);
    });
}

void PlayerSlotHeroKit::ToQorHeroKit(Qor::HeroKit& qorKit) const
{
    ASSERT(qorKit.attributePoints.Count() == 0);
    ASSERT(qorKit.gearNames.Count() == 0);
    // Entries left in the lists are reported above and then dropped, so the result is still nine
    // points and four names.
    qorKit.attributePoints.Clear();
    qorKit.gearNames.Clear();
    for (int32_t i = 0; i < kAttributePointCount; ++i)
        qorKit.attributePoints.PushBack(_attributePoints[i]);
    for (int32_t i = 0; i < kGearCount; ++i)
    {
        // Stays empty for an empty place. The name is added below regardless, since leaving it out
        // would move later gear to a lower place.
        GoodText goodName;
        if (!_gearDefIds[i].IsEmpty())
            GoodLibrary::GetGoodName(Qor::GoodType::HeroGear, _gearDefIds[i].GetName(), goodName);
        DynamicString& name = qorKit.gearNames.PushBack();
        name.Clear();
        name.Append(goodName);
    }
}
