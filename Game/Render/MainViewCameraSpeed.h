// How one of the camera's motions (yaw, pitch, zoom, strafe, crane) speeds up and eases out: the
// acceleration per input unit, the velocity limit in both directions and the share of the velocity
// lost per second.
#pragma once

#include "Core/Archive/Archive.h"

class MainViewCameraSpeed final : public Archivable
{
public:
    // "baseSpeed", "maxSpeed", "dragRate", "shiftScalar".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The velocity less its drag over timeElapsed seconds: 0 below 0.001 in magnitude, and never
    // past 0 to the other sign.
    float Drag(float velocity, float timeElapsed) const;
    // The velocity plus baseSpeed per unit, within -maxSpeed .. maxSpeed.
    float Accelerate(float velocity, float units) const;

    float baseSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float dragRate = 0.0f;
    // Kept with the data; no motion of the camera uses it.
    float shiftScalar = 1.0f;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
