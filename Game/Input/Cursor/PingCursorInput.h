// The two ping cursors (Alt and Ctrl with the left button): the press and release of a ping of the
// input's type, through the input's PingCursorController.
#pragma once

#include "Game/Input/Cursor/CursorInput.h"
#include "Game/Input/Cursor/PingCursorController.h"

class PingCursorInput : public CursorInput
{
public:
    // AlertPingCursor or RetreatPingCursor; the ping type is the input's.
    explicit PingCursorInput(GameInputId id);

    void OnPressed() override;
    void OnReleased() override;
    void ForgetUnit(const Entity& unit) override;
    // Every frame.
    void UpdateController();

    const PingCursorController& GetController() const { return controller; }

private:
    PingCursorController controller;
};
