/*
 * Converts rotations between matrices and quaternions, multiplies them and blends them.
 * FromMatrix33 and ToMatrix33 share the row-vector convention, so the signs of their off-diagonal
 * terms have to change together. Slerp first picks the nearer of b and -b, then hands close pairs
 * to Lerp. Both blends end in Normalize, which turns a result too short to have a direction into
 * the identity.
 */
#include "Core/Math/Quaternion.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Utility/Output.h"

namespace
{
// Squared norms at or below this have no usable direction.
constexpr float kQuaternionNormalizeCutOff = 0.001f;
// From this cosine on, Slerp blends linearly.
constexpr float kSlerpThreshold = 0.95f;
constexpr float kMinimumSlerpAngle = 0.0001f;

// Component 0, 1 or 2 of the vector part, as the trace method indexes it.
float& VectorComponent(Quaternion& q, int index)
{
    return index == 0 ? q.x : (index == 1 ? q.y : q.z);
}
}

void Quaternion::FromMatrix33(const Matrix33& rotation)
{
    const float(&m)[3][3] = rotation.m;
    const float trace = Rounded(static_cast<double>(m[0][0]) + m[1][1] + m[2][2]);
    if (trace > 0.0f)
    {
        // s is twice w, so k equals 1 / (4w). The identity matrix has trace 3, which gives s = 2,
        // w = 1 and zero for x, y and z.
        const float s = Sqrt(Rounded(static_cast<double>(trace) + 1.0));
        w = Rounded(s * 0.5);
        const double k = Rounded(0.5 / s);
        x = Rounded((static_cast<double>(m[1][2]) - m[2][1]) * k);
        y = Rounded((static_cast<double>(m[2][0]) - m[0][2]) * k);
        z = Rounded((static_cast<double>(m[0][1]) - m[1][0]) * k);
        return;
    }
    // Here w can be close to 0 and a poor divisor, so the largest diagonal entry supplies the root
    // instead. A half turn about x has the diagonal (1, -1, -1): i = 0, root = 4, s = 2, x = 1 and
    // w = 0.
    int i = 0;
    if (m[1][1] > m[0][0])
        i = 1;
    if (m[2][2] > m[i][i])
        i = 2;
    // j and k follow i in cyclic order, which gives m[j][k] - m[k][j] the right sign for w.
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const float root = Rounded(static_cast<double>(m[i][i]) - (static_cast<double>(m[j][j]) + m[k][k]) + 1.0);
    const float s = Sqrt(root);
    // The negated form also catches a NaN root, before 0.5 is divided by s.
    if (!(s > 0.0f))
    {
        *this = Quaternion();
        return;
    }
    Quaternion result;
    VectorComponent(result, i) = Rounded(s * 0.5);
    const double f = Rounded(0.5 / s);
    result.w = Rounded((static_cast<double>(m[j][k]) - m[k][j]) * f);
    VectorComponent(result, j) = Rounded((static_cast<double>(m[i][j]) + m[j][i]) * f);
    VectorComponent(result, k) = Rounded((static_cast<double>(m[i][k]) + m[k][i]) * f);
    *this = result;
}

void Quaternion::ToMatrix33(Matrix33& rotation) const
{
    // The quaternion must have unit length, as nothing here divides by its norm. Every product
    // takes two components, so q and -q give the same matrix.
    const double qx = x, qy = y, qz = z, qw = w;
    rotation.Set(Rounded(1.0 - (2.0 * qz * qz + 2.0 * qy * qy)), Rounded(2.0 * qx * qy + 2.0 * qz * qw),
                 Rounded(2.0 * qx * qz - 2.0 * qy * qw), Rounded(2.0 * qx * qy - 2.0 * qz * qw),
                 Rounded(1.0 - (2.0 * qz * qz + 2.0 * qx * qx)), Rounded(2.0 * qx * qw + 2.0 * qy * qz),
                 Rounded(2.0 * qx * qz + 2.0 * qy * qw), Rounded(2.0 * qy * qz - 2.0 * qx * qw),
                 Rounded(1.0 - (2.0 * qy * qy + 2.0 * qx * qx)));
}

void Quaternion::Divide(float rhs)
{
    ASSERT(!IsEqualToZero(rhs));
    x = x / rhs;
    y = y / rhs;
    z = z / rhs;
    w = w / rhs;
}

void Quaternion::Normalize()
{
    const float n = Dot(*this, *this);
    // NaN fails this comparison as well and ends as the identity.
    if (n > kQuaternionNormalizeCutOff)
    {
        const float k = Rounded(1.0 / Sqrt(n));
        x = x * k;
        y = y * k;
        z = z * k;
        w = w * k;
    }
    else
    {
        *this = Quaternion();
    }
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b)
{
    return Rounded(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z +
                   static_cast<double>(a.w) * b.w);
}

Quaternion Quaternion::Multiply(const Quaternion& a, const Quaternion& b)
{
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    // For unit quaternions this matches the matrix product M(b) x M(a) of ToMatrix33: a vector is
    // turned by b first, then by a.
    return Quaternion(Rounded(bw * ax + aw * bx + ay * bz - az * by), Rounded(aw * by - ax * bz + bw * ay + az * bx),
                      Rounded(aw * bz + by * ax - bx * ay + bw * az), Rounded(aw * bw - ax * bx - by * ay - az * bz));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion result;
    ASSERT(IsWithinInclusive(0.f, 1.f, t));
    // No sign is chosen here: a blended with -a at t = 0.5 cancels to zero and comes out as the
    // identity. Slerp avoids that by flipping b beforehand.
    const double u = Rounded(1.0 - t);
    result.x = Rounded(a.x * u + static_cast<double>(b.x) * t);
    result.y = Rounded(a.y * u + static_cast<double>(b.y) * t);
    result.z = Rounded(a.z * u + static_cast<double>(b.z) * t);
    result.w = Rounded(a.w * u + static_cast<double>(b.w) * t);
    result.Normalize();
    return result;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    float d = Dot(a, b);
    Quaternion target = b;
    // q and -q are the same rotation; a negative cosine means that b as given lies the long way
    // round.
    if (d < 0.0f)
    {
        d = -d;
        target = Quaternion(-b.x, -b.y, -b.z, -b.w);
    }
    if (!(d < kSlerpThreshold))
        return Lerp(a, target, t);
    const float theta = Max(ACos(d), kMinimumSlerpAngle);
    const float s = Sin(theta);
    // For d = 0.5 theta is 60 degrees, and at t = 0.5 both weights are 0.5. Dividing by the sine,
    // 0.866, makes them 0.577, which gives a blend of unit length.
    const double wa = Sin(Rounded((1.0 - t) * theta));
    const double wb = Sin(Rounded(static_cast<double>(t) * theta));
    Quaternion result(Rounded(a.x * wa + target.x * wb), Rounded(a.y * wa + target.y * wb),
                      Rounded(a.z * wa + target.z * wb), Rounded(a.w * wa + target.w * wb));
    result.Divide(s);
    result.Normalize();
    return result;
}
