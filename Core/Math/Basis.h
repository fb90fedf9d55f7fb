// A rigid frame: a position and a rotation whose rows are the local X, Y and
// Z axes in the parent frame. Units, effects, cameras, meshes and boxes carry
// one; it is archived inside definitions and world states and enters their
// checksums.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Type/Checksum.h"

struct Matrix44;

class Basis : public Archivable, public Checksummable, public ReflectionAdaptor
{
public:
    // At the origin with the identity rotation.
    Basis() = default;
    // Looking from position towards target with up as the approximate up axis.
    Basis(const Vector3& position, const Vector3& target, const Vector3& up);
    Basis(const Matrix33& rotation, const Vector3& position);
    // Rotation from the first three components of rows 0 to 2, position from row 3.
    explicit Basis(const Matrix44& m);
    Basis(const Basis& rhs);
    Basis& operator=(const Basis& rhs);
    ~Basis() override = default;

    // Archive form: Vector3 "position", then Matrix33 "rotation".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of the three position floats plus that of the nine rotation floats. Inline: a world
    // checksum sums the bases of every unit and of their histories.
    void GetChecksum(int32_t& checksum) const override
    {
        const float positionFloats[3] = {position.x, position.y, position.z};
        float rotationFloats[9];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                rotationFloats[3 * r + c] = rotation.m[r][c];
        const uint32_t sum = ComputeFletcher32(positionFloats, 3) + ComputeFletcher32(rotationFloats, 9);
        checksum = static_cast<int32_t>(sum);
    }

    // Copies the rows and orthonormalises them, keeping row 0's direction.
    void SetRotation(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21, float m22);
    // Copies the rows as they are (shear and scale stay).
    void SetRotationUnchecked(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                              float m22);

    Matrix44 ToMatrix44() const;
    // The rotation rows scaled by scale; the position stays unscaled.
    Matrix44 ToScaledMatrix44(float scale) const;
    // Local to parent: p x rotation + position.
    Vector3 TransformPoint(const Vector3& p) const;
    // Parent to local: (p - position) x transpose(rotation).
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // m x rotation.
    Matrix33 RotateMatrix(const Matrix33& m) const;

    // The text form of the value editors: the position only, as Vector3::ToString.
    VectorText ToString() const;
    // Sets the position from the text as Vector3::FromString; the rotation stays.
    void FromString(const char* text) override;

    // The editors' parts: the Vector3 "Position" and the rotation, as three angles, in the group "Basis".
    void AddValues(ReflectionValueList& list) override;
    // ToString () into out (ReflectionAdaptor::kTextCapacity characters).
    const char* ToString(char* out) override;

    // The local frame placed inside the parent frame.
    static Basis Combine(const Basis& local, const Basis& parent);
    // Positions blended linearly, rotations by quaternion slerp; t in [0, 1].
    static Basis Interpolate(const Basis& a, const Basis& b, float t);

    Vector3 position;
    Matrix33 rotation;

private:
    void AssertValid() const;
    void AssertRotationFinite() const;

    template <typename Io>
    void Visit(Io& io);
};
