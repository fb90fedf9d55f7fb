// One node of a particle effect definition: where, relative to the effect's owner, the emitters
// on it sit (on the owner or one of its mesh points, offset by a fixed basis, optionally circling
// on an orbit), how their particles scale with the owner, and the start delay they share. Known to
// the definition's attachments by its id, unique within the definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Effect/Particle/ParticleNodeOrbit.h"
#include "Core/Effect/Particle/ParticleNodeRenderScale.h"
#include "Core/Math/Basis.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ParticleNodeDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr int32_t kTextCapacity = 256;

    // "id", "name", "meshPointId" by name, "rotation" as a number from 0 to 2, the objects "basis",
    // "startDelay", "orbit" and "renderScale".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Groups "ParticleNode", "Orbit" and "RenderScale".
    void AddValues(ReflectionValueList& list) override;
    // "Node [<name>]".
    FixedString<kTextCapacity> ToString() const;
    const char* ToString(char* out) override;

    // What the emitters are placed relative to: the owner's basis, or the mesh point's when the node
    // names one (with the owner's rotation for IgnoreMeshPointRotation); the identity rotation for
    // IgnoreParentRotation.
    Basis GetAnchorBasis(const Basis& ownerBasis, const Basis& meshPointBasis) const;
    // The node's basis, moved along its orbit at the effect's age (seconds), placed in the anchor.
    Basis GetWorldBasis(const Basis& anchor, float effectTimeElapsed) const;
    // The owner's render scale within the node's range when scaling is enabled, else 1.
    float ClampRenderScale(float hookRenderScale) const;

    int32_t id = -1;
    FixedString<kTextCapacity> name;
    // Placement relative to the anchor.
    Basis basis;
    // None: the owner's own basis is the anchor.
    MeshPointId meshPointId = MeshPointId::Invalid;
    ParticleNodeRotationMode rotation = ParticleNodeRotationMode::Normal;
    // Seconds; drawn once per node when the definition is set up.
    FloatRange startDelay;
    ParticleNodeOrbit orbit;
    ParticleNodeRenderScale renderScale;

private:
    template <typename Io>
    void Visit(Io& io);
};
