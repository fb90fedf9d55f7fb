// The main view of a match as the client drives it: its camera and its per-step update. The
// client holds none until the view window exists and skips these calls while it has none.
#pragma once

#include <cstdint>

class Entity;
struct Vector3;

class WorldClientMainView
{
public:
    // The camera modes the client chooses between: following a hero, or free over the map.
    enum class CameraMode : int32_t
    {
        Free = 1,
        FollowHero = 3,
    };

    virtual void Update(float seconds) = 0;
    // Once per client tick, after the world's.
    virtual void OnTick() = 0;
    virtual void FocusCameraOnPosition(const Vector3& position) = 0;
    virtual void FocusCameraOnUnit(Entity& unit) = 0;
    virtual void SetCameraMode(CameraMode mode) = 0;
    virtual void ResetCamera(bool shouldRefocus) = 0;
    // The match is over: the view forgets it.
    virtual void Reset() = 0;

protected:
    ~WorldClientMainView() = default;
};
