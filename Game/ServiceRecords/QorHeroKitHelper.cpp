#include "Game/ServiceRecords/QorHeroKitHelper.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <climits>

namespace
{
int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

const GoodDef* FindGear(const char* gearName)
{
    return g_worldConst != nullptr ? g_worldConst->goods.FindGood(Qor::GoodType::HeroGear, gearName) : nullptr;
}

bool AreNamesEqual(const DynamicVector<DynamicString>& a, const DynamicVector<DynamicString>& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int32_t i = 0; i < a.Count(); ++i)
        if (StringCompare(a[i], b[i]) != 0)
            return false;
    return true;
}

bool IsListed(const DynamicVector<DynamicString>& names, const char* name)
{
    for (const DynamicString& listed : names)
        if (StringCompare(listed, name) == 0)
            return true;
    return false;
}

int32_t CountNamed(const DynamicVector<DynamicString>& names, const char* name)
{
    int32_t count = 0;
    for (const DynamicString& listed : names)
        count += StringCompare(listed, name) == 0 ? 1 : 0;
    return count;
}

// Cuts a list of a stored kit to its capacity, with the report of a peer that sent more.
template <typename T>
void CutToCapacity(DynamicVector<T>& list, int32_t capacity, const char* what)
{
    if (list.Count() <= capacity)
        return;
    REPORT_ERROR("Hero kit lists %d %s; a kit holds at most %d", list.Count(), what, capacity);
    while (list.Count() > capacity)
        list.PopBack();
}
}

bool QorHeroKitHelper::AreHeroKitsEqual(const Qor::HeroKit& a, const Qor::HeroKit& b)
{
    if (StringCompare(a.heroName, b.heroName) != 0 || a.pageIndex != b.pageIndex ||
        a.attributePoints.Count() != b.attributePoints.Count() || !AreNamesEqual(a.gearNames, b.gearNames) ||
        a.itemGuides.Count() != b.itemGuides.Count())
        return false;
    for (int32_t i = 0; i < a.attributePoints.Count(); ++i)
        if (a.attributePoints[i] != b.attributePoints[i])
            return false;
    for (int32_t i = 0; i < a.itemGuides.Count(); ++i)
        if (StringCompare(a.itemGuides[i].guideName, b.itemGuides[i].guideName) != 0 ||
            !AreNamesEqual(a.itemGuides[i].itemNames, b.itemGuides[i].itemNames))
            return false;
    return true;
}

int32_t QorHeroKitHelper::GetAttributePointTotal(const Qor::HeroKit& kit)
{
    int64_t total = 0;
    for (const int32_t points : kit.attributePoints)
        total += points;
    return ToInt32(total);
}

int32_t QorHeroKitHelper::GetAddableAttributePoints(const Qor::HeroKit& kit, int32_t attributeIndex,
                                                    int32_t maxTotalPoints, int32_t requested)
{
    if (!ASSERT(attributeIndex >= 0 && attributeIndex < MaxHeroKitAttributeCount))
        return 0;
    const int64_t current = attributeIndex < kit.attributePoints.Count() ? kit.attributePoints[attributeIndex] : 0;
    const int64_t leftOnAttribute = MaxHeroKitPointsPerAttributeCount - current;
    const int64_t leftInBudget = static_cast<int64_t>(maxTotalPoints) - GetAttributePointTotal(kit);
    return ToInt32(std::min({leftOnAttribute, leftInBudget, static_cast<int64_t>(requested)}));
}

bool QorHeroKitHelper::ClampAttributePoints(const DynamicVector<int32_t>& source, int32_t maxTotalPoints,
                                            DynamicVector<int32_t>& destination)
{
    destination.Clear();
    int32_t budget = std::max(maxTotalPoints, 0);
    bool cut = false;
    for (const int32_t asked : source)
    {
        const int32_t points = std::max(asked, 0);
        const int32_t kept = std::min(points, budget);
        cut = cut || kept != asked;
        destination.PushBack(kept);
        budget -= kept;
    }
    return cut;
}

