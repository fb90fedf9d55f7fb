// The world length of a debug marker that keeps its size on screen: size tenths of its distance
// from the camera, so twice as far away it is drawn twice as large.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Camera/Camera.h"

inline float Prim3DScreenSize(const Camera& camera, const Vector3& at, float size)
{
    constexpr float kLengthPerSizeAndDistance = 0.1f;
    return size * kLengthPerSizeAndDistance * (at - camera.GetPosition()).Length();
}
