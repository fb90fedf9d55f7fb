// One render clock of the main view: the world time, in seconds, drawn in the previous frame and in
// the current one.
#pragma once

struct MainViewRenderClock
{
    float previous = 0.0f;
    float current = 0.0f;
};
