// Particle effect definitions made in code for the effect tests: emitters of a shape on nodes,
// with the emit and particle values a test sets, attached in the order they are added, and the
// definition's text as an ".effect" file holds it.
#pragma once

#include "Core/Effect/EffectDef.h"
#include "Support/ArchiveRoundTrip.h"

#include <cstdint>
#include <string>

namespace EffectDefBuilder
{
// A Point emitter that emits rate particles a second for ever, each living life seconds, on a
// node of its own (the emitter's id), attached.
inline ParticleEmitterDef& AddEmitter(EffectDef& def, float rate, float life = 10.0f)
{
    ParticleEffectDef& particles = def.particleEffectDef;
    const int32_t id = particles.emitters.Count() + 1;
    ParticleEmitterDef& emitter = particles.emitters.PushBack();
    emitter.id = id;
    emitter.name.Format("emitter %d", id);
    emitter.type = ParticleEmitterType::Point;
    emitter.emit.duration.isInfinite = true;
    emitter.emit.maxParticleCount.isInfinite = true;
    emitter.emit.rate0 = FloatRange(rate, rate);
    emitter.particle.duration.limit = FloatRange(life, life);
    emitter.particle.width = FloatRange(1.0f, 1.0f);
    ParticleNodeDef& node = particles.nodes.PushBack();
    node.id = id;
    ParticleAttachment& attachment = particles.emitterNodeAttachments.PushBack();
    attachment.attacherId = id;
    attachment.attacheeId = id;
    return emitter;
}

// A modifier of the type attached to the emitter.
inline ParticleModifierDef& AddModifier(EffectDef& def, int32_t emitterId, ParticleModifierType type)
{
    ParticleEffectDef& particles = def.particleEffectDef;
    ParticleModifierDef& modifier = particles.modifiers.PushBack();
    modifier.id = particles.modifiers.Count();
    modifier.type = type;
    modifier.activeModifyTime = ParticleModifierActiveModifyTime::Always;
    modifier.duration.isInfinite = true;
    modifier.maxParticleCount.isInfinite = true;
    ParticleAttachment& attachment = particles.modifierEmitterAttachments.PushBack();
    attachment.attacherId = modifier.id;
    attachment.attacheeId = emitterId;
    return modifier;
}

// The file's bytes: the text header, the version, the fields.
inline std::string FileText(EffectDef& def)
{
    return "TXT\r\nversionNumber 5\r\n" + RoundTrip::Write(RoundTrip::Form::Text, def);
}
}
