/*
 * Weights three or four control points by polynomials in t and sums them for x, y and z
 * separately. Powers of t are formed in double and passed through Rounded, so the order of
 * operations is part of the result. The Bezier length is built from the Bezier points.
 */
#include "Core/Math/Curves.h"

#include "Core/Math/MathLib.h"

Vector3 CatmullRom(const Vector3& P0, const Vector3& P1, const Vector3& P2, const Vector3& P3, float t)
{
    const double t1 = t;
    const double t2 = Rounded(t1 * t1);
    const double t3 = Rounded(t1 * t2);
    const float a = Rounded(t2 * 2.0 - t3 - t1);
    const float b = Rounded(t3 * 3.0 - t2 * 5.0 + 2.0);
    const float c = Rounded(t1 + (t3 * -3.0 + t2 * 4.0));
    const float d = Rounded(t3 - t2);
    const Vector3 sum(((P1.x * b + P0.x * a) + P2.x * c) + P3.x * d, ((P1.y * b + P0.y * a) + P2.y * c) + P3.y * d,
                      ((P1.z * b + P0.z * a) + P2.z * c) + P3.z * d);
    // The four weights add up to 2, hence the halving: at t = 0.5 they are -0.125, 1.125, 1.125
    // and -0.125.
    return Vector3::Divide(sum, 2.0f);
}

Vector3 QuadraticBezier(const Vector3& P0, const Vector3& P1, const Vector3& P2, float t)
{
    const double t1 = t;
    const double u = Rounded(1.0 - t1);
    const float a = Rounded(u * u);
    const float b = Rounded(t1 * (u * 2.0));
    const float c = Rounded(t1 * t1);
    return Vector3((P0.x * a + P1.x * b) + P2.x * c, (P0.y * a + P1.y * b) + P2.y * c,
                   (P0.z * a + P1.z * b) + P2.z * c);
}

float QuadraticBezierLength(const Vector3& P0, const Vector3& P1, const Vector3& P2)
{
    constexpr int kChordCount = 10;
    float length = 0.0f;
    Vector3 previous = P0;
    for (int i = 1; i <= kChordCount; ++i)
    {
        // Dividing i afresh keeps rounding errors from piling up in t, and the last chord ends at
        // exactly t = 1.
        const Vector3 next = QuadraticBezier(P0, P1, P2, Rounded(static_cast<double>(i) / kChordCount));
        length += Vector3::Distance(previous, next);
        previous = next;
    }
    return length;
}
