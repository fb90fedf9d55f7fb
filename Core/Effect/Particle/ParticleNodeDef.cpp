#include "Core/Effect/Particle/ParticleNodeDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/MathLib.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
// Degrees of an orbit's angle to radians.
constexpr double kOrbitDegreesToRadians = 0.017453292;

// The node's basis in Basis's archive form, bounded where it is read: every emitter's position and
// velocity are carried by it.
class BoundedNodeBasis : public Archivable
{
public:
    explicit BoundedNodeBasis(Basis& basis_)
        : basis(basis_)
    {
    }
    void Read(Archive& archive) override
    {
        FieldReader fields{archive};
        fields.Vector3("position", basis.position, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
        fields.Matrix33("rotation", basis.rotation, -ParticleDataLimits::kMaxRotationEntry,
                        ParticleDataLimits::kMaxRotationEntry);
    }
    void Write(Archive& archive) override { basis.Write(archive); }

private:
    Basis& basis;
};

template <typename Fields>
void VisitParticleNodeFields(Fields fields, ParticleNodeDef& node)
{
    fields.Int("id", node.id);
    fields.String("name", node.name.GetBuffer(), node.name.Capacity());
    fields.Enum("meshPointId", node.meshPointId);
    int32_t rotation = static_cast<int32_t>(node.rotation);
    fields.Int("rotation", rotation, 0, kParticleNodeRotationModeCount - 1);
    node.rotation = static_cast<ParticleNodeRotationMode>(rotation);
    BoundedNodeBasis basis(node.basis);
    fields.Object("basis", basis);
    fields.Object("startDelay", node.startDelay);
    fields.Object("orbit", node.orbit);
    fields.Object("renderScale", node.renderScale);
}

// The point on the orbit at the angle, relative to its centre.
Vector3 OrbitOffset(const ParticleNodeOrbit& orbit, float angle)
{
    const double sine = Sin(angle);
    const double cosine = Cos(angle);
    const double r = orbit.radius;
    switch (orbit.axis)
    {
    case ParticleNodeOrbitAxis::X:
        return Vector3(0.0f, Rounded(r * sine), Rounded(r * cosine));
    case ParticleNodeOrbitAxis::Y:
        return Vector3(Rounded(r * cosine), 0.0f, Rounded(r * sine));
    case ParticleNodeOrbitAxis::Z:
        return Vector3(Rounded(r * sine), Rounded(r * cosine), 0.0f);
    default:
        ASSERT(false);
        return Vector3();
    }
}
}

void ParticleNodeDef::Read(Archive& archive)
{
    VisitParticleNodeFields(FieldReader{archive}, *this);
}

void ParticleNodeDef::Write(Archive& archive)
{
    VisitParticleNodeFields(FieldWriter{archive}, *this);
}

void ParticleNodeDef::AddValues(ReflectionValueList& list)
{
    list.AddString("Name", "ParticleNode", name.GetBuffer(), name.Capacity());
    list.AddObject("Basis", "ParticleNode", &basis);
    list.AddEnum(&rotation);
    list.AddObject("Start Delay", "ParticleNode", &startDelay);
    list.AddObject("Orbit", "ParticleNode", &orbit);
    list.AddObject("Render Scale", "ParticleNode", &renderScale);
}

FixedString<ParticleNodeDef::kTextCapacity> ParticleNodeDef::ToString() const
{
    FixedString<kTextCapacity> text;
    text.Format("Node [%s]", name.GetBuffer());
    return text;
}

const char* ParticleNodeDef::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString().GetBuffer());
    return out;
}

Basis ParticleNodeDef::GetAnchorBasis(const Basis& ownerBasis, const Basis& meshPointBasis) const
{
    Basis anchor;
    if (meshPointId == MeshPointId::Invalid)
    {
        anchor.position = ownerBasis.position;
        anchor.rotation = ownerBasis.rotation;
    }
    else
    {
        anchor.position = meshPointBasis.position;
        anchor.rotation = rotation == ParticleNodeRotationMode::IgnoreMeshPointRotation ? ownerBasis.rotation
                                                                                        : meshPointBasis.rotation;
    }
    if (rotation == ParticleNodeRotationMode::IgnoreParentRotation)
        anchor.rotation.SetIdentity();
    return anchor;
}

Basis ParticleNodeDef::GetWorldBasis(const Basis& anchor, float effectTimeElapsed) const
{
    Vector3 local = basis.position;
    if (orbit.isActive)
    {
        const float degrees = Rounded(static_cast<double>(effectTimeElapsed) * orbit.speed + orbit.offset);
        local += OrbitOffset(orbit, Rounded(static_cast<double>(degrees) * kOrbitDegreesToRadians));
    }
    Basis world;
    world.position = anchor.TransformPoint(local);
    world.rotation = basis.rotation * anchor.rotation;
    return world;
}

float ParticleNodeDef::ClampRenderScale(float hookRenderScale) const
{
    if (!renderScale.isEnabled)
        return 1.0f;
    return Clamp(hookRenderScale, renderScale.range.min, renderScale.range.max);
}
