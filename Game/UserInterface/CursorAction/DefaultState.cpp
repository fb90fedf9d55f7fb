/*
 * Picks the resting cursor's icon by a chain of tests in which the first match wins. With no live
 * unit under the cursor the selection mode decides; otherwise the unit's relation to the active
 * player and hero does.
 */
#include "Game/UserInterface/CursorAction/DefaultState.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Query/ShopQuery.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"

CursorIconType DefaultState::GetCursorIcon(const CursorInputEventParams& atCursor) const
{
    const Entity* unit = atCursor.GetLiveUnit();
    if (unit == nullptr)
    {
        switch (cursorAction.GetEffectiveSelectionMode())
        {
        case UnitSelectionMode::HeroOnly:
            return CursorIconType::DefaultTargetHeroOnly;
        case UnitSelectionMode::NonHeroNonStructureOnly:
            return CursorIconType::DefaultTargetNonHeroOnly;
        default:
            return CursorIconType::Default;
        }
    }
    const Entity* player = cursorAction.ActivePlayer();
    const IUnit& part = *unit->IUnit();
    // The order settles overlaps: an owned unit that can also be picked up shows OverOwned, and a
    // shop the hero can use shows Shop whichever team it is on.
    if (UnitOwnership::IsOwnedByPlayer(unit, player))
        return CursorIconType::OverOwned;
    if (part.Def()->pickUp.canBePickedUp)
        return CursorIconType::PickUp;
    if (ShopQuery::CanUseShop(cursorAction.ActiveHero(), unit))
        return CursorIconType::Shop;
    // Only the trait for the unit's own side counts: a hostile unit carrying just
    // CannotBeTargetedByAllies still shows OverHostile.
    if (UnitOwnership::IsNotOnPlayersTeam(unit, player))
        return part.traits.Has(UnitTrait::CannotBeTargetedByEnemies) ? CursorIconType::OverHostileCannotTarget
                                                                     : CursorIconType::OverHostile;
    return part.traits.Has(UnitTrait::CannotBeTargetedByAllies) ? CursorIconType::OverOtherCannotTarget
                                                                : CursorIconType::OverOther;
}
