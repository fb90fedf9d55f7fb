// A mouse-button input of the world view. Each press first describes what lies under the cursor
// (the minimap, a team member's hero icon, or the main view's unit and terrain point); the cursor
// action gets the first say, and only when it declines does the input send its own command. Presses
// and releases outside a match do nothing. Commands leave only through WorldClient::SendCommand.
#pragma once

#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/GameInput.h"

class Command;
struct Point;

class CursorInput : public GameInput
{
public:
    explicit CursorInput(GameInputId id);

    // Asserts "input == this"; outside a match nothing; else OnPressed or OnReleased.
    void OnInputChanged(const Input& input) override;
    void OnPressed() override = 0;
    virtual void OnReleased() = 0;
    // A unit leaving the world: the input forgets it where it holds it.
    virtual void ForgetUnit(const Entity& unit);

    // Empty params unless the world client is in a match; else what lies under the cursor: the
    // minimap's point, else a team member's hero icon, else the main view's unit and terrain point.
    CursorInputEventParams BuildEventParams() const;
    // Whether the cursor action consumed the click: a state other than the default one is left
    // for the default one; in the default state the live unit under the cursor is attacked,
    // captured or picked up, the first that accepts.
    bool HandleCursorAction(const CursorInputEventParams& params) const;
    // The cursor's position in screen pixels; (0, 0) without a cursor.
    static Point GetCursorPoint();

protected:
    // The match check of the game inputs.
    bool IsInMatch() const;
    // Seconds of the world client's world: its tick times 0.01; 0 without a world.
    float GetWorldSeconds() const;
    // The command through the world client; nothing without one.
    void SendCommand(Command& command) const;
};