int32_t QorHeroKitHelper::GetGearPointTotal(const Qor::HeroKit& kit, int32_t excludedSlot)
{
    int64_t total = 0;
    for (int32_t slot = 0; slot < kit.gearNames.Count(); ++slot)
    {
        if (slot == excludedSlot || kit.gearNames[slot].IsEmpty())
            continue;
        const GoodHeroGear* gear =
            g_worldConst != nullptr ? g_worldConst->goods.FindHeroGear(kit.gearNames[slot]) : nullptr;
        total += gear != nullptr ? gear->pointCost : 0;
    }
    return ToInt32(total);
}

bool QorHeroKitHelper::HasDuplicateGear(const Qor::HeroKit& kit, const char* gearName)
{
    const int32_t gearCount = CountNamed(kit.gearNames, gearName);
    ASSERT(gearCount >= 1);
    return gearCount > 1;
}

bool QorHeroKitHelper::IsGearEmpty(const Qor::HeroKit& kit)
{
    for (const DynamicString& gearName : kit.gearNames)
        if (!gearName.IsEmpty())
            return false;
    return true;
}

bool QorHeroKitHelper::CanEquipGear(const Qor::HeroKit& kit, int32_t gearIndex, const char* gearName,
                                    int32_t maxGearPoints)
{
    if (IsStringEmpty(gearName))
        return true;
    if (!ASSERT(gearIndex >= 0 && gearIndex < MaxHeroKitGearSlotCount))
        return false;
    const GoodDef* goodDef = FindGear(gearName);
    if (goodDef == nullptr)
        return false;
    const GoodHeroGear& gear = goodDef->heroGear;
    if (static_cast<int64_t>(GetGearPointTotal(kit, gearIndex)) + gear.pointCost > maxGearPoints)
        return false;

    for (int32_t slot = 0; slot < kit.gearNames.Count(); ++slot)
        if (slot != gearIndex && StringCompare(kit.gearNames[slot], gearName) == 0)
            return false;

    const Entity* hero = GoodLibrary::GetGoodProxyEntity(kit.heroName, Qor::GoodType::Hero);
    const IUnit* heroUnit = hero != nullptr ? hero->IUnit() : nullptr;
    if (heroUnit == nullptr)
        return false;
    if (!gear.exclusiveHeroName.IsEmpty() && StringCompareNoCase(gear.exclusiveHeroName, kit.heroName) != 0)
        return false;
    // A constraint names the resource the hero must have; only mana (resource type 0) can be met.
    for (const HeroGearConstraint constraint : gear.constraint)
        if (constraint != HeroGearConstraint::MustHaveMana ||
            !heroUnit->Def()->abilities.UsesResourceType(AbilityResourceType::Mana))
            return false;
    return true;
}

bool QorHeroKitHelper::LimitGear(const DynamicVector<DynamicString>& source, const GearLimits& limits,
                                 DynamicVector<DynamicString>& destination)
{
    destination.Clear();
    int32_t totalLeft = limits.total;
    bool cleared = false;
    for (const DynamicString& gearName : source)
    {
        DynamicString& kept = destination.PushBack();
        kept.Clear();
        if (gearName.IsEmpty())
            continue;
        bool fits = !limits.clearDuplicates || CountNamed(source, gearName) == 1;
        const GoodDef* good = fits ? FindGear(gearName) : nullptr;
        const int32_t cost = good != nullptr ? good->heroGear.pointCost : 0;
        fits = good != nullptr && cost >= 0 && cost <= limits.perItem && cost <= totalLeft;
        if (fits && limits.ownedGearNames != nullptr)
            fits = IsListed(*limits.ownedGearNames, gearName);
        if (!fits)
        {
            cleared = true;
            continue;
        }
        totalLeft -= cost;
        kept.Append(gearName);
    }
    return cleared;
}

bool QorHeroKitHelper::ValidateGear(const DynamicVector<DynamicString>& source, int32_t maxGearPointsPerItem,
                                    const DynamicVector<DynamicString>* ownedGearNames,
                                    DynamicVector<DynamicString>& destination)
{
    return LimitGear(source, {maxGearPointsPerItem, INT32_MAX, true, ownedGearNames}, destination);
}

