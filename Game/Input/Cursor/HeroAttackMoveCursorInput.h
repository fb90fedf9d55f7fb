// The attack-move input (Shift and the right button): unless the cursor action takes the click,
// the hero attack-moves to the terrain point under the cursor.
#pragma once

#include "Game/Input/Cursor/CursorInput.h"

class HeroAttackMoveCursorInput : public CursorInput
{
public:
    HeroAttackMoveCursorInput();

    void OnPressed() override;
    void OnReleased() override {}
};
