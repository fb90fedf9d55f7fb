// Rules that hold an online-service hero kit to what a player may bring: how many attribute points
// and which gear fit the budgets of the player's account level, which gear a hero may wear, and
// the item guides a kit starts with.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/ServiceRecords/ItemGuide.h"

#include <cstdint>

class QorHeroKitHelper
{
public:
    static constexpr int32_t MaxHeroKitAttributeCount = 9;
    static constexpr int32_t MaxHeroKitGearSlotCount = 4;
    static constexpr int32_t MaxHeroKitPointsPerAttributeCount = 10;

    // Field by field: hero name, page index, every attribute point, every gear name and every item
    // guide's name and item names.
    static bool AreHeroKitsEqual(const Qor::HeroKit& a, const Qor::HeroKit& b);

    // The sum of the attribute points, held within the 32-bit range.
    static int32_t GetAttributePointTotal(const Qor::HeroKit& kit);
    // min(10 - the attribute's points, maxTotalPoints - the total, requested); an index outside
    // 0 .. 8 asserts and gives 0.
    static int32_t GetAddableAttributePoints(const Qor::HeroKit& kit, int32_t attributeIndex, int32_t maxTotalPoints,
                                             int32_t requested);
    // Copies the points in order into destination, each cut to the budget still left; the budget
    // starts at maxTotalPoints and falls by each source value (never below 0). A negative point,
    // which only a hostile peer sends, is taken as 0: it neither subtracts from the kit nor frees
    // budget for the points after it. True when anything was cut, that is when the source total
    // exceeds maxTotalPoints or a point was negative.
    static bool ClampAttributePoints(const DynamicVector<int32_t>& source, int32_t maxTotalPoints,
                                     DynamicVector<int32_t>& destination);

    // The gear points of every non-empty slot but excludedSlot; an unknown gear asserts and counts 0.
    static int32_t GetGearPointTotal(const Qor::HeroKit& kit, int32_t excludedSlot);
    // Whether more than one slot holds gearName; asserts when none does.
    static bool HasDuplicateGear(const Qor::HeroKit& kit, const char* gearName);
    static bool IsGearEmpty(const Qor::HeroKit& kit);
    // An empty name always; otherwise the gear fits the points left in maxGearPoints with the
    // other slots', no other slot holds it, and it suits the kit's hero (its hero restriction, by
    // name without regard to case, and its resources: only mana can be asked, of a hero that uses
    // mana).
    static bool CanEquipGear(const Qor::HeroKit& kit, int32_t gearIndex, const char* gearName, int32_t maxGearPoints);

    // Copies the gear names, each emptied when the source holds it twice, the good library does
    // not know it, it costs more than maxGearPointsPerItem, or ownedGearNames (when given) does not
    // list it. True when any name was emptied.
    static bool ValidateGear(const DynamicVector<DynamicString>& source, int32_t maxGearPointsPerItem,
                             const DynamicVector<DynamicString>* ownedGearNames,
                             DynamicVector<DynamicString>& destination);
    // The hero name, page index and item guides, then the points as ClampAttributePoints and the
    // gear as ValidateGear. A stored kit holds at most 9 points and 4 gear names: longer lists
    // (from the service, which may list any number) are cut with a report. True when anything was
    // cut or cleared.
    static bool SanitizeHeroKit(const Qor::HeroKit& source, int32_t maxTotalPoints, int32_t maxGearPointsPerItem,
                                const DynamicVector<DynamicString>* ownedGearNames, Qor::HeroKit& destination);
    // Cuts kit to the budgets: the attribute points as ClampAttributePoints; a gear name stays only
    // when it names a hero-gear good whose point cost fits in the gear budget that remains (which
    // then falls by it), else it becomes the empty name. True when it cut anything.
    static bool LimitToBudgets(Qor::HeroKit& kit, int32_t attributeBudget, int32_t gearBudget);

    // The kit maxima of an account level: min(level + 1, totalMaxAttributePoints) and
    // min((level + 1) / accountLevelsPerGearPoint, totalMaxGearPoints) of the "heroKits" constants.
    static int32_t GetMaxAttributePoints(int32_t level);
    static int32_t GetMaxGearPoints(int32_t level);

    // One guide for each item guide of the hero's proxy unit, in order; empty for an empty name or
    // an unknown hero. The second form finds the hero's good name from its definition.
    static void GetDefaultItemGuides(const char* heroGoodName, DynamicVector<Qor::ItemGuide>& itemGuides);
    static void GetDefaultItemGuides(const EntityDefId& heroDefId, DynamicVector<Qor::ItemGuide>& itemGuides);

private:
    struct GearLimits
    {
        // What one gear may cost, and what all of them together.
        int32_t perItem;
        int32_t total;
        bool clearDuplicates;
        const DynamicVector<DynamicString>* ownedGearNames;
    };
    // The one gear rule of both LimitToBudgets and ValidateGear: destination gets the source's
    // names in order, each emptied when it breaks a limit. True when any was emptied.
    static bool LimitGear(const DynamicVector<DynamicString>& source, const GearLimits& limits,
                          DynamicVector<DynamicString>& destination);
};