bool QorHeroKitHelper::SanitizeHeroKit(const Qor::HeroKit& source, int32_t maxTotalPoints, int32_t maxGearPointsPerItem,
                                       const DynamicVector<DynamicString>* ownedGearNames, Qor::HeroKit& destination)
{
    destination.heroName = source.heroName;
    destination.pageIndex = source.pageIndex;
    destination.itemGuides = source.itemGuides;

    Qor::HeroKit held;
    held.attributePoints = source.attributePoints;
    held.gearNames = source.gearNames;
    const bool overLong =
        held.attributePoints.Count() > MaxHeroKitAttributeCount || held.gearNames.Count() > MaxHeroKitGearSlotCount;
    CutToCapacity(held.attributePoints, MaxHeroKitAttributeCount, "attribute points");
    CutToCapacity(held.gearNames, MaxHeroKitGearSlotCount, "gear names");

    const bool pointsCut = ClampAttributePoints(held.attributePoints, maxTotalPoints, destination.attributePoints);
    const bool gearCleared = ValidateGear(held.gearNames, maxGearPointsPerItem, ownedGearNames, destination.gearNames);
    return overLong || pointsCut || gearCleared;
}

bool QorHeroKitHelper::LimitToBudgets(Qor::HeroKit& kit, int32_t attributeBudget, int32_t gearBudget)
{
    DynamicVector<int32_t> points;
    bool cut = ClampAttributePoints(kit.attributePoints, attributeBudget, points);
    kit.attributePoints = points;

    DynamicVector<DynamicString> gearNames;
    cut = LimitGear(kit.gearNames, {INT32_MAX, gearBudget, false, nullptr}, gearNames) || cut;
    kit.gearNames = gearNames;
    return cut;
}

int32_t QorHeroKitHelper::GetMaxAttributePoints(int32_t level)
{
    const int32_t levelPlusOne = std::clamp(level, -1, INT32_MAX - 1) + 1;
    return std::min(levelPlusOne, g_worldConst != nullptr ? g_worldConst->heroKits.totalMaxAttributePoints : 0);
}

int32_t QorHeroKitHelper::GetMaxGearPoints(int32_t level)
{
    if (g_worldConst == nullptr)
        return 0;
    const HeroKitsConstData& limits = g_worldConst->heroKits;
    if (!ASSERT(limits.accountLevelsPerGearPoint > 0))
        return 0;
    const int32_t levelPlusOne = std::clamp(level, -1, INT32_MAX - 1) + 1;
    return std::min(levelPlusOne / limits.accountLevelsPerGearPoint, limits.totalMaxGearPoints);
}

void QorHeroKitHelper::GetDefaultItemGuides(const char* heroGoodName, DynamicVector<Qor::ItemGuide>& itemGuides)
{
    itemGuides.Clear();
    if (IsStringEmpty(heroGoodName))
        return;
    const Entity* hero = GoodLibrary::GetGoodProxyEntity(heroGoodName, Qor::GoodType::Hero);
    const IUnit* heroUnit = hero != nullptr ? hero->IUnit() : nullptr;
    if (heroUnit == nullptr)
        return;
    for (const UnitItemGuide& unitGuide : heroUnit->Def()->items.itemGuides)
    {
        // The guide's text id, not its text: the service keeps one name in every language.
        Qor::ItemGuide& guide = itemGuides.PushBack();
        guide.guideName.Clear();
        guide.guideName.Append(unitGuide.guideName.GetId());
        guide.itemNames.Clear();
        for (const EntityDefId& item : unitGuide.items)
        {
            // A slot of a vector used before keeps its old text.
            DynamicString& itemName = guide.itemNames.PushBack();
            itemName.Clear();
            itemName.Append(item.GetName());
        }
    }
}

void QorHeroKitHelper::GetDefaultItemGuides(const EntityDefId& heroDefId, DynamicVector<Qor::ItemGuide>& itemGuides)
{
    GoodText heroGoodName;
    GoodLibrary::GetGoodName(Qor::GoodType::Hero, heroDefId.GetName(), heroGoodName);
    GetDefaultItemGuides(heroGoodName, itemGuides);
}
