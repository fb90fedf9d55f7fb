// 4x4 transform and projection matrix, row-major. Rows 0 to 2 carry rotation
// and scale with 0 in their fourth column, row 3 the translation with 1.
// Vectors are rows on the left (p x M).
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"

struct Matrix33;

struct Point;
struct Size;

struct Matrix44
{
    float m[4][4] = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

    // A new matrix is the identity.
    Matrix44() = default;

    void SetIdentity();
    void Copy(const Matrix44& rhs);
    void Transpose();
    // this = this x rhs; rhs may be this.
    void Multiply(const Matrix44& rhs);
    // Asserts a non-zero divisor and divides anyway.
    void Divide(float k);
    // Inverse by cofactors; a singular matrix is reported and divided regardless.
    void Invert();
    // The same inverse for a matrix from outside: false, with the matrix unchanged and nothing
    // reported, when it is singular or its inverse does not fit in floats.
    bool TryInvert();

    // out = in x m with w taken as 1; out and in must differ.
    static Vector3& TransformPoint(Vector3* out, const Matrix44& m, const Vector3& in);
    static Vector4 TransformVector4(const Vector4& v, const Matrix44& m);

    // Rotation rows with fourth column 0; row 3 = (0, 0, 0, 1).
    void FromMatrix33(const Matrix33& rotation);
    // Rotation rows; row 3 = (position, 1).
    void FromRotationAndPosition(const Matrix33& rotation, const Vector3& position);
    void SetRotationZ(float angle);
    void SetAxisAngle(const Vector3& axis, float angle);
    // The inverse of a rigid transform (a view matrix from a camera's frame).
    void SetInverseRigid(const Matrix33& rotation, const Vector3& position);
    // Left-handed perspective projection; fovY in radians.
    void SetPerspective(float fovY, float aspect, float nearZ, float farZ);
    // The part of the perspective SetPerspective gives that tile tileCoord of a
    // tileCounts grid renders, so the tiles together make the whole image.
    void SetPerspectiveTiled(float fovY, float aspect, float nearZ, float farZ, const Size& tileCounts,
                             const Point& tileCoord);
    void SetOrthographic(float width, float height, float nearZ, float farZ);

    Matrix44 operator*(const Matrix44& rhs) const;

    // The length of the first three entries of a row: the scale the matrix applies along that axis.
    float RowLength(int row) const { return Vector3(m[row][0], m[row][1], m[row][2]).Length(); }
};
