/*
 * Implements the longer vector operations: normalising, text conversion, projection, reflection
 * and angles. Several take unit vectors without checking them, so callers normalise first. Angle
 * and parallel tests go through ClampedDot, which keeps rounding from leaving the arc cosine's
 * domain, while the signed angle uses the cross product instead.
 */
#include "Core/Math/Vector3.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringTokenize.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"

#include <cmath>

namespace
{
// Below this length a vector has no direction of its own.
constexpr float kVector3NormalizeCutOff = 0.00001f;
// Tolerance of IsNormalized, on the squared length.
constexpr float kUnitLengthTolerance = 0.03f;
}

Vector3& Vector3::Normalize()
{
    const float length = Length();
    if (::IsEqual(length, 0.0f, kVector3NormalizeCutOff))
    {
        *this = Vector3(1.0f, 0.0f, 0.0f);
        return *this;
    }
    const float k = static_cast<float>(1.0 / length);
    return *this *= k;
}

Vector3& Vector3::ClampLength(float maxLength)
{
    const float length = Length();
    // The strict test also keeps a zero vector away from the division when maxLength is 0 or more.
    if (maxLength < length)
        *this *= static_cast<float>(static_cast<double>(maxLength) / length);
    return *this;
}

bool Vector3::IsNormalized() const
{
    // The tolerance on the squared length admits lengths from about 0.985 to 1.015.
    const float difference = static_cast<float>(static_cast<double>(LengthSquared()) - 1.0);
    return ::IsEqual(difference, 0.0f, kUnitLengthTolerance);
}

bool Vector3::IsFinite() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

bool Vector3::IsEqual(const Vector3& rhs) const
{
    // A NaN component makes a vector unequal even to itself, while -0 equals 0.
    return x == rhs.x && y == rhs.y && z == rhs.z;
}

VectorText Vector3::ToString() const
{
    return VectorText("%s, %s, %s", Float::ToString(x, FloatFormat::Default).GetBuffer(),
                      Float::ToString(y, FloatFormat::Default).GetBuffer(),
                      Float::ToString(z, FloatFormat::Default).GetBuffer());
}

void Vector3::FromString(const char* text)
{
    FixedString<kVectorTextCapacity> parts(text);
    StringTokenize tokens(parts.GetBuffer(), ",");
    float* const components[] = {&x, &y, &z};
    for (float* component : components)
    {
        *component = 0.0f;
        // Components without a token keep the 0 just stored, so "4,5" gives (4, 5, 0).
        if (!tokens.HasToken())
            continue;
        // An unreadable number is read as 0, which is what it leaves behind.
        Float::FromString(FloatFormat::Default, tokens.GetToken(), *component);
        tokens.Next();
    }
}

float Vector3::ClampedDot(const Vector3& a, const Vector3& b)
{
    const float dot = Dot(a, b);
    if (dot < -1.0f)
        return -1.0f;
    if (dot > 1.0f)
        return 1.0f;
    return dot;
}

Vector3 Vector3::Divide(const Vector3& v, float rhs)
{
    ASSERT(Abs(rhs) > 0.f);
    return Vector3(v.x / rhs, v.y / rhs, v.z / rhs);
}

// Both inputs must be unit vectors: (2, 0, 0) and (1, 1, 0) have the dot product 2, which is
// clamped to 1 and passes as parallel.
bool Vector3::IsParallel(const Vector3& a, const Vector3& b)
{
    return ::IsEqual(Abs(ClampedDot(a, b)), 1.0f, ZeroWithErrorTolerance);
}

Vector3 Vector3::Perpendicular(const Vector3& v)
{
    Vector3 perpendicular(0.0f, v.z, -v.y);
    // The first candidate vanishes when v lies along X; (1, 0, 0) then gives (0, 0, 1). A zero v
    // fails both and reaches the assert.
    if (IsEqualToZero(perpendicular.LengthSquared()))
    {
        perpendicular = Vector3(-v.z, 0.0f, v.x);
        ASSERT(!IsEqualToZero(perpendicular.LengthSquared()));
    }
    return perpendicular;
}

Vector3 Vector3::ProjectOnto(const Vector3& v, const Vector3& onto)
{
    ASSERT_AS(!IsEqualToZero(onto.Length()), "!IsEqualToZero(v.Length())");
    // Dividing by the squared length lets onto have any length but zero: (3, 4, 0) onto (2, 0, 0)
    // gives k = 6 / 4 = 1.5 and the result (3, 0, 0).
    const float k = static_cast<float>(static_cast<double>(Dot(v, onto)) / Dot(onto, onto));
    return onto * k;
}

Vector3 Vector3::ProjectOntoPlane(const Vector3& v, const Vector3& n)
{
    const double nx = n.x, ny = n.y, nz = n.z;
    Matrix33 projection;
    // The identity minus the outer product of n with itself. For n (0, 1, 0), v (3, 4, 5) becomes
    // (3, 0, 5); with n (0, 2, 0) the middle entry would be -3 and y would be scaled instead of
    // removed.
    projection.Set(static_cast<float>(1.0 - nx * nx), static_cast<float>(-nx * ny), static_cast<float>(-nx * nz),
                   static_cast<float>(-ny * nx), static_cast<float>(1.0 - ny * ny), static_cast<float>(-ny * nz),
                   static_cast<float>(-nz * nx), static_cast<float>(-nz * ny), static_cast<float>(1.0 - nz * nz));
    Vector3 result;
    Matrix33::Transform(&result, v, projection);
    return result;
}

Vector3 Vector3::Reflect(const Vector3& n, const Vector3& v)
{
    // The normal comes first in the argument list. For n (0, 1, 0) and v (1, -1, 0), e is -1 and
    // the result (1, 1, 0); negating n changes nothing.
    const float e = Dot(n, v);
    return v - (n * 2.0f) * e;
}

float Vector3::AngleBetween(const Vector3& a, const Vector3& b)
{
    return ACos(ClampedDot(a, b));
}

float Vector3::SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& axis)
{
    const Vector3 c = Cross(a, b);
    // Sine and cosine carry the same factor, the product of both lengths, so a and b need not be
    // unit vectors. The angle itself is never negative; only the side of axis on which c lies
    // gives the sign. From X to Y it is pi / 2 about Z and -pi / 2 about -Z.
    const float angle = ATan2(Sqrt(Dot(c, c)), Dot(a, b));
    return static_cast<float>(static_cast<double>(angle) * Sign(Dot(axis, c)));
}
