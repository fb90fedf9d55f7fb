// A map ping waiting to be placed (the ping buttons, the alert and retreat ping inputs): the press
// keeps what lay under the cursor and, on the world view or the minimap, may open the HUD's ping
// wheel once held; the release places the ping (the wheel's choice while it is open) on the live
// unit of the press, else at its ground point, and the state ends.
#pragma once

#include "Game/Input/Cursor/PingCursorController.h"
#include "Game/UserInterface/CursorAction/CursorActionState.h"

class PingState final : public CursorActionState
{
public:
    explicit PingState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }

    void Enter(WorldPingType pingType) { _pingType = pingType; }

    // RetreatPing for a retreat ping, else DefaultPing.
    CursorIconType GetCursorIcon(const CursorInputEventParams& atCursor) const override;
    bool OnPressed(const CursorInputEventParams& params) override;
    bool OnReleased(const CursorInputEventParams& params) override;
    // The type goes back to Invalid; a press still held is dropped and its wheel hidden.
    void OnExit() override;
    // The wheel opens once the press has been held long enough.
    void Update() override;
    WorldPingType GetPingType() const override { return _pingType; }
    void OnEntityRemoved(const Entity& entity) override { controller.ForgetUnit(entity); }
    // After the active hero is left out as the default state does: the first enemy when the ping
    // may go on an enemy, else the first that can move when the ping may go on a unit of its side,
    // else the first.
    Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) const override;

    const PingCursorController& GetController() const { return controller; }

private:
    WorldPingType _pingType = WorldPingType::Invalid;
    PingCursorController controller;
};
