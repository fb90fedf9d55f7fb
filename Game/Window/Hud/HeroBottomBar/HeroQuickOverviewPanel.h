// The quick overview of the hero status window ("HeroQuickOverviewPanel"): a button holding six
// stat panels, each one of the active hero's attributes with its value; pressed it opens the hero
// overview (its owner's press callback). While the cursor rests on the panel of the attack power,
// the hero's attack range is drawn on the ground (RenderAttackRangeHint).
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanelDef.h"
#include "Game/Window/Hud/HeroBottomBar/StatPanel.h"
#include "Game/Window/Screen/ScreenButton.h"

class Entity;
class Hud;
class UserInterfaceAbilityDecals;
struct Point;

class HeroQuickOverviewPanel : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "HeroQuickOverviewPanel";
    static constexpr int32_t kStatPanelCount = HeroQuickOverviewPanelDef::kStatPanelCount;

    // hud: whose client's active hero the panels show; not owned, may be null.
    explicit HeroQuickOverviewPanel(const Hud* hud);
    ~HeroQuickOverviewPanel() override;
    HeroQuickOverviewPanel(const HeroQuickOverviewPanel&) = delete;
    HeroQuickOverviewPanel& operator=(const HeroQuickOverviewPanel&) = delete;

    // Once, in the HUD's set-up: each stat panel gets this as its owner. Again changes nothing.
    void SetupStatPanels();
    // The range decals of the active hero's attack ability of its active set, when the first of the
    // six panels under the cursor shows AttackPower; nothing otherwise. Also while the hero is dead.
    void RenderAttackRangeHint(UserInterfaceAbilityDecals& decals, const Point& cursor) const;
    // The attack ability RenderAttackRangeHint would draw at cursor; null for none.
    Entity* AttackRangeAbilityAt(const Point& cursor) const;

    // The active player's hero of the HUD's client; null without one.
    Entity* Hero() const;
    StatPanelSharedDef& SharedDef() { return def.sharedDef; }
    HeroQuickOverviewPanelDef& GetWindowDef() { return def; }
    StatPanel& GetStatPanel(int32_t i) { return statPanels[i]; }
    const StatPanel& GetStatPanel(int32_t i) const { return statPanels[i]; }

private:
    static FixedArray<StatPanelDef*, kStatPanelCount> StatPanelDefs(FixedArray<StatPanel, kStatPanelCount>& panels);

    const Hud* hud;
    FixedArray<StatPanel, kStatPanelCount> statPanels;
    HeroQuickOverviewPanelDef def;
};
