// The attack order waiting for its target (the HeroAttack input): a press attacks the unit under
// the cursor when the hero may, else attack-moves to the ground point, and the state ends.
#pragma once

#include "Game/UserInterface/CursorAction/CursorActionState.h"

class AttackState final : public CursorActionState
{
public:
    explicit AttackState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }

    // Attack, or AttackCannotTarget over a unit not on the player's team that enemies cannot
    // target, once the client's game has started and the front end exists without its loading
    // panel over the screen.
    CursorIconType GetCursorIcon(const CursorInputEventParams& atCursor) const override;
    // The live unit under the cursor attacked when TryAttackUnit takes it, else a HeroAttackPosition
    // at the terrain point when there is one (not held); then back to the default state. Taken.
    bool OnPressed(const CursorInputEventParams& params) override;
    // The first candidate not on the player's team, else the first; the hero is not left out.
    Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) const override;
};
