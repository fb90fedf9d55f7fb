// The slide that moves a HUD row into view and out again (the level-up row, the glyph upgrade row,
// the quick glyph purchase panel): whether the panel is open or on its way there, whether it is
// moving, how far into the move it is (real-time seconds) and when the last opening move ends. A
// change of mind mid-slide turns back from where the panel is. A duration of 0 or less ends a
// slide at once and is never divided by. The panel shows from the start of an opening to the end
// of a closing; its owner shows and hides it as SetOpen and Advance say, and learns from Advance
// when an opening has ended.
#pragma once

#include "Core/Math/Rect.h"

#include <cstdint>

class PanelSlide
{
public:
    // What a change did to the panel: its visibility, or its arrival in place.
    enum class Change
    {
        None,
        // An opening slide began: the panel is to be shown.
        Opened,
        // A closing slide ended: the panel is to be hidden.
        Closed,
        // An opening slide ended: the panel is wholly in place.
        Arrived,
    };

    // Toward the wanted state: nothing when it is the current one; a running slide turns back,
    // else a new one starts (an opening one ending duration seconds after now).
    Change SetOpen(bool wanted, float duration, float now);
    // The slide moves on by seconds and ends once it has lasted duration; a closing end sets the
    // opened time back to 0.
    Change Advance(float seconds, float duration);
    // Back to closed and still.
    void Reset();

    // The area at the slide's place: openArea when still; while moving, moved down (a positive
    // offset) or up by the scaled offset times the share of the way still closed, to the nearest
    // pixel. A slide of no duration is at its end.
    Rect Place(const Rect& openArea, float duration, int32_t closedVerticalOffset, float layoutScale) const;

    bool IsOpen() const { return isOpen; }
    bool IsAnimating() const { return isAnimating; }
    bool IsOpening() const { return isOpen && isAnimating; }
    float Elapsed() const { return elapsed; }
    // Real-time seconds at which the last opening slide ends; 0 after a close.
    float OpenedTime() const { return openedTime; }

private:
    bool isOpen = false;
    bool isAnimating = false;
    float elapsed = 0.0f;
    float openedTime = 0.0f;
};
