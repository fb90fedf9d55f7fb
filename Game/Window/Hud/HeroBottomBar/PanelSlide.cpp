/*
 * Stores a slide as a direction and an elapsed time, from which Place derives the position on
 * demand. SetOpen starts or reverses a move, and Advance must then be called until it reports the
 * end.
 */
#include "Game/Window/Hud/HeroBottomBar/PanelSlide.h"

#include <cmath>
#include <cstdint>

PanelSlide::Change PanelSlide::SetOpen(bool wanted, float duration, float now)
{
    if (wanted == isOpen)
        return Change::None;
    isOpen = wanted;
    if (isAnimating)
    {
        // Mirroring the time keeps the panel where it is: with a duration of 0.5, an opening at
        // 0.2 is 0.6 closed, and so is a closing at 0.3.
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
        return Change::Arrived;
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
        // The share is the part still closed: a quarter into an opening it is 0.75, so an offset
        // of 100 at scale 1 moves the area down by 75.
        share = isOpen ? 1.0f - t : t;
    }
    // An offset from the data is any int: the move is taken in doubles and kept within the pixel
    // range, so that no edge overflows; a share that is no number moves nothing.
    const double offset = std::round(static_cast<double>(layoutScale) * closedVerticalOffset * share);
    const auto moved = [offset](int32_t edge) {
        const double at = static_cast<double>(edge) + (offset == offset ? offset : 0.0);
        return static_cast<int32_t>(at < INT32_MIN ? INT32_MIN : (at > INT32_MAX ? INT32_MAX : at));
    };
    return Rect(openArea.left, moved(openArea.top), openArea.right, moved(openArea.bottom));
}
