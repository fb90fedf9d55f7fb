// The ranges that numbers of definitions may take in data where a record knows no narrower one.
#pragma once

struct DefinitionLimits
{
    // A time in seconds either way: a day, well inside the float steps of a match's clock.
    static constexpr float kMaxSeconds = 86400.0f;
    // A distance on the map either way (a negative one often means none): no farther than a
    // command may point (Command::kMaxCoordinate).
    static constexpr float kMaxDistance = 1.0e6f;
    // An arc in degrees: a full circle.
    static constexpr float kMaxArcDegrees = 360.0f;
};
