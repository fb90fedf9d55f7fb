// The HUD's dialog that compares heroes ("HeroOverviewWindow"): the two teams as rows of five
// portrait buttons and up to two players side by side in a left and a right details panel, as the
// local side last saw them. A portrait press chooses who the panels show; the choice lasts the
// match, also while the dialog is hidden. The first opening shows the active player on the left.
// While the cursor is outside both details panels no row divider is drawn. Main thread only.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewHeroDetailsPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewTeamPanel.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewWindowDef.h"
#include "Game/Window/Screen/ScreenModalDialog.h"

#include <cstdint>

class Entity;
class Hud;
class PerLevelUnitValueQuery;

class HeroOverviewWindow : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "HeroOverviewWindow";
    static constexpr const char* kSetName = HeroOverviewWindowDef::kSetName;

    // hud: not owned, outlives the window; its client world is the one shown. Made hidden.
    explicit HeroOverviewWindow(const Hud* hud);
    ~HeroOverviewWindow() override;
    HeroOverviewWindow(const HeroOverviewWindow&) = delete;
    HeroOverviewWindow& operator=(const HeroOverviewWindow&) = delete;

    // The active player on the left when neither side shows anyone, then visible.
    void Show();
    // The world player shown by that details panel; null for none or for another panel.
    Entity* DetailsPanelPlayer(const HeroOverviewHeroDetailsPanel& panel) const;
    // A portrait press: the left player's clears the left side; otherwise, with a left player, the
    // right side toggles to it; otherwise it goes on the left.
    void SelectPlayer(const Entity& player);
    // Whether the query's capped value is the highest of the shown players' last detected values of
    // the attribute, within 0.001.
    bool IsHighestValue(UnitAttributeType type, const PerLevelUnitValueQuery& query) const;
    // Forgets both sides: a new match starts with the first opening's choice.
    void ForgetPlayers();

    int32_t LeftPlayerIndex() const { return leftPlayerIndex; }
    int32_t RightPlayerIndex() const { return rightPlayerIndex; }
    int32_t HighlightedRowY() const { return highlightedRowY; }

    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    // The details panels' rows take their attributes from the definition just read.
    void OnDefsLoaded() override;

    HeroOverviewHeroDetailsPanel& LeftDetailsPanel() { return leftDetailsPanel; }
    HeroOverviewHeroDetailsPanel& RightDetailsPanel() { return rightDetailsPanel; }
    HeroOverviewTeamPanel& TeamPanel(int32_t teamIndex) { return teamIndex == 0 ? team0Panel : team1Panel; }
    HeroOverviewWindowDef& GetWindowDef() { return windowDef; }

    // The shown player's capped value in its last detected state.
    static float LastDetectedValue(const Entity& player, UnitAttributeType type);

private:
    Entity* WorldPlayer(int32_t index) const;

    const Hud* hud;
    int32_t leftPlayerIndex = -1;
    int32_t rightPlayerIndex = -1;
    int32_t highlightedRowY = -1;
    HeroOverviewHeroDetailsPanel leftDetailsPanel;
    HeroOverviewHeroDetailsPanel rightDetailsPanel;
    HeroOverviewTeamPanel team0Panel;
    HeroOverviewTeamPanel team1Panel;
    HeroOverviewWindowDef windowDef{GetDef(), leftDetailsPanel.GetDef(), rightDetailsPanel.GetDef(),
                                    team0Panel.GetDef(), team1Panel.GetDef()};
};
