// Three-component float vector: points, directions and extents. The ground
// plane is x-z, y is up. Vectors are rows: a point is transformed as p x M.
//
// Single operations (+, -, * by a scalar) give the same float as the double
// evaluation rounded once, so they are written in float; every longer
// formula is evaluated in double and rounded where it is stored.
#pragma once

#include "Core/Math/MathLib.h"

template <int N>
class FixedString;

// Text of a vector or an orientation in the value editors of debug windows.
constexpr int kVectorTextCapacity = 256;
using VectorText = FixedString<kVectorTextCapacity>;

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }

    Vector3 operator+(const Vector3& rhs) const { return Vector3(x + rhs.x, y + rhs.y, z + rhs.z); }
    Vector3 operator-(const Vector3& rhs) const { return Vector3(x - rhs.x, y - rhs.y, z - rhs.z); }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator*(float k) const { return Vector3(x * k, y * k, z * k); }
    Vector3& operator+=(const Vector3& rhs) { return *this = *this + rhs; }
    Vector3& operator-=(const Vector3& rhs) { return *this = *this - rhs; }
    Vector3& operator*=(float k) { return *this = *this * k; }

    float LengthSquared() const;
    float Length() const;
    // In place; a length within 0.00001 of zero gives the X axis (1, 0, 0).
    Vector3& Normalize();
    // In place; shortens the vector to maxLength when it is longer.
    Vector3& ClampLength(float maxLength);
    // Squared length within 0.03 of 1.
    bool IsNormalized() const;
    bool IsFinite() const;
    // Exact equality of the three components.
    bool IsEqual(const Vector3& rhs) const;

    // "x, y, z", each in the Default float text format.
    VectorText ToString() const;
    // The first three comma-separated numbers of text; missing or unreadable ones are 0.
    void FromString(const char* text);

    static float Dot(const Vector3& a, const Vector3& b);
    // The dot product clamped to [-1, 1], for angles between unit vectors.
    static float ClampedDot(const Vector3& a, const Vector3& b);
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    // Distance over the ground plane; y is ignored.
    static float DistanceXZ(const Vector3& a, const Vector3& b);
    // Asserts a non-zero divisor and divides anyway.
    static Vector3 Divide(const Vector3& v, float rhs);
    // For unit vectors: parallel or opposite within 0.0001.
    static bool IsParallel(const Vector3& a, const Vector3& b);
    // A vector perpendicular to v, not normalised: v x X, or v x Y when v is along X.
    static Vector3 Perpendicular(const Vector3& v);
    static Vector3 ProjectOnto(const Vector3& v, const Vector3& onto);
    // Removes the component along the unit normal n.
    static Vector3 ProjectOntoPlane(const Vector3& v, const Vector3& n);
    // v mirrored at the plane of the unit normal n.
    static Vector3 Reflect(const Vector3& n, const Vector3& v);
    // Radians between two unit vectors, in [0, pi].
    static float AngleBetween(const Vector3& a, const Vector3& b);
    // Radians from a to b, positive when b lies counter-clockwise from a about axis.
    static float SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& axis);
};

// The products and lengths below are inline: the tick takes them by the thousand in its inner loops,
// where a call costs more than the arithmetic.
inline float Vector3::LengthSquared() const
{
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(dx * dx + dy * dy + dz * dz);
}

inline float Vector3::Length() const
{
    return Sqrt(LengthSquared());
}

inline float Vector3::Dot(const Vector3& a, const Vector3& b)
{
    return static_cast<float>(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
                              static_cast<double>(a.z) * b.z);
}

inline Vector3 Vector3::Cross(const Vector3& a, const Vector3& b)
{
    const double ax = a.x, ay = a.y, az = a.z;
    return Vector3(static_cast<float>(ay * b.z - az * b.y), static_cast<float>(az * b.x - ax * b.z),
                   static_cast<float>(ax * b.y - ay * b.x));
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b)
{
    return (a - b).Length();
}

inline float Vector3::DistanceXZ(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return Sqrt(static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz));
}
