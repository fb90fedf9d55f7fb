/*
 * Handles 4x4 transforms for row vectors, with the translation in row 3 and, for rigid transforms,
 * (0, 0, 0, 1) in column 3. Rotations are built as a Matrix33 and copied in, and projections are
 * written element by element. Both general inversions share one cofactor routine and differ in how
 * they treat a singular matrix, while SetInverseRigid gets by with a transpose. Sums of products
 * are formed in double and rounded to float when stored.
 */
#include "Core/Math/Matrix44.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Utility/Output.h"

#include <cmath>

namespace
{
// Determinant of the 3x3 minor of a left without row skipRow and column skipColumn.
double Minor(const float (&a)[4][4], int skipRow, int skipColumn)
{
    int rows[3];
    int columns[3];
    // Collects the three indices that are not skipped, in ascending order: skipRow 1 gives rows 0,
    // 2, 3.
    for (int i = 0, r = 0, c = 0; i < 4; ++i)
    {
        if (i != skipRow)
            rows[r++] = i;
        if (i != skipColumn)
            columns[c++] = i;
    }
    const double m00 = a[rows[0]][columns[0]], m01 = a[rows[0]][columns[1]], m02 = a[rows[0]][columns[2]];
    const double m10 = a[rows[1]][columns[0]], m11 = a[rows[1]][columns[1]], m12 = a[rows[1]][columns[2]];
    const double m20 = a[rows[2]][columns[0]], m21 = a[rows[2]][columns[1]], m22 = a[rows[2]][columns[2]];
    return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
}

// The adjugate (the transposed matrix of cofactors) of a into adjugate; returns the determinant.
float AdjugateAndDeterminant(const float (&a)[4][4], float (&adjugate)[4][4])
{
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            // Signs alternate like a chessboard, and storing at [c][r] does the transposing. Minor
            // keeps reading a, so adjugate must be a separate array.
            const double sign = ((r + c) % 2 == 0) ? 1.0 : -1.0;
            adjugate[c][r] = Rounded(sign * Minor(a, r, c));
        }
    }
    // Expansion along row 0: adjugate[c][0] is the cofactor of a[0][c].
    return Rounded(static_cast<double>(a[0][0]) * adjugate[0][0] + static_cast<double>(a[0][1]) * adjugate[1][0] +
                   static_cast<double>(a[0][2]) * adjugate[2][0] + static_cast<double>(a[0][3]) * adjugate[3][0]);
}
}

void Matrix44::SetIdentity()
{
    *this = Matrix44();
}

void Matrix44::Copy(const Matrix44& rhs)
{
    *this = rhs;
}

void Matrix44::Transpose()
{
    const Matrix44 source = *this;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = source.m[c][r];
}

void Matrix44::Multiply(const Matrix44& rhs)
{
    // Gathered apart from m, because later sums still read the old elements and rhs may be this.
    Matrix44 result;
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            result.m[r][c] =
                Rounded(static_cast<double>(m[r][0]) * rhs.m[0][c] + static_cast<double>(m[r][1]) * rhs.m[1][c] +
                        static_cast<double>(m[r][2]) * rhs.m[2][c] + static_cast<double>(m[r][3]) * rhs.m[3][c]);
        }
    }
    *this = result;
}

void Matrix44::Divide(float k)
{
    ASSERT(!IsEqualToZero(k));
    // Dividing each element rounds once; multiplying by 1 / k would round twice.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = m[r][c] / k;
}

void Matrix44::Invert()
{
    float adjugate[4][4];
    const float det = AdjugateAndDeterminant(m, adjugate);
    // Compares with exactly 0, without a tolerance, so a nearly singular matrix passes and gives
    // very large elements.
    ASSERT(det != 0.f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = adjugate[r][c] / det;
}

bool Matrix44::TryInvert()
{
    float adjugate[4][4];
    const float det = AdjugateAndDeterminant(m, adjugate);
    // The determinant is already a float here: a matrix with 1e-12 on its diagonal and 0 elsewhere
    // has 1e-48, which rounds to 0 and counts as singular.
    if (det == 0.f)
        return false;
    Matrix44 inverse;
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            inverse.m[r][c] = adjugate[r][c] / det;
            // A tiny determinant can make the quotient overflow, and a NaN one passes the test
            // against 0. Both end here with m untouched, since results gather in inverse.
            if (!std::isfinite(inverse.m[r][c]))
                return false;
        }
    }
    *this = inverse;
    return true;
}

Vector3& Matrix44::TransformPoint(Vector3* out, const Matrix44& m, const Vector3& in)
{
    ASSERT(out != &in);
    // Takes w as 1 and ignores column 3, so nothing is divided by w; a projection needs
    // TransformVector4, which returns w.
    const double x = in.x, y = in.y, z = in.z;
    const Vector3 result(Rounded(x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0]),
                         Rounded(x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1]),
                         Rounded(x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2]));
    *out = result;
    return *out;
}

