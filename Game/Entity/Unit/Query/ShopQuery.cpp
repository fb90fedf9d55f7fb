/*
 * Answers no if either entity is null or has no unit part; otherwise the buyer needs the Hero
 * trait, the other unit a shop definition, and both the same team.
 */
#include "Game/Entity/Unit/Query/ShopQuery.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

bool ShopQuery::CanUseShop(const Entity* unit, const Entity* shopUnit)
{
    const IUnit* buyer = unit != nullptr ? unit->IUnit() : nullptr;
    const IUnit* shop = shopUnit != nullptr ? shopUnit->IUnit() : nullptr;
    if (buyer == nullptr || shop == nullptr)
        return false;
    return buyer->traits.HasTrait(UnitTrait::Hero) && shop->Def()->shop.isShop &&
           buyer->ownership.TeamIndex() == shop->ownership.TeamIndex();
}
