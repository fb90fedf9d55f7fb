// One emitter of a particle effect definition: where its particles are born (its shape), how many
// and when (its emit parameters), and what each particle is and how it is drawn (its particle
// parameters). Known to the definition's attachments by its id, unique within the definition.
// Running emitters read it and never change it; once its effect definition is set up it holds the
// render resources its particles are drawn with.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleRenderInfo.h"
#include "Core/Effect/Particle/ParticleRotationParams.h"
#include "Core/Effect/Particle/PlaneEmitterImpl.h"
#include "Core/Effect/Particle/PointEmitterImpl.h"
#include "Core/Effect/Particle/RingEmitterImpl.h"
#include "Core/Effect/Particle/SphereEmitterImpl.h"
#include "Core/Math/FloatLimit.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/Render/BillboardEnums.h"
#include "Core/Render/Color.h"
#include "Core/Render/Mesh/BufferedMeshResourceId.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ParticleEmitterDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr int32_t kTextCapacity = 256;
    using Text = FixedString<kTextCapacity>;

    // How many particles the emitter emits, and when.
    class EmitParams : public Archivable, public ReflectionAdaptor
    {
    public:
        // "activeEmitTime", "startDelay", "duration", "maxParticleCount", "rate0", "rate1",
        // "rateBehavior", "rateBehaviorTime0", "rateBehaviorTime1", "fadeInTime": the rate
        // behaviour stands after the secondary rate in the file.
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;
        // Group "Emit".
        void AddValues(ReflectionValueList& list) override;

        ParticleEmitterActiveEmitTime activeEmitTime = ParticleEmitterActiveEmitTime::PreCleanUp;
        // Seconds after the node's start before emission begins.
        FloatRange startDelay;
        // Seconds of emission after the start delay.
        FloatLimit duration;
        // Particles the emitter emits in its life.
        FloatLimit maxParticleCount;
        ParticleEmitterRateBehavior rateBehavior = ParticleEmitterRateBehavior::Random;
        // Particles per second; metres between particles for DistanceNotTime.
        FloatRange rate0;
        // The secondary rate of SquareWave.
        FloatRange rate1;
        // Seconds: the re-draw period, the ramp time or the first square-wave phase.
        FloatRange rateBehaviorTime0;
        // Seconds: the square wave's secondary phase.
        FloatRange rateBehaviorTime1;
        // Seconds over which the alpha of new particles rises from 0 to 1.
        float fadeInTime = 0.0f;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // What each particle is and how it is drawn.
    class ParticleParams : public Archivable
    {
    public:
        // "areAttachedToEmitter" to "renderLayer" in field order, "rotation" as an object.
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        // Particles live in the emitter's space and move with it.
        bool areAttachedToEmitter = false;
        // Life of each particle, seconds.
        FloatLimit duration;
        FloatRange mass;
        Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
        ParticleRotationParams rotation;
        ParticleEmitterParticleType type = ParticleEmitterParticleType::Billboard;
        BillboardAxisConstraints axisConstraints = BillboardAxisConstraints::None;
        // Radians, and radians per second.
        FloatRange billboardRotation;
        FloatRange billboardRotationSpeed;
        BillboardAnchor anchor = BillboardAnchor::Center;
        FloatRange width;
        // A drawn height of 0 or less is replaced by the drawn width.
        FloatRange height;
        // Decal particles ask the effect's hook for their size.
        bool shouldOverrideDecalDimensions = false;
        Text textureName0;
        Text textureName1;
        // Drawn in place of textureName0 when both are given.
        Text textureAnimationName;
        // Frames per second.
        FloatRange textureAnimationFps;
        ParticleEmitterTextureAnimationFirstFrame textureAnimationFirstFrame =
            ParticleEmitterTextureAnimationFirstFrame::First;
        ParticleEmitterTextureAnimationNextFrame textureAnimationNextFrame =
            ParticleEmitterTextureAnimationNextFrame::SequentialLoop;
        float trailTextureStretchLength = 1.0f;
        // Billboard, Beam and Trail particles.
        ShaderId shaderIdForBillboard = ShaderId::Billboard_Normal;
        ShaderId shaderIdForDecal = ShaderId::Decal_Normal;
        ShaderId shaderIdForMesh = ShaderId::Mesh_Static;
        // The mesh resource of Mesh particles, by name (at most 128 characters).
        BufferedMeshResourceId meshName;
        // Uniform scale of mesh particles.
        FloatRange meshScale = FloatRange(1.0f, 1.0f);
        // Orders the renderer's buckets.
        int32_t renderLayer = 0;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "id", "name", "type", the fields of the shape of that type, "minDetail", the objects "emit"
    // and "particle". A type that names no shape is reported ("false") and reads no shape fields.
    // A meta archive also gets both texture names as texture references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Groups "ParticleEmitter", the shape's, "Emit", "Particle" and the one of the particle type.
    void AddValues(ReflectionValueList& list) override;
    // "<type> Emitter [<name>]".
    Text ToString() const;
    const char* ToString(char* out) override;

    // The shape of type; null for a type that names none.
    ParticleEmitterImpl* GetShape();
    const ParticleEmitterImpl* GetShape() const;

    // Makes renderInfo: the shader of the particle type, the billboard layout, the textures (not
    // for Mesh particles), the texture animation and the mesh instance of Mesh particles. path names the effect file in
    // reports. A render system that does not exist leaves its fields empty.
    void SetupRenderInfo(const char* path);
    // Gives everything back; the definition can be set up again.
    void ReleaseRenderInfo();
    // Has the textures, the texture animation's texture and the mesh's resource loaded now.
    void PreloadResources();

    int32_t id = -1;
    Text name;
    // Editor switch, not archived: while false the emitter neither emits nor is drawn.
    bool Visible = true;
    ParticleEmitterType type = ParticleEmitterType::Invalid;
    // The emitter emits only while this is below the detail setting.
    ParticleEmitterDetail minDetail = ParticleEmitterDetail::Invalid;
    PointEmitterImpl point;
    RingEmitterImpl ring;
    PlaneEmitterImpl plane;
    SphereEmitterImpl sphere;
    EmitParams emit;
    ParticleParams particle;
    // Not archived.
    ParticleRenderInfo renderInfo;

private:
    template <typename Io>
    void Visit(Io& io);
};
