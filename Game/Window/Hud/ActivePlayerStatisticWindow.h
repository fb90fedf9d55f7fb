// One of the statistics window's four numbers ("ActivePlayerStatisticWindow"): the active player's
// hero kills, deaths, assists or minion kills under its icon, with a card of its name and
// description on hover. Made by its statistics window, for that window's life.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/Window/Hud/ActivePlayerStatisticWindowDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class ActivePlayerStatisticsWindow;

class ActivePlayerStatisticWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ActivePlayerStatisticWindow";
    // 0 hero kills, 1 deaths, 2 assists, 3 minion kills.
    static constexpr int32_t kKindCount = 4;

    ActivePlayerStatisticWindow(ActivePlayerStatisticsWindow& parent, int32_t kind);
    ~ActivePlayerStatisticWindow() override;

    // The number shown: empty without an owner, client world or active player, deaths without a
    // hero, and a negative value; otherwise the value rounded to a whole number.
    void GetValueText(DynamicString& text) const;

    int32_t Kind() const { return kind; }
    ActivePlayerStatisticWindowDef& GetDef() { return def; }

    // The panel, the icon in the shared icon layout, then the number in the shared text layout.
    void OnRender(const WindowRenderContext& context) override;
    // Only with an owner and an active player: anchored beside the main view's bottom left.
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    ActivePlayerStatisticsWindow& parent;
    int32_t kind;
    ActivePlayerStatisticWindowDef def;
    // Kept, so that a frame does not make its text anew.
    DynamicString shownText;
};
