// The attack-only input (unbound by default): the click goes to the cursor action alone, which
// attacks, captures or picks up the unit under the cursor; on open ground nothing happens.
#pragma once

#include "Game/Input/Cursor/CursorInput.h"

class HeroAttackOnlyCursorInput : public CursorInput
{
public:
    HeroAttackOnlyCursorInput();

    void OnPressed() override;
    void OnReleased() override {}
};
