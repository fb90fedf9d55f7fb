// The "camera" section of the world constants: how the main view's camera turns input into motion
// (the multipliers and the five speed records) and one record of defaults and limits per camera
// mode.
#pragma once

#include "Game/Render/MainViewCameraMode.h"
#include "Game/Render/MainViewCameraModeData.h"
#include "Game/Render/MainViewCameraSpeed.h"
#include "Game/World/WorldConstData.h"

class MainViewCameraConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every value back to its default.
    void Reset() override;

    // The record of the mode; null for a value that is no mode.
    const MainViewCameraModeData* FindModeData(MainViewCameraMode mode) const;

    float mouseMoveUnitsToAngleUnitsMultiplier = 0.0f;
    // Strafe acceleration per second at the lowest and the highest "cameraStrafeSpeed".
    float timeElapsedToStrafeUnitsMinMultiplier = 0.0f;
    float timeElapsedToStrafeUnitsMaxMultiplier = 0.0f;
    float timeElapsedToCraneUnitsMultiplier = 0.0f;
    float timeElapsedToOrbitAngleUnitsMultiplier = 0.0f;
    // The sound listener's height over the focus, as a share of the zoom.
    float listenerZoomScalar = 1.0f;
    MainViewCameraSpeed yaw;
    MainViewCameraSpeed pitch;
    MainViewCameraSpeed zoom;
    MainViewCameraSpeed strafe;
    MainViewCameraSpeed crane;
    MainViewCameraModeData lockedHero;
    MainViewCameraModeData unlocked;
    MainViewCameraModeData orthoTopDown;
    MainViewCameraModeData heroViewport;

private:
    template <typename Fields>
    void Visit(Fields fields);
};
