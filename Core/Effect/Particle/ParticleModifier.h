// A running modifier of one running emitter: its definition and the values it
// drew when it was made. This holds the timing rules by which it decides
// whether it acts on a particle of a given age.
#pragma once

#include <cstdint>

class ParticleEffect;
class ParticleModifierDef;
class ParticleModifierImpl;
class ParticleState;
class RandomStream;

class ParticleModifier
{
public:
    static constexpr int32_t kDataCount = 5;

    // Made for def: its kind, the kind's values (InitData), then the draws of startDelay,
    // durationLimit, maxParticleCountLimit (each limit 0, undrawn, when infinite),
    // modifyParticleTime and modifyParticleRepeatDelayTime, all from stream. A type that names no
    // kind is reported ("false") and leaves impl null: such a modifier changes nothing.
    void Init(const ParticleModifierDef& newDef, RandomStream& stream);

    // Whether the particle's age lies in the definition's window (its time context, the drawn
    // window time and repeat delay, the anchor), and where that window began (seconds of age; 0
    // unless the context says otherwise). A context without a name is reported and changes nothing.
    bool IsInWindow(const ParticleState& particle, float& windowStart) const;

    // t (seconds) measured from the particle's birth, or back from the end of its life when the
    // definition anchors its times at the End: the particle's duration - t, rounded to float.
    static float GetAnchoredTime(const ParticleModifier& modifier, const ParticleState& particle, float t);

    // Whether the particle's age lies in one of the modifier's repeating windows: windows of
    // modifyParticleTime seconds, one every modifyParticleTime + modifyParticleRepeatDelayTime
    // seconds from age 0 (both ends included, age 0 itself in none), or shifted by the repeat
    // delay withInitialDelay. windowStart is the start of the period the age lies in (plus the
    // delay), also when the age lies in the gap; an empty period or an age not yet in the first
    // period gives false.
    static bool IsInRepeatWindow(const ParticleModifier& modifier, const ParticleState& particle, bool withInitialDelay,
                                 float& windowStart);

    // Not owned.
    ParticleEffect* effect = nullptr;
    const ParticleModifierDef* def = nullptr;
    // The kind record of the definition's type; not owned.
    const ParticleModifierImpl* impl = nullptr;
    float data[kDataCount] = {};
    // Drawn from the definition when the modifier is made (seconds, and a particle count).
    float startDelay = 0.0f;
    float durationLimit = 0.0f;
    float maxParticleCountLimit = 0.0f;
    float modifyParticleTime = 0.0f;
    float modifyParticleRepeatDelayTime = 0.0f;
};
