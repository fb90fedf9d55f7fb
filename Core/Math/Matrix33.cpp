/*
 * Builds, combines and reads back 3x3 rotations whose rows are the local axes. Setters fill the
 * nine floats from angles, an axis or direction vectors, and Euler angles also travel to and from
 * text in degrees. Checked access goes through operator(), while loops and formulas index m
 * directly. Matrix products are summed in double and rounded once per element, and operations that
 * overwrite what they still read work from a copy.
 */
#include "Core/Math/Matrix33.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

namespace
{
// Beyond this |m[1][0]| the Euler decomposition is at its pole.
constexpr float kPoleThreshold = 0.998f;
// 180 divided by the float nearest to pi, and the float nearest to pi divided by 180.
constexpr double kDegreesPerRadian = 57.29577791868205;
constexpr double kRadiansPerDegree = 0.017453293005625408;

// Out-of-range accesses land here: reads yield 0 because each call clears the element, and writes
// are lost. Being thread_local, it is not shared between threads.
float& ScratchElement()
{
    thread_local float scratch;
    scratch = 0.0f;
    return scratch;
}

}

float& Matrix33::operator()(int row, int column)
{
    const bool isRowValid = ASSERT((0 <= row) && (row < 3));
    const bool isColumnValid = ASSERT((0 <= column) && (column < 3));
    if (!isRowValid || !isColumnValid)
        return ScratchElement();
    return m[row][column];
}

float Matrix33::operator()(int row, int column) const
{
    // The cast holds because the other overload writes only to the scratch element, not to m, and
    // the result is returned by value.
    return const_cast<Matrix33&>(*this)(row, column);
}

void Matrix33::Set(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22)
{
    m[0][0] = m00;
    m[0][1] = m01;
    m[0][2] = m02;
    m[1][0] = m10;
    m[1][1] = m11;
    m[1][2] = m12;
    m[2][0] = m20;
    m[2][1] = m21;
    m[2][2] = m22;
}

void Matrix33::SetIdentity()
{
    Set(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

Vector3 Matrix33::GetRow(int row) const
{
    return Vector3((*this)(row, 0), (*this)(row, 1), (*this)(row, 2));
}

// A row outside 0 .. 2 leaves the matrix unchanged, since all three writes go to the scratch
// element.
void Matrix33::SetRow(int row, const Vector3& value)
{
    (*this)(row, 0) = value.x;
    (*this)(row, 1) = value.y;
    (*this)(row, 2) = value.z;
}

void Matrix33::Multiply(const Matrix33& rhs)
{
    // Writing into m directly would spoil elements that later sums still read, in rhs too when rhs
    // is this.
    Matrix33 result;
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            result.m[r][c] =
                Rounded(static_cast<double>(m[r][0]) * rhs.m[0][c] + static_cast<double>(m[r][1]) * rhs.m[1][c] +
                        static_cast<double>(m[r][2]) * rhs.m[2][c]);
        }
    }
    *this = result;
}

Vector3& Matrix33::Transform(Vector3* out, const Vector3& in, const Matrix33& m)
{
    ASSERT(out != &in);
    const double x = in.x, y = in.y, z = in.z;
    // Through a temporary, so even an aliased call gives the right answer.
    const Vector3 result(Rounded(x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0]),
                         Rounded(x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1]),
                         Rounded(x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2]));
    *out = result;
    return *out;
}

bool Matrix33::IsEqual(const Matrix33& rhs) const
{
    // Plain float comparison: -0 equals 0, and a NaN element makes the matrix unequal even to
    // itself.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != rhs.m[r][c])
                return false;
    return true;
}

void Matrix33::Copy(const Matrix33& rhs)
{
    *this = rhs;
}

void Matrix33::FromMatrix44(const Matrix44& rhs)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = rhs.m[r][c];
}

void Matrix33::Transpose()
{
    // Without the copy, m[1][0] would read an m[0][1] that is already overwritten. For a pure
    // rotation the result is the inverse.
    const Matrix33 source = *this;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = source.m[c][r];
}

void Matrix33::SetRotationX(float angle)
{
    const float c = Cos(angle);
    const float s = Sin(angle);
    // A quarter turn makes row 1 about (0, 0, 1), so Y goes to Z. Likewise SetRotationY takes Z to
    // X and SetRotationZ takes X to Y.
    Set(1.0f, 0.0f, 0.0f, 0.0f, c, s, 0.0f, -s, c);
}

void Matrix33::SetRotationY(float angle)
{
    const float c = Cos(angle);
    const float s = Sin(angle);
    Set(c, 0.0f, -s, 0.0f, 1.0f, 0.0f, s, 0.0f, c);
}

void Matrix33::SetRotationZ(float angle)
{
    const float c = Cos(angle);
    const float s = Sin(angle);
    Set(c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f);
}

