// The tuning of one camera mode: its projection, its default yaw, pitch and zoom with their limits,
// and whether its focus stays inside the map's playable area. Angles in degrees, distances in world
// units.
#pragma once

#include "Core/Archive/Archive.h"

class MainViewCameraModeData final : public Archivable
{
public:
    // "fieldOfView", "nearPlane", "farPlane", "defaultYaw", "minPitch", "maxPitch", "defaultPitch",
    // "minZoom", "maxZoom", "defaultZoom", "isConstrainedToPlayableArea".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float fieldOfView = 0.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    float defaultYaw = 0.0f;
    float minPitch = 0.0f;
    float maxPitch = 0.0f;
    float defaultPitch = 0.0f;
    float minZoom = 0.0f;
    float maxZoom = 0.0f;
    float defaultZoom = 0.0f;
    bool isConstrainedToPlayableArea = true;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
