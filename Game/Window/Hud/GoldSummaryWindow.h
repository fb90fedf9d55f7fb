// The active player's gold next to its icon ("goldSummaryWindow"), held by the inventory window
// and by the shop: the panel's underlay, then, with an active player, the icon and the amount
// taken down to a whole number, or in the try-hero mode the world constants' fixed text instead.
// A spectator sees the underlay only. Read-only; main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Window/Hud/GoldSummaryWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class WorldClient;

class GoldSummaryWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "goldSummaryWindow";
    // The asset shown: the gold, the only one.
    static constexpr int32_t kGoldAssetIndex = 0;

    GoldSummaryWindow();

    // The client whose active player's gold shows; not owned, null shows the underlay only.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    // The text as drawn now; false (and nothing written) without an active player.
    bool AmountText(FixedString<64>& out) const;

    GoldSummaryWindowDef& GetGoldDef() { return goldDef; }
    int32_t AssetIndex() const { return assetIndex; }
    // The times the amount's text was drawn in a font found, for the program's figures.
    int32_t DrawnTextCount() const { return drawnTextCount; }

    void OnRender(const WindowRenderContext& context) override;

private:
    GoldSummaryWindowDef goldDef;
    WorldClient* worldClient = nullptr;
    int32_t assetIndex = kGoldAssetIndex;
    int32_t drawnTextCount = 0;
};
