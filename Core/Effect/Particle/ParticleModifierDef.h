// One modifier of a particle effect definition: its kind (one record of each, only the one of its
// type archived and used), when it acts relative to the effect's clean-up and its own start delay
// and duration, and which particles it changes by their age. Known to the definition's
// attachments by its id, unique within the definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/AlphaModifierImpl.h"
#include "Core/Effect/Particle/ColorModifierImpl.h"
#include "Core/Effect/Particle/DragModifierImpl.h"
#include "Core/Effect/Particle/OscillateModifierImpl.h"
#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/PushModifierImpl.h"
#include "Core/Effect/Particle/RotateModifierImpl.h"
#include "Core/Effect/Particle/SizeModifierImpl.h"
#include "Core/Math/FloatLimit.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ParticleModifierDef : public Archivable, public ReflectionAdaptor
{
public:
    static constexpr int32_t kTextCapacity = 256;

    // "id", "name", "activeModifyTime", "type", the fields of the kind of that type, "startDelay",
    // "duration", "maxParticleCount", "modifyParticleTimeContext", "modifyParticleTimeAnchor",
    // "modifyParticleTime", "modifyParticleRepeatDelayTime". A type that names no kind is reported
    // ("false") and reads no kind fields.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "ParticleModifier", then the kind's group.
    void AddValues(ReflectionValueList& list) override;
    // "<type> Modifier [<name>]".
    FixedString<kTextCapacity> ToString() const;
    const char* ToString(char* out) override;

    // The kind record of type; null for a type that names none.
    const ParticleModifierImpl* GetImpl() const;
    ParticleModifierImpl* GetImpl();

    int32_t id = -1;
    FixedString<kTextCapacity> name;
    // Relation to the effect's clean-up.
    ParticleModifierActiveModifyTime activeModifyTime = ParticleModifierActiveModifyTime::PreCleanUp;
    ParticleModifierType type = ParticleModifierType::Invalid;
    AlphaModifierImpl alpha;
    ColorModifierImpl color;
    DragModifierImpl drag;
    PushModifierImpl push;
    SizeModifierImpl size;
    RotateModifierImpl rotate;
    OscillateModifierImpl oscillate;
    // Seconds of effect time before the modifier acts.
    FloatRange startDelay;
    // Seconds of effect time, from 0, during which it acts.
    FloatLimit duration;
    // It acts only while the emitter has emitted fewer particles than this.
    FloatLimit maxParticleCount;
    // Which particles the modifier acts on, by their age.
    ParticleModifierTimeContext modifyParticleTimeContext = ParticleModifierTimeContext::Always;
    // Whether window times count from a particle's birth or back from the end of its life.
    ParticleModifierTimeAnchor modifyParticleTimeAnchor = ParticleModifierTimeAnchor::Begin;
    // The window time, seconds of particle age.
    FloatRange modifyParticleTime;
    // The pause between repeated windows, seconds.
    FloatRange modifyParticleRepeatDelayTime;

private:
    template <typename Io>
    void Visit(Io& io);
};
