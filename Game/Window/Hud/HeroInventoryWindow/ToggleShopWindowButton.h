// The inventory's button that opens and closes the shop ("ToggleShopWindowButton"): its card below
// the main view's right lists the shop's key. It glows from its making until the player owns an
// item, and again after each reset.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"

class WorldClient;

class ToggleShopWindowButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "ToggleShopWindowButton";

    ToggleShopWindowButton();

    // The client whose player's items end the glow; not owned, may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }

    // The glow ends once the active player owns an inventory item; asked before each drawing, so
    // that a player who owns one never sees it.
    void EndGlowOnceAnItemIsOwned();
    void OnRender(const WindowRenderContext& context) override;
    // The times the button was drawn with its style's underlay found, for the program's figures.
    int32_t DrawnCount() const { return drawnCount; }

private:
    WorldClient* worldClient = nullptr;
    int32_t drawnCount = 0;
};
