// The context-sensitive action (left button). The cursor action's current state sees the press and
// the release first. Otherwise the release acts on the unit clicked: a shop the hero may use opens
// or closes the shop window, the selected unit is focused by the camera (with
// "enableUnitFocusOnDoubleClick"), any other unit becomes the selection; a click on open ground
// clears the selection. A press on the minimap drags the camera there instead.
#pragma once

#include "Game/Input/Cursor/CursorInput.h"

class ContextSensitiveActionCursorInput : public CursorInput
{
public:
    ContextSensitiveActionCursorInput();

    void OnPressed() override;
    void OnReleased() override;
    void ForgetUnit(const Entity& unit) override;

    Entity* GetClickedUnit() const { return clickedUnit; }

private:
    void ActOnClickedUnit();

    // The live unit under the press, when it was not on the minimap; null for none.
    Entity* clickedUnit = nullptr;
    // The cursor action's state or the minimap took the press.
    bool isHandled = false;
};
