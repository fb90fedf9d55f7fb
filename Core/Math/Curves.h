// Point evaluators of the simple curves: Catmull-Rom for particle trails and
// the quadratic Bezier for scripted jumps and knock-backs. Like Hermite3, each
// coefficient, product and partial sum is rounded to float in a fixed order.
#pragma once

#include "Core/Math/Vector3.h"

// The Catmull-Rom point between P1 (t = 0) and P2 (t = 1).
Vector3 CatmullRom(const Vector3& P0, const Vector3& P1, const Vector3& P2, const Vector3& P3, float t);
// The quadratic Bezier point from P0 (t = 0) through control P1 to P2 (t = 1).
Vector3 QuadraticBezier(const Vector3& P0, const Vector3& P1, const Vector3& P2, float t);
// The length of that Bezier measured by ten chords, from t = 0 through 0.1, 0.2, ... to 1.
float QuadraticBezierLength(const Vector3& P0, const Vector3& P1, const Vector3& P2);
