// The window of the guided tips ("UiTipWindow"): one tip at a time over its whole parent. It dims
// the screen around the highlighted control with four filled rectangles, outlines the control,
// points the side's animated arrow at it (below the control when there is more room below, else
// above) and shows the tip's text on its underlay, moved off the outline where it would cover it.
// It fades in and out with a sound each. A tip that must be dismissed takes every click (the
// release starts the fade-out); a clickable tip lets clicks on the highlighted control through
// (their release dismisses it) and takes the others. Releases during the fade-in are swallowed.
// Keys are trapped while it shows. In a tutorial match it pauses the client world while a tip that
// must be dismissed shows, and always lifts that pause when it hides. Which area a tip highlights
// is asked of the front end, then the HUD, then the main view window; the window that answered is
// remembered, so that it can draw its own outline. Owned by the UI tip system; hidden without a tip.
// Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/DefinedWindow.h"
#include "Game/Window/UiTips/UiTipEnums.h"
#include "Game/Window/UiTips/UiTipWindowInputs.h"
#include "Game/Window/UiTips/UiTipsDef.h"

#include <cstdint>

class UiTipHighlightAreaProvider;
class UiTipRenderData;
class WorldClient;

class UiTipWindow : public DefinedWindow<UiTipsDef>, public UiTipWindowInputs
{
public:
    static constexpr const char* kWindowName = "UiTipWindow";
    static constexpr int32_t kDimmingRectCount = 4;
    using DimmingRects = FixedArray<Rect, kDimmingRectCount>;

    // worldClient: not owned, may be null (no pause is ever set then).
    explicit UiTipWindow(WorldClient* worldClient);
    ~UiTipWindow() override;
    UiTipWindow(const UiTipWindow&) = delete;
    UiTipWindow& operator=(const UiTipWindow&) = delete;

    // Not owned, may be null.
    void SetWorldClient(WorldClient* client) { worldClient = client; }
    // The roots asked for a tip's highlight, in this order; each may be null (not asked). Not owned.
    void SetHighlightAreaProviders(UiTipHighlightAreaProvider* frontEnd, UiTipHighlightAreaProvider* hud,
                                   UiTipHighlightAreaProvider* mainView);

    // The tip starts to fade in, with its sound, its highlight asked for at once. Reported without
    // a tip, or while another one shows.
    void ShowTip(UiTipType tip);
    // The current tip's highlight asked for again and the dimming rebuilt; without an answer it is
    // reported ("No Highlight Area found for UiTip : %s") and the last highlight kept.
    void UpdateHighlightArea();
    // Each frame while visible: the fades advance; the end of the fade-out hides the window.
    void Update();
    // Once per fade-out: its start and its sound.
    void BeginFadeOut();
    // Hidden at once, without the fade, the tip cleared.
    void HideNow();
    // A current tip that is clickable and a highlight of positive size.
    bool IsCurrentTipClickable() const;

    bool IsVisible() const override { return Window::IsVisible(); }
    UiTipType CurrentTip() const { return currentTip; }
    bool IsFadingIn() const { return isFadingIn; }
    bool IsFadingOut() const { return isFadingOut; }
    const Rect& HighlightArea() const { return highlightArea; }
    const DimmingRects& GetDimmingRects() const { return dimmingRects; }
    // The window whose control the current tip highlights, while one shows; null otherwise.
    const Window* HighlightTarget() const;

    // Where the parts of the tip were drawn last (the outline, the arrow and the underlay, all zero
    // without a highlight) and on which side of the control the arrow stood.
    struct Placement
    {
        Rect outline;
        Rect arrow;
        Rect underlay;
        UiTipArrowAnchor side = UiTipArrowAnchor::Top;
    };
    // The parts of the current tip as the next paint places them.
    Placement Place() const;

    // The highlighted control keeps the pointer.
    bool IgnoresMouse(const Point& point) const override;
    void OnRender(const WindowRenderContext& context) override;
    void OnVisibleChanged() override;
    void OnAreaChanged() override;
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    bool OnKeyReleased(const WindowKeyEvent& event) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;

private:
    const UiTipRenderData& CurrentRenderData() const;
    bool IsInHighlight(int32_t x, int32_t y) const;
    void RebuildDimmingRects();
    void UpdatePause();

    WorldClient* worldClient;
    UiTipHighlightAreaProvider* frontEndProvider = nullptr;
    UiTipHighlightAreaProvider* hudProvider = nullptr;
    UiTipHighlightAreaProvider* mainViewProvider = nullptr;
    UiTipType currentTip = UiTipType::Invalid;
    bool isFadingIn = false;
    float fadeInStartTime = 0.0f;
    bool isFadingOut = false;
    float fadeOutStartTime = 0.0f;
    Rect highlightArea;
    const Window* highlightTarget = nullptr;
    DimmingRects dimmingRects;
};
