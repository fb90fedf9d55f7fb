// What the drawing of units reads of the main view's clocks: its frame counter and, for heroes and
// for all other units separately, the world time being drawn and how far it moved this frame.
// The game view implements it; a world without a world client has none.
#pragma once

#include <cstdint>

class UnitRenderClock
{
public:
    virtual int32_t GetFrameCounter() const = 0;
    // Seconds of world time.
    virtual float GetRenderTime(bool forHeroes) const = 0;
    // Seconds the render time advanced in the current frame.
    virtual float GetRenderTimeAdvance(bool forHeroes) const = 0;

protected:
    ~UnitRenderClock() = default;
};
