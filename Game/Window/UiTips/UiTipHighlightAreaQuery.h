// The question a shown tip asks the window tree: which part of the screen shows the control of this
// tip? The windows that own tipped controls answer it with the control's current area; the first
// answer wins, and the window that gave it is remembered, so that it can draw the outline around
// itself while the tip points at it.
#pragma once

#include "Core/Math/Rect.h"
#include "Game/Window/UiTips/UiTipEnums.h"

class Window;

class UiTipHighlightAreaQuery
{
public:
    explicit UiTipHighlightAreaQuery(UiTipType tip)
        : tip(tip)
    {
    }

    UiTipType Tip() const { return tip; }
    // Reported ("!_hasHighlightArea") and ignored when the query has been answered already.
    // answeringWindow: the window the area belongs to, null when no window should draw the outline.
    void SetHighlightArea(const Rect& area, const Window* answeringWindow = nullptr);

    bool HasHighlightArea() const { return hasHighlightArea; }
    const Rect& HighlightArea() const { return highlightArea; }
    const Window* AnsweringWindow() const { return answeringWindow; }

private:
    UiTipType tip;
    bool hasHighlightArea = false;
    Rect highlightArea;
    const Window* answeringWindow = nullptr;
};