void Matrix33::SetAxisAngle(const Vector3& axis, float angle)
{
    Vector3 unit = axis;
    unit.Normalize();
    const double x = unit.x, y = unit.y, z = unit.z;
    const double c = Cos(angle);
    const double s = Sin(angle);
    const double t = Rounded(1.0 - c);
    // Rodrigues' formula for row vectors, with t = 1 - cos. For the axis (0, 0, 1) it reduces to
    // SetRotationZ: m[0][1] = s and m[1][0] = -s.
    Set(Rounded(c + t * x * x), Rounded(t * x * y + s * z), Rounded(t * x * z - s * y), Rounded(t * x * y - s * z),
        Rounded(c + t * y * y), Rounded(t * y * z + s * x), Rounded(t * x * z + s * y), Rounded(t * y * z - s * x),
        Rounded(c + t * z * z));
}

void Matrix33::SetFromForwardAndUp(const Vector3& forward, const Vector3& up)
{
    Vector3 z = forward;
    z.Normalize();
    Vector3 y = up;
    y.Normalize();
    // Parallel axes would give a zero cross product and no X direction. With forward and up both
    // (0, 1, 0), y becomes (-1, 0, 0) and X comes out as (0, 0, -1).
    if (Vector3::IsParallel(y, z))
        y = Vector3(-y.y, y.z, y.x);
    Vector3 x = Vector3::Cross(y, z);
    x.Normalize();
    // Needs no normalising, as z and x are perpendicular unit vectors; it tilts the given up until
    // it is square to forward.
    y = Vector3::Cross(z, x);
    SetRow(0, x);
    SetRow(1, y);
    SetRow(2, z);
}

void Matrix33::Orthonormalize()
{
    const Vector3 x = GetRow(0);
    const Vector3 y = GetRow(1);
    // The old row 2 is not read. Rows (1, 0, 0) and (1, 1, 0) give Z = (0, 0, 1), then Y = (0, 1,
    // 0): row 1 gives way, row 0 stays.
    Vector3 zNew = Vector3::Cross(x, y);
    zNew.Normalize();
    Vector3 yNew = Vector3::Cross(zNew, x);
    yNew.Normalize();
    Vector3 xNew = Vector3::Cross(yNew, zNew);
    xNew.Normalize();
    SetRow(0, xNew);
    SetRow(1, yNew);
    SetRow(2, zNew);
}

bool Matrix33::IsFinite() const
{
    return GetRow(2).IsFinite() && GetRow(1).IsFinite() && GetRow(0).IsFinite();
}

bool Matrix33::IsFiniteAndNormalized() const
{
    return IsFinite() && GetRow(2).IsNormalized() && GetRow(1).IsNormalized() && GetRow(0).IsNormalized();
}

void Matrix33::SetEulerAngles(float a, float b, float c)
{
    const double ca = Cos(a), sa = Sin(a);
    const double cb = Cos(b), sb = Sin(b);
    const double cc = Cos(c), sc = Sin(c);
    // Equals a turn about X by -b, then about Y by -a, then about Z by -c.
    Set(Rounded(ca * cc), Rounded(-ca * sc), Rounded(sa), Rounded(cb * sc + sb * sa * cc),
        Rounded(cb * cc - sb * sa * sc), Rounded(-sb * ca), Rounded(sb * sc - cb * sa * cc),
        Rounded(cb * sa * sc + cc * sb), Rounded(cb * ca));
}

Vector3 Matrix33::GetEulerAngles() const
{
    // Near the pole m[0][0], m[2][0], m[1][1] and m[1][2] approach 0 and their arc tangents lose
    // meaning. So beyond 0.998, about 86.4 degrees, y snaps to a quarter turn, z to 0, and x takes
    // the remaining turn.
    if (m[1][0] > kPoleThreshold)
        return Vector3(ATan2(m[0][2], m[2][2]), kHalfPi, 0.0f);
    if (m[1][0] < -kPoleThreshold)
        return Vector3(ATan2(m[0][2], m[2][2]), -kHalfPi, 0.0f);
    return Vector3(ATan2(-m[2][0], m[0][0]), ASin(m[1][0]), ATan2(-m[1][2], m[1][1]));
}

VectorText Matrix33::ToString() const
{
    const Vector3 angles = GetEulerAngles();
    // y and z swap so that the text lists a, b, c: c = 30 degrees alone gives the angles (0, 30,
    // 0), written in the order 0, 0, 30.
    const Vector3 degrees(Rounded(angles.x * kDegreesPerRadian), Rounded(angles.z * kDegreesPerRadian),
                          Rounded(angles.y * kDegreesPerRadian));
    return degrees.ToString();
}

void Matrix33::FromString(const char* text)
{
    Vector3 degrees;
    degrees.FromString(text);
    SetEulerAngles(Rounded(degrees.x * kRadiansPerDegree), Rounded(degrees.y * kRadiansPerDegree),
                   Rounded(degrees.z * kRadiansPerDegree));
}

Matrix33 Matrix33::operator*(const Matrix33& rhs) const
{
    Matrix33 result = *this;
    result.Multiply(rhs);
    return result;
}
