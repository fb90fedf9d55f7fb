/*
 * Decides whether a skin takes an ability away and warns about listed abilities the unit does not
 * have. Visit carries only the data list, while the lookup searches that list and the built one,
 * so an entry in either is enough.
 */
#include "Game/Entity/Skin/UnitSkinAbilitiesDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

namespace
{
// A linear search, short because a list holds at most 26 ids; an empty list gives false.
bool Contains(const UnitSkinAbilitiesDef::AbilityList& list, const EntityDefId& id)
{
    for (const EntityDefId& each : list)
    {
        if (each == id)
            return true;
    }
    return false;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinAbilitiesDef)

template <typename Io>
void UnitSkinAbilitiesDef::Visit(Io& io)
{
    io.ListKeepingFirst("blacklistedAbilityCount", "blacklistedAbility", blacklistedAbilitiesFromData);
}

void UnitSkinAbilitiesDef::ValidateForUnit(const Entity* skin, const Entity* unit) const
{
    // Both asserts are evaluated before the test below, so a call with two nulls trips both. An
    // entity without a unit part is passed over without an assert.
    const bool hasSkin = ASSERT(skin != NULL);
    const bool hasUnit = ASSERT(unit != NULL);
    if (!hasSkin || !hasUnit || unit->IUnit() == nullptr)
        return;
    const IUnitDef* unitDef = unit->IUnit()->Def();
    for (const EntityDefId& ability : blacklistedAbilitiesFromData)
    {
        bool isOnUnit = false;
        for (const EntityDefId& own : unitDef->abilities.abilities)
            isOnUnit = isOnUnit || own == ability;
        // The warning changes nothing: the entry stays in the list and the loop goes on to the
        // next one.
        if (!isOnUnit)
            OUTPUT_PRINT("*** Warning: UnitSkinAbilitiesDef attempting to black list to an ability that isn't on the "
                         "unit. Unit:%s , Skin:%s , ability:%s",
                         unit->ToString().GetBuffer(), skin->ToString().GetBuffer(), ability.GetName());
    }
}

bool UnitSkinAbilitiesDef::IsAbilityBlackListed(const Entity* ability) const
{
    if (ability == nullptr)
        return false;
    // The id compared is the primary ability's when there is one. If B is a sub-ability of A,
    // listing A also blocks B, while listing only B blocks neither.
    const Entity* owner = ability;
    if (ability->IAbility() != nullptr && ability->IAbility()->PrimaryAbility() != nullptr)
        owner = ability->IAbility()->PrimaryAbility();
    const EntityDefId& id = owner->Def()->entityDefId;
    return Contains(blacklistedAbilitiesFromData, id) || Contains(blacklistedAbilities, id);
}
