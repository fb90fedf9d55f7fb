// How far a player is through the current level, for an experience bar: the value reached, the
// range of the level and the bar's full range (the level's range).
#pragma once

struct QorExperienceProgress
{
    float value = 0.0f;
    float range = 0.0f;
    float fullRange = 0.0f;
};
