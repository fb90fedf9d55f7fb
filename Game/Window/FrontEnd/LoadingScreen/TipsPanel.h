// The loading screen's tip ("TipsPanel"): one tip type drawn by weight from the global random
// stream among the eligible ones, then one of its tips, and the panel drawn as its underlay, the
// icon, the title, the tip and the overlay, in this order. A type is eligible when it has tips and
// the debug preview selection shows the loading screen, or the world script of the match loading
// shows tips of that type. Main thread only.
#pragma once

#include "Game/Window/FrontEnd/FrontEndEnums.h"
#include "Game/Window/FrontEnd/LoadingScreen/TipsPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class WorldScript;

class TipsPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "TipsPanel";

    TipsPanel();
    ~TipsPanel() override;

    // script: the loading match's, or null; isPreview: the debug preview shows the loading screen.
    bool IsTipTypeEligible(LoadingScreenTipType type, const WorldScript* script, bool isPreview) const;
    // The chosen type -1, then the first eligible type (0 to 5) at which a draw from 0 to the sum
    // of the eligible weights is not above the running sum; none eligible leaves it -1.
    void PickRandomTipType(const WorldScript* script, bool isPreview);
    // One tip of the chosen type: a draw for two or more, 0 for one, -1 for none. Without a chosen
    // type it reports and keeps the tip as it was.
    void PickRandomTip();
    // The chosen tip's text; the empty text, with a report, without a chosen type or tip.
    const char* GetTipText() const;

    LoadingScreenTipType GetTipType() const { return tipType; }
    int32_t GetTipIndex() const { return tipIndex; }
    TipsPanelDef& GetTipsDef() { return def; }

    void OnRender(const WindowRenderContext& context) override;

private:
    TipsPanelDef def;
    LoadingScreenTipType tipType = LoadingScreenTipType::Invalid;
    int32_t tipIndex = -1;
};
