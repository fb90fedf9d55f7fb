/*
 * Answers whether one entity passes a selection mode, judged by the traits of its unit part.
 */
#include "Game/UserInterface/UnitSelectionMode.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

bool IsUnitSelectable(const Entity* unit, UnitSelectionMode mode)
{
    // A null entity and one without a unit part both give null here, so one test rejects them in
    // every mode, All included.
    const IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
    if (part == nullptr)
        return false;
    const UnitTraits& traits = part->traits;
    switch (mode)
    {
    case UnitSelectionMode::All:
        return true;
    case UnitSelectionMode::HeroOnly:
        return traits.Has(UnitTrait::Hero);
    case UnitSelectionMode::NonHeroNonStructureOnly:
        return !traits.Has(UnitTrait::Hero) && !traits.Has(UnitTrait::Structure);
    default:
        ASSERT_AS(false, "false");
        return false;
    }
}
