// A button of the ping buttons panel: the ping type it arms the cursor with and the game input
// whose keys do the same. Its card is the ping's: the name of the type's chat data with the
// button's icon, the type's description, then the input's keys; anchored at the main view's lower
// right corner. A button without a ping type shows no card.
#pragma once

#include "Game/Input/GameInputId.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/World/WorldEnums.h"

class Hud;

class PingButton : public ScreenButton
{
public:
    // owner: the panel's owner, outlives the button.
    PingButton(const char* name, const Hud& owner, WorldPingType pingType, GameInputId gameInputId);

    WorldPingType PingType() const { return pingType; }
    GameInputId InputId() const { return gameInputId; }
    const Hud& Owner() const { return owner; }

    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    const Hud& owner;
    WorldPingType pingType;
    GameInputId gameInputId;
};
