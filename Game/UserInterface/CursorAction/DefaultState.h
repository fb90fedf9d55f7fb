// The cursor action's resting state: plain selection and the context actions of the cursor
// inputs. The icon tells what the unit under the cursor is to the active player, or, over no unit,
// which units a click may select.
#pragma once

#include "Game/UserInterface/CursorAction/CursorActionState.h"

class DefaultState final : public CursorActionState
{
public:
    explicit DefaultState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }

    // Over a live unit: OverOwned for the active player's own, PickUp for one that can be picked
    // up, Shop for a shop the hero may use, OverHostile (OverHostileCannotTarget) for one not on
    // the player's team, else OverOther (OverOtherCannotTarget); each CannotTarget while the unit
    // carries the trait that keeps that side from targeting it. Over no unit: by the effective
    // selection mode, DefaultTargetHeroOnly, DefaultTargetNonHeroOnly or Default.
    CursorIconType GetCursorIcon(const CursorInputEventParams& atCursor) const override;
};
