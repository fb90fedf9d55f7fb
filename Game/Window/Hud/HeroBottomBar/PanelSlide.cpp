#include "Game/Window/Hud/HeroBottomBar/PanelSlide.h"

#include <cmath>

PanelSlide::Change PanelSlide::SetOpen(bool wanted, float duration, float now)
{
    if (wanted == isOpen)
        return Change::None;
    isOpen = wanted;
    if (isAnimating)
    {
        elapsed = duration - elapsed;
        return Change::None;
    }
    elapsed = 0.0f;
    isAnimating = true;
    if (!wanted)
        return Change::None;
    openedTime = now + duration;
    return Change::Opened;
}

PanelSlide::Change PanelSlide::Advance(float seconds, float duration)
{
    if (!isAnimating)
        return Change::None;
    elapsed += seconds;
    if (duration > 0.0f && elapsed < duration)
        return Change::None;
    isAnimating = false;
    if (isOpen)
        return Change::None;
    openedTime = 0.0f;
    return Change::Closed;
}

void PanelSlide::Reset()
{
    *this = PanelSlide();
}

Rect PanelSlide::Place(const Rect& openArea, float duration, int32_t closedVerticalOffset, float layoutScale) const
{
    if (!isAnimating)
        return openArea;
    float share = isOpen ? 0.0f : 1.0f;
    if (duration > 0.0f)
    {
        float t = elapsed / duration;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        share = isOpen ? 1.0f - t : t;
    }
    const int32_t offset =
        static_cast<int32_t>(std::lround(layoutScale * static_cast<float>(closedVerticalOffset) * share));
    return Rect(openArea.left, openArea.top + offset, openArea.right, openArea.bottom + offset);
}
