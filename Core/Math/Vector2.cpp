/*
 * Normalises, parses and measures angles between planar vectors, borrowing the three-component
 * parser for text.
 */
#include "Core/Math/Vector2.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"

namespace
{
constexpr float kVector2NormalizeCutOff = 0.00001f;
}

Vector2& Vector2::Normalize()
{
    const float length = Length();
    if (IsEqual(length, 0.0f, kVector2NormalizeCutOff))
    {
        *this = Vector2(1.0f, 0.0f);
        return *this;
    }
    const float k = static_cast<float>(1.0 / length);
    *this = *this * k;
    return *this;
}

void Vector2::FromString(const char* text)
{
    Vector3 parsed;
    parsed.FromString(text);
    *this = Vector2(parsed.x, parsed.y);
}

float Vector2::AngleBetween(const Vector2& a, const Vector2& b)
{
    // Rounding can push the dot product of unit vectors slightly past 1, outside the arc cosine's
    // domain.
    return ACos(Clamp(Dot(a, b), -1.0f, 1.0f));
}
