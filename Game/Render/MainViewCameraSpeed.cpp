/*
 * Turns input units into a limited velocity and lets it ease out, with tuning read and written
 * through one Visit.
 */
#include "Game/Render/MainViewCameraSpeed.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"

namespace
{
// Speeds of a camera are far inside this; a value past it is damage in the data.
constexpr float kCameraSpeedLimit = 1.0e6f;
constexpr float kCameraSpeedSnap = 0.001f;
} // namespace

template <typename Fields>
void MainViewCameraSpeed::Visit(Fields fields)
{
    fields.Float("baseSpeed", baseSpeed, -kCameraSpeedLimit, kCameraSpeedLimit);
    fields.Float("maxSpeed", maxSpeed, 0.0f, kCameraSpeedLimit);
    fields.Float("dragRate", dragRate, 0.0f, kCameraSpeedLimit);
    fields.Float("shiftScalar", shiftScalar, -kCameraSpeedLimit, kCameraSpeedLimit);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewCameraSpeed)

float MainViewCameraSpeed::Drag(float velocity, float timeElapsed) const
{
    // Drag shrinks with the velocity and might never reach 0 by itself, so the remainder is cut
    // off here.
    if (Abs(velocity) < kCameraSpeedSnap)
        return 0.0f;
    // With dragRate 5, velocity 10 falls to 5 in 0.1 s; in 0.3 s the drag is 15 and the result
    // stops at 0.
    const float drag = dragRate * Abs(velocity) * timeElapsed;
    return velocity > 0.0f ? Max(velocity - drag, 0.0f) : Min(velocity + drag, 0.0f);
}

float MainViewCameraSpeed::Accelerate(float velocity, float units) const
{
    return Clamp(velocity + baseSpeed * units, -maxSpeed, maxSpeed);
}
