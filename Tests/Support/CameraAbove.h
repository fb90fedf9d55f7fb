// An orthographic camera straight down on a place from 10 above, 8 x 6 units on the 64 x 48 back
// buffer of the headless device (8 pixels a unit), +z up the screen and +x to the right.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Viewport.h"

inline Camera CameraAbove(const Vector3& place)
{
    Camera camera;
    camera.basis = Basis(place + Vector3(0.0f, 10.0f, 0.0f), place, Vector3(0.0f, 0.0f, 1.0f));
    camera.mode = Camera::kOrthographicMode;
    camera.orthographicWidth = 8.0f;
    camera.orthographicHeight = 6.0f;
    camera.nearZ = 1.0f;
    camera.farZ = 100.0f;
    camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
    return camera;
}