Vector4 Matrix44::TransformVector4(const Vector4& v, const Matrix44& m)
{
    const double in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = Rounded(in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + in[3] * m.m[3][c]);
    return Vector4(out[0], out[1], out[2], out[3]);
}

void Matrix44::FromMatrix33(const Matrix33& rotation)
{
    FromRotationAndPosition(rotation, Vector3());
}

void Matrix44::FromRotationAndPosition(const Matrix33& rotation, const Vector3& position)
{
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
            m[r][c] = rotation.m[r][c];
        // With column 3 written as well, nothing of the earlier matrix survives.
        m[r][3] = 0.0f;
    }
    m[3][0] = position.x;
    m[3][1] = position.y;
    m[3][2] = position.z;
    m[3][3] = 1.0f;
}

void Matrix44::SetRotationZ(float angle)
{
    Matrix33 rotation;
    rotation.SetRotationZ(angle);
    FromMatrix33(rotation);
}

void Matrix44::SetAxisAngle(const Vector3& axis, float angle)
{
    Matrix33 rotation;
    rotation.SetAxisAngle(axis, angle);
    FromMatrix33(rotation);
}

void Matrix44::SetInverseRigid(const Matrix33& rotation, const Vector3& position)
{
    // Undoing p x R + t gives p x R^T - t x R^T, which is why row 3 holds negated dot products
    // with the untransposed rows. The rotation must be orthonormal, or its transpose is not its
    // inverse. A quarter turn about Z at (5, 0, 0) gives row 3 of about (0, 5, 0).
    Matrix33 transposed = rotation;
    transposed.Transpose();
    FromMatrix33(transposed);
    m[3][0] = -Vector3::Dot(position, rotation.GetRow(0));
    m[3][1] = -Vector3::Dot(position, rotation.GetRow(1));
    m[3][2] = -Vector3::Dot(position, rotation.GetRow(2));
}

void Matrix44::SetPerspective(float fovY, float aspect, float nearZ, float farZ)
{
    const float halfFov = Rounded(static_cast<double>(fovY) * 0.5);
    const float y = Rounded(1.0 / Tan(halfFov));
    const double depth = static_cast<double>(farZ) - nearZ;
    for (auto& row : m)
        for (float& element : row)
            element = 0.0f;
    // m[2][3] copies z into w, so dividing by w shrinks distant points and maps nearZ to 0 and
    // farZ to 1. With planes 1 and 101, m[2][2] is 1.01 and m[3][2] is -1.01: z = 101 gives 101 /
    // 101 = 1. farZ must differ from nearZ.
    m[0][0] = y / aspect;
    m[1][1] = y;
    m[2][2] = Rounded(farZ / depth);
    m[2][3] = 1.0f;
    m[3][2] = Rounded(-static_cast<double>(nearZ) * farZ / depth);
}

void Matrix44::SetPerspectiveTiled(float fovY, float aspect, float nearZ, float farZ, const Size& tileCounts,
                                   const Point& tileCoord)
{
    ASSERT(tileCounts.width > 0);
    ASSERT(tileCounts.height > 0);
    ASSERT(tileCoord.x >= 0 && tileCoord.x < tileCounts.width);
    ASSERT(tileCoord.y >= 0 && tileCoord.y < tileCounts.height);
    SetPerspective(fovY, aspect, nearZ, farZ);
    // Enlarges the view so that one tile fills -1 .. 1. The shifts sit in row 2, so they are
    // multiplied by z and become constant after the divide by w. With two columns, tile 0 gets x'
    // = 2x + 1, which takes -1 .. 0 to -1 .. 1. The y shift has the opposite sign, so tile row 0
    // is the top one.
    m[0][0] *= static_cast<float>(tileCounts.width);
    m[1][1] *= static_cast<float>(tileCounts.height);
    m[2][0] = static_cast<float>((tileCounts.width - 1) - 2 * tileCoord.x);
    m[2][1] = static_cast<float>(-((tileCounts.height - 1) - 2 * tileCoord.y));
}

void Matrix44::SetOrthographic(float width, float height, float nearZ, float farZ)
{
    ASSERT(farZ > nearZ);
    const double depth = static_cast<double>(farZ) - nearZ;
    for (auto& row : m)
        for (float& element : row)
            element = 0.0f;
    // Centres width and height on 0 and maps them to -1 .. 1, and depth to 0 .. 1: planes 1 and 5
    // give 0.25 and -0.25, so z = 5 gives 1. w stays 1, so distance does not change size.
    m[0][0] = Rounded(2.0 / width);
    m[1][1] = Rounded(2.0 / height);
    m[2][2] = Rounded(1.0 / depth);
    m[3][2] = Rounded(-nearZ / depth);
    m[3][3] = 1.0f;
}

Matrix44 Matrix44::operator*(const Matrix44& rhs) const
{
    Matrix44 result = *this;
    result.Multiply(rhs);
    return result;
}
