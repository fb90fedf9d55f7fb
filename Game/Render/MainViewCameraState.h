// The part of the main view camera that a saved view keeps: where it looks, where zooming in goes,
// and its angles and distance.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"

class MainViewCameraState final : public Archivable
{
public:
    // "focusTargetPosition", "zoomTargetPosition", "yaw", "pitch", "zoom".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The ground point the camera orbits, in world coordinates.
    Vector3 focusTargetPosition;
    // The point that zooming in moves toward.
    Vector3 zoomTargetPosition;
    // Degrees: yaw 0 looks along +z, a positive pitch looks down.
    float yaw = 0.0f;
    float pitch = 0.0f;
    // The distance from the focus to the eye.
    float zoom = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
