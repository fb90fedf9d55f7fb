#include "Game/Render/MainViewCameraState.h"

namespace
{
// A saved view lies within a map; anything past this, or no finite number, is damage.
constexpr float kCameraStateLimit = 1.0e6f;
} // namespace

void MainViewCameraState::Read(Archive& archive)
{
    archive.ReadVector3InRange("focusTargetPosition", focusTargetPosition, -kCameraStateLimit, kCameraStateLimit);
    archive.ReadVector3InRange("zoomTargetPosition", zoomTargetPosition, -kCameraStateLimit, kCameraStateLimit);
    archive.ReadFloatInRange("yaw", yaw, -kCameraStateLimit, kCameraStateLimit);
    archive.ReadFloatInRange("pitch", pitch, -kCameraStateLimit, kCameraStateLimit);
    archive.ReadFloatInRange("zoom", zoom, 0.0f, kCameraStateLimit);
}

void MainViewCameraState::Write(Archive& archive)
{
    archive.WriteVector3("focusTargetPosition", focusTargetPosition);
    archive.WriteVector3("zoomTargetPosition", zoomTargetPosition);
    archive.WriteFloat("yaw", yaw);
    archive.WriteFloat("pitch", pitch);
    archive.WriteFloat("zoom", zoom);
}
