// One of the quick overview's six panels ("StatPanel"): over its underlay, the icon of one of the
// active hero's attributes and the attribute's value as the user-interface constants write it; its
// card breaks the value down. A panel whose definition names no attribute paints its underlay
// only and has no card.
#pragma once

#include "Game/Window/Hud/HeroBottomBar/StatPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class HeroQuickOverviewPanel;

class StatPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "StatPanel";

    StatPanel();
    ~StatPanel() override;
    StatPanel(const StatPanel&) = delete;
    StatPanel& operator=(const StatPanel&) = delete;

    // Not owned; the panel draws nothing but its underlay without one.
    void SetOwner(HeroQuickOverviewPanel* panelOwner) { owner = panelOwner; }
    HeroQuickOverviewPanel* Owner() const { return owner; }

    void OnRender(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    // The definition's attribute; Invalid until it is read.
    UnitAttributeType AttributeType() const { return def.unitAttributeType; }
    // The value as drawn: empty without an active hero or an attribute.
    const char* ValueText() const;
    StatPanelDef& GetDef() { return def; }
    // The frames in which the icon was drawn with its brush found.
    int32_t IconDrawCount() const { return iconDrawCount; }

private:
    Entity* Hero() const;

    HeroQuickOverviewPanel* owner = nullptr;
    StatPanelDef def;
    int32_t iconDrawCount = 0;
};
