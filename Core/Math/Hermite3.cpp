/*
 * Blends two end points and two tangents with cubic weights to get a point, and with the
 * derivatives of those weights to get a tangent. ArcLength integrates the length of that tangent
 * over t, and ArcLengthTo does the same from t = 0 for callers without a Hermite3.
 */
#include "Core/Math/Hermite3.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

namespace
{
// Must stay even, since ArcLength takes the intervals in pairs.
constexpr int kSimpsonIntervals = 10;

// ((a * ka + b * kb) + c * kc) + d * kd per component, each product and partial
// sum rounded to float (single float operations round exactly so).
Vector3 Blend(const Vector3& a, float ka, const Vector3& b, float kb, const Vector3& c, float kc, const Vector3& d,
              float kd)
{
    return Vector3(((a.x * ka + b.x * kb) + c.x * kc) + d.x * kd, ((a.y * ka + b.y * kb) + c.y * kc) + d.y * kd,
                   ((a.z * ka + b.z * kb) + c.z * kc) + d.z * kd);
}
}

Vector3 Hermite3::Evaluate(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t)
{
    const double t1 = t;
    const double t2 = Rounded(t1 * t1);
    const double t3 = Rounded(t1 * t2);
    // At t = 0.5 the weights are h00 = h01 = 0.5, h10 = 0.125 and h11 = -0.125.
    const float h00 = Rounded(t3 * 2.0 - t2 * 3.0 + 1.0);
    const float h01 = Rounded(t2 * 3.0 + t3 * -2.0);
    const float h10 = Rounded(t1 + (t3 - t2 * 2.0));
    const float h11 = Rounded(t3 - t2);
    return Blend(p1, h01, p0, h00, m0, h10, m1, h11);
}

Vector3 Hermite3::Tangent(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t)
{
    const double t1 = t;
    const double t2 = Rounded(t1 * t1);
    const float d00 = Rounded(t2 * 6.0 - t1 * 6.0);
    const float d01 = Rounded(t1 * 6.0 - t2 * 6.0);
    const float d10 = Rounded(t2 * 3.0 - t1 * 4.0 + 1.0);
    const float d11 = Rounded(t2 * 3.0 - t1 * 2.0);
    return Blend(p1, d01, p0, d00, m0, d10, m1, d11);
}

float Hermite3::ArcLength(float t0, float t1) const
{
    const float h = Rounded((static_cast<double>(t1) - t0) / kSimpsonIntervals);
    // When t1 < t0, h is negative and the samples walk backwards; the absolute value keeps the
    // length from turning negative.
    const double w = Abs(h) / 3.0;
    const auto speed = [&](int k) {
        const float t = Rounded(t0 + k * static_cast<double>(h));
        return static_cast<double>(Sqrt(Tangent(p0, m0, p1, m1, t).LengthSquared()));
    };
    float sum = 0.0f;
    // Each pass spans two intervals with weights 1, 4 and 1. From 0 to 1, w is about 0.0333, so
    // five passes of 6 * w make 1 and a constant speed comes back as the length.
    for (int i = 0; i < kSimpsonIntervals; i += 2)
        sum = Rounded((speed(i) + 4.0 * speed(i + 1) + speed(i + 2)) * w + sum);
    return sum;
}

float Hermite3::ArcLengthTo(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float t)
{
    const Hermite3 curve(p0, m0, p1, m1);
    const float arcLength = curve.ArcLength(0.0f, t);
    ASSERT(arcLength >= 0.f);
    return arcLength;
}
