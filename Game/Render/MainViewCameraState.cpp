#include "Game/Render/MainViewCameraState.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// A saved view lies within a map; anything past this, or no finite number, is damage.
constexpr float kCameraStateLimit = 1.0e6f;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewCameraState)

template <typename Io>
void MainViewCameraState::Visit(Io& io)
{
    io.Vector3("focusTargetPosition", focusTargetPosition, -kCameraStateLimit, kCameraStateLimit);
    io.Vector3("zoomTargetPosition", zoomTargetPosition, -kCameraStateLimit, kCameraStateLimit);
    io.Float("yaw", yaw, -kCameraStateLimit, kCameraStateLimit);
    io.Float("pitch", pitch, -kCameraStateLimit, kCameraStateLimit);
    io.Float("zoom", zoom, 0.0f, kCameraStateLimit);
}
