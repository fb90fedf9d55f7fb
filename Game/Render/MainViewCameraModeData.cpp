/*
 * Lists the keys and bounds of one camera mode's record, in a single Visit that serves both
 * reading and writing.
 */
#include "Game/Render/MainViewCameraModeData.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
// Bounds that keep the projection and the orbit finite; tuning lies far inside them.
constexpr float kCameraDistanceLimit = 1.0e6f;
constexpr float kCameraAngleLimit = 1.0e6f;
// A perspective projection uses the tangent of half the angle, which has no finite value at 180
// degrees; at 179 it is tan 89.5, about 115.
constexpr float kCameraMaxFieldOfView = 179.0f;
} // namespace

template <typename Fields>
void MainViewCameraModeData::Visit(Fields fields)
{
    fields.Float("fieldOfView", fieldOfView, 0.0f, kCameraMaxFieldOfView);
    fields.Float("nearPlane", nearPlane, 0.0f, kCameraDistanceLimit);
    fields.Float("farPlane", farPlane, 0.0f, kCameraDistanceLimit);
    // Angles may have either sign, while the distances and the field of view start at 0.
    fields.Float("defaultYaw", defaultYaw, -kCameraAngleLimit, kCameraAngleLimit);
    fields.Float("minPitch", minPitch, -kCameraAngleLimit, kCameraAngleLimit);
    fields.Float("maxPitch", maxPitch, -kCameraAngleLimit, kCameraAngleLimit);
    fields.Float("defaultPitch", defaultPitch, -kCameraAngleLimit, kCameraAngleLimit);
    fields.Float("minZoom", minZoom, 0.0f, kCameraDistanceLimit);
    fields.Float("maxZoom", maxZoom, 0.0f, kCameraDistanceLimit);
    fields.Float("defaultZoom", defaultZoom, 0.0f, kCameraDistanceLimit);
    fields.Bool("isConstrainedToPlayableArea", isConstrainedToPlayableArea);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewCameraModeData)
