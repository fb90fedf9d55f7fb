// 3x3 rotation matrix, row-major. Row 0 is the local X (right) axis, row 1
// the local Y (up) axis, row 2 the local Z (forward) axis, each in the parent
// frame. Vectors are rows on the left (p x M), so A x B applies A first.
// Rotations are right-handed, angles in radians.
#pragma once

#include "Core/Math/Vector3.h"

struct Matrix44;

struct Matrix33
{
    // Element [r][c]; unchecked. Use operator() for checked access.
    float m[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

    // A new matrix is the identity.
    Matrix33() = default;

    // Asserts that row and column lie in 0 .. 2; out of range gives a scratch element.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    void Set(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);
    void SetIdentity();
    Vector3 GetRow(int row) const;
    void SetRow(int row, const Vector3& value);

    // this = this x rhs; rhs may be this.
    void Multiply(const Matrix33& rhs);
    // out = in x m; out and in must differ.
    static Vector3& Transform(Vector3* out, const Vector3& in, const Matrix33& m);
    // Exact equality of the nine floats.
    bool IsEqual(const Matrix33& rhs) const;
    void Copy(const Matrix33& rhs);
    // The upper-left 3x3.
    void FromMatrix44(const Matrix44& rhs);
    void Transpose();

    void SetRotationX(float angle);
    void SetRotationY(float angle);
    void SetRotationZ(float angle);
    // The axis is normalised first, so a zero axis turns about X.
    void SetAxisAngle(const Vector3& axis, float angle);
    // Rows: X = up x forward, Y = forward x X, Z = forward, all normalised; an up
    // parallel to forward is replaced by (-up.y, up.z, up.x).
    void SetFromForwardAndUp(const Vector3& forward, const Vector3& up);
    // Rebuilds orthonormal rows from rows 0 and 1, keeping row 0's direction.
    void Orthonormalize();
    bool IsFinite() const;
    // Finite rows of unit length; orthogonality is not tested.
    bool IsFiniteAndNormalized() const;

    // a alone turns about Y by -a, b alone about X by -b, c alone about Z by -c.
    void SetEulerAngles(float a, float b, float c);
    // The angles (p, q, r) as x, y, z; the inverse of SetEulerAngles only for
    // rotations about a single axis.
    Vector3 GetEulerAngles() const;
    // The Euler angles in degrees as "p, r, q" (the order of a, b, c), each in the
    // Default float text format; a combined rotation does not read back the same.
    VectorText ToString() const;
    // Three comma-separated angles a, b, c in degrees (missing ones 0) to SetEulerAngles.
    void FromString(const char* text);

    Matrix33 operator*(const Matrix33& rhs) const;
};
