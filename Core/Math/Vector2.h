// Two-component float vector: directions and positions on a plane.
#pragma once

#include "Core/Math/MathLib.h"

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float x_, float y_)
        : x(x_)
        , y(y_)
    {
    }

    Vector2 operator+(const Vector2& rhs) const { return Vector2(x + rhs.x, y + rhs.y); }
    Vector2 operator-(const Vector2& rhs) const { return Vector2(x - rhs.x, y - rhs.y); }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator*(float k) const { return Vector2(x * k, y * k); }

    float LengthSquared() const;
    float Length() const;
    // In place; a length within 0.00001 of zero gives the X axis (1, 0).
    Vector2& Normalize();

    // The first two comma-separated numbers of text; missing or unreadable ones are 0.
    void FromString(const char* text);

    static float Dot(const Vector2& a, const Vector2& b);
    // Radians between two unit vectors, in [0, pi].
    static float AngleBetween(const Vector2& a, const Vector2& b);
};

// Inline, as Vector3's: the navigation mesh's searches take them in their inner loops.
inline float Vector2::LengthSquared() const
{
    const double dx = x, dy = y;
    return static_cast<float>(dx * dx + dy * dy);
}

inline float Vector2::Length() const
{
    return Sqrt(LengthSquared());
}

inline float Vector2::Dot(const Vector2& a, const Vector2& b)
{
    return static_cast<float>(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y);
}
