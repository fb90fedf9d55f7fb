// The pulsing width of an outline drawn around a unit's mesh: it swings between its least and its
// greatest width at its speed, and a unit drawn larger gets a thinner outline so that its edge
// stays as wide on the screen.
#pragma once

#include "Core/Archive/Archive.h"

class MeshOutline : public Archivable
{
public:
    // "minWidth", "maxWidth", "speed".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The width in pixels at the time in seconds for a unit drawn at the visual scale; a scale
    // of 0 or less (or not a number) takes scale 1's width instead of an infinite one.
    float GetWidth(float time, float scale) const;

    // Widths in pixels.
    float minWidth = 0.0f;
    float maxWidth = 0.0f;
    // Radians per second of the pulse.
    float speed = 0.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
