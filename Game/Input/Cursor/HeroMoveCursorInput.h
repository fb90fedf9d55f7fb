// The move input (right button): the hero moves to the terrain point under the cursor, or follows a
// unit that can never move in a line (it is reached, not stood on). While the button is held the
// move is sent again every "holdMoveUpdateInterval" seconds of world time toward the cursor.
#pragma once

#include "Game/Input/Cursor/CursorInput.h"

class HeroMoveCursorInput : public CursorInput
{
public:
    HeroMoveCursorInput();

    void OnPressed() override;
    void OnReleased() override;
    // Every frame: the held move's next command when its interval has passed.
    void UpdateHeldMove();

    bool IsHeld() const { return isHeld; }

private:
    void SendMoveToPosition(const Vector3& position, bool isInputTypeHold) const;

    bool isHeld = false;
    // World seconds of the last move command.
    float lastMoveSeconds = 0.0f;
};
