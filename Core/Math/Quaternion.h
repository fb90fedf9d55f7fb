// Rotation quaternion (x, y, z, w), w last; the identity is (0, 0, 0, 1).
// Used to blend rotations: matrices go in and come out through
// FromMatrix33 and ToMatrix33.
#pragma once

struct Matrix33;

struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Quaternion() = default;
    Quaternion(float x_, float y_, float z_, float w_)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_)
    {
    }

    // From a rotation matrix by the trace method. A matrix that is no rotation
    // and meets a zero root gives the identity.
    void FromMatrix33(const Matrix33& rotation);
    // The row-vector matrix of the rotation.
    void ToMatrix33(Matrix33& rotation) const;
    // Asserts a non-zero divisor and divides anyway.
    void Divide(float rhs);
    // A squared norm at most 0.001 gives the identity.
    void Normalize();

    static float Dot(const Quaternion& a, const Quaternion& b);
    // The Hamilton product a b.
    static Quaternion Multiply(const Quaternion& a, const Quaternion& b);
    // Normalised a (1 - t) + b t; t in [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Spherical blend along the shorter arc; near-equal rotations blend linearly.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
};
