#include "Core/Math/Basis.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Quaternion.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

Basis::Basis(const Vector3& position_, const Vector3& target, const Vector3& up)
    : position(position_)
{
    rotation.SetFromForwardAndUp(target - position_, up);
    AssertValid();
}

Basis::Basis(const Matrix33& rotation_, const Vector3& position_)
    : position(position_)
    , rotation(rotation_)
{
    AssertValid();
}

Basis::Basis(const Matrix44& m)
    : position(m.m[3][0], m.m[3][1], m.m[3][2])
{
    rotation.FromMatrix44(m);
    AssertValid();
}

Basis::Basis(const Basis& rhs)
    : Archivable()
    , Checksummable()
    , ReflectionAdaptor()
    , position(rhs.position)
    , rotation(rhs.rotation)
{
}

Basis& Basis::operator=(const Basis& rhs)
{
    ASSERT(this != &rhs);
    position = rhs.position;
    rotation = rhs.rotation;
    return *this;
}

void Basis::AssertValid() const
{
    ASSERT(position.IsFinite());
    ASSERT(rotation.IsFiniteAndNormalized());
}

void Basis::AssertRotationFinite() const
{
    ASSERT(rotation.IsFinite());
}

DEFINE_READ_WRITE_THROUGH_VISIT(Basis)

template <typename Io>
void Basis::Visit(Io& io)
{
    io.Vector3("position", position);
    io.Matrix33("rotation", rotation);
}

void Basis::SetRotation(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                        float m22)
{
    rotation.Set(m00, m01, m02, m10, m11, m12, m20, m21, m22);
    rotation.Orthonormalize();
    AssertRotationFinite();
}

void Basis::SetRotationUnchecked(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                                 float m22)
{
    rotation.Set(m00, m01, m02, m10, m11, m12, m20, m21, m22);
    AssertRotationFinite();
}

Matrix44 Basis::ToMatrix44() const
{
    Matrix44 result;
    result.FromRotationAndPosition(rotation, position);
    return result;
}

Matrix44 Basis::ToScaledMatrix44(float scale) const
{
    Matrix44 result = ToMatrix44();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result.m[r][c] = result.m[r][c] * scale;
    return result;
}

Vector3 Basis::TransformPoint(const Vector3& p) const
{
    Vector3 rotated;
    Matrix33::Transform(&rotated, p, rotation);
    return rotated + position;
}

Vector3 Basis::InverseTransformPoint(const Vector3& p) const
{
    Matrix33 inverse = rotation;
    inverse.Transpose();
    Vector3 local;
    Matrix33::Transform(&local, p - position, inverse);
    return local;
}

Matrix33 Basis::RotateMatrix(const Matrix33& m) const
{
    return m * rotation;
}

VectorText Basis::ToString() const
{
    return position.ToString();
}

void Basis::FromString(const char* text)
{
    position.FromString(text);
}

void Basis::AddValues(ReflectionValueList& list)
{
    list.AddVector3("Position", "Basis", &position);
    list.AddRotation("Rotation", "Basis", &rotation);
}

const char* Basis::ToString(char* out)
{
    StringCopy(out, kTextCapacity, position.ToString());
    return out;
}

Basis Basis::Combine(const Basis& local, const Basis& parent)
{
    Basis result;
    result.position = parent.TransformPoint(local.position);
    result.rotation = local.rotation * parent.rotation;
    return result;
}

Basis Basis::Interpolate(const Basis& a, const Basis& b, float t)
{
    Basis result;
    result.position = a.position + (b.position - a.position) * t;
    Quaternion qa;
    qa.FromMatrix33(a.rotation);
    Quaternion qb;
    qb.FromMatrix33(b.rotation);
    Quaternion::Slerp(qa, qb, t).ToMatrix33(result.rotation);
    return result;
}
