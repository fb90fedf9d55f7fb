/*
 * Archives a particle node, lists its values for editing and works out where its emitters sit.
 * Placement takes two steps: GetAnchorBasis picks the frame from the owner or a mesh point, then
 * GetWorldBasis puts the node's basis, shifted along its orbit, into that frame. Both are const
 * and keep no result, so they can be called again whenever the owner, the mesh point or the
 * effect's age changes.
 */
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
    READ_WRITE_OVERRIDES_THROUGH_VISIT

private:
    template <typename Io>
    void Visit(Io& io)
    {
        // The same limit holds on either side of zero for each component, so a node may lie in any
        // direction from its anchor.
        io.Vector3("position", basis.position, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
        io.Matrix33("rotation", basis.rotation, -ParticleDataLimits::kMaxRotationEntry,
                    ParticleDataLimits::kMaxRotationEntry);
    }

    // A reference, so reading through the wrapper fills the node's own basis; the wrapper must not
    // outlive it.
    Basis& basis;
};

// The point on the orbit at the angle, relative to its centre.
Vector3 OrbitOffset(const ParticleNodeOrbit& orbit, float angle)
{
    const double sine = Sin(angle);
    const double cosine = Cos(angle);
    const double r = orbit.radius;
    // Angle 0 starts on +Z for axis X, on +X for axis Y and on +Y for axis Z. With radius 2, a
    // quarter turn then reaches (0, 2, 0), (0, 0, 2) and (2, 0, 0) respectively.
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

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleNodeDef)

template <typename Io>
void ParticleNodeDef::Visit(Io& io)
{
    io.Int("id", id);
    io.String("name", name.GetBuffer(), name.Capacity());
    io.Enum("meshPointId", meshPointId);
    // The number makes a round trip through a local because Visit serves both directions: writing
    // stores the current mode and casts the same value back, reading casts what was loaded. The
    // order of the enum's values is therefore part of the archive format.
    int32_t rotationNumber = static_cast<int32_t>(rotation);
    io.Int("rotation", rotationNumber, 0, kParticleNodeRotationModeCount - 1);
    rotation = static_cast<ParticleNodeRotationMode>(rotationNumber);
    BoundedNodeBasis boundedBasis(basis);
    io.Object("basis", boundedBasis);
    io.Object("startDelay", startDelay);
    io.Object("orbit", orbit);
    io.Object("renderScale", renderScale);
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

// The buffer must hold kTextCapacity characters, 256 with the terminator. The temporary text lives
// until the copy is done, and out is returned so the call can be used directly as an argument.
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
    // Comes last so that it overrides the rotation from either branch; the position chosen above
    // is kept.
    if (rotation == ParticleNodeRotationMode::IgnoreParentRotation)
        anchor.rotation.SetIdentity();
    return anchor;
}

Basis ParticleNodeDef::GetWorldBasis(const Basis& anchor, float effectTimeElapsed) const
{
    Vector3 local = basis.position;
    // The orbit is added before the anchor transform, so the circle turns with the anchor but not
    // with the node's own rotation. It moves only the position. With offset 90 and speed 10, an
    // age of 9 seconds gives 180 degrees.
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
    // With the default range of 0.1 to 5, an owner scale of 8 gives 5 and one of 0.05 gives 0.1; a
    // disabled range ignores the owner's scale altogether.
    if (!renderScale.isEnabled)
        return 1.0f;
    return Clamp(hookRenderScale, renderScale.range.min, renderScale.range.max);
}
