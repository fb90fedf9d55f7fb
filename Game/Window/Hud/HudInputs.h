// The in-match heads-up display as the game inputs and the main view camera reach it: its window
// toggles, the closing of its topmost closable window, its unit selection mode, the quick glyph
// purchase panels, its chat, the flag that suspends camera following, and the minimap, team hero
// icons and ping wheels that the cursor inputs use.
#pragma once

#include "Game/UserInterface/UnitSelectionMode.h"

#include <cstdint>

class HudChatManagerInputs;
class HudMiniMapInputs;
class HudPingWheelInputs;
class HudTeamMemberHeroIconsInputs;

class HudInputs
{
public:
    virtual bool IsHudVisible() const = 0;
    virtual void ToggleShop() = 0;
    virtual void ToggleHeroOverview() = 0;
    virtual void ToggleDeathSummary() = 0;
    // Whether it closed one.
    virtual bool CloseTopWindow() = 0;
    virtual UnitSelectionMode GetUnitSelectionMode() const = 0;
    virtual void SetUnitSelectionMode(UnitSelectionMode mode) = 0;
    // Glyph button 0 or 1.
    virtual bool CanToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) const = 0;
    virtual void ToggleQuickGlyphPurchasePanel(int32_t glyphButtonIndex) = 0;
    // Null while the chat windows do not exist.
    virtual HudChatManagerInputs* GetChatManager() = 0;
    // While set, the main view camera follows no hero.
    virtual bool IsCameraFollowSuspended() const = 0;
    // Each null while the HUD has no such window.
    virtual HudMiniMapInputs* GetMiniMap() = 0;
    virtual HudTeamMemberHeroIconsInputs* GetTeamMemberHeroIcons() = 0;
    // The ping wheel of a press held over the world view, and of one held over the minimap.
    virtual HudPingWheelInputs* GetMainViewPingWheel() = 0;
    virtual HudPingWheelInputs* GetMiniMapPingWheel() = 0;

protected:
    ~HudInputs() = default;
};
