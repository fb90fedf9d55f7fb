/*
 * Runs one emitter of a particle effect: it draws its random settings at birth, then on each
 * update creates particles, ages them, applies modifiers, moves them and steps their texture
 * frames. Update drives these stages in a fixed order and returns false once nothing is left to
 * emit and no particle lives. The emission rate and count limit pass through a quality reduction
 * whenever they are drawn anew. Particles and modifiers come from the system's pools and must go
 * back through Release before destruction. SaveState and RestoreState carry the running values,
 * particles included, from one emitter to another.
 */
#include "Core/Effect/Particle/ParticleEmitter.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectHook.h"
#include "Core/Effect/EffectSettings.h"
#include "Core/Effect/Particle/Particle.h"
#include "Core/Effect/Particle/ParticleEffect.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleEmitterDef.h"
#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Effect/Particle/ParticleEmitterNodeRecord.h"
#include "Core/Effect/Particle/ParticleEmitterState.h"
#include "Core/Effect/Particle/ParticleModifier.h"
#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Effect/Particle/ParticleNodeDef.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
bool IsPostCleanUp(const ParticleEmitterDef& def)
{
    return def.emit.activeEmitTime == ParticleEmitterActiveEmitTime::PostCleanUp;
}

// An effect without a hook never cleans up, so a PostCleanUp emitter in it keeps waiting with its
// gate closed.
bool IsCleaningUp(const ParticleEffect& effect)
{
    return effect.hook != nullptr && effect.hook->IsCleaningUp();
}

float GetCleanUpTimeElapsed(const ParticleEffect& effect)
{
    // The 0 for a missing hook is only a filler: both callers read this value only while
    // IsCleaningUp is true, which needs a hook.
    return effect.hook != nullptr ? effect.hook->GetCleanUpTimeElapsed() : 0.0f;
}

ParticleEmitterQuality CurrentQuality()
{
    return static_cast<ParticleEmitterQuality>(EffectSettings::Get().particleEmitterQuality.GetValue());
}

// Null also stands for an animation with no frames, so callers that test the pointer can divide by
// the frame count and index frames without a check of their own.
TextureAnimation* AnimationWithFrames(const ParticleEmitterDef& def)
{
    TextureAnimation* animation = def.renderInfo.textureAnimation;
    return animation != nullptr && animation->GetFrameCount() >= 1 ? animation : nullptr;
}
}

// The order of the steps matters: DrawLimits and InitEmitRate give the raw limit and rate that
// ApplyQuality at the end reduces in place. Every draw shares one stream, so moving a draw also
// changes the values of those after it.
ParticleEmitter::ParticleEmitter(ParticleEffectSystem& system_, ParticleEffect& effect_,
                                 const ParticleEmitterNodeRecord& record_)
    : system(&system_)
    , effect(&effect_)
    , record(&record_)
    , def(record_.emitter)
    , shape(record_.emitter->GetShape())
    , particles(&system_.GetParticleListNodeFactory())
    , modifiers(&system_.GetModifierListNodeFactory())
    , lastParticleEmitterQuality(CurrentQuality())
{
    ASSERT(shape != NULL);
    for (const ParticleModifierDef* modifierDef : record->modifiers)
    {
        ParticleModifier* modifier = system->AllocateModifier();
        // A full pool costs the emitter this modifier, not its life. The list then holds fewer
        // entries than the record, and the later ones move up a place.
        if (modifier == nullptr)
            continue;
        modifier->effect = effect;
        modifier->Init(*modifierDef, Stream());
        modifiers.PushBack(modifier);
    }
    RandomStream& stream = Stream();
    emitStartDelay = record->startDelay + def->emit.startDelay.Random(stream);
    DrawLimits();
    emitRateBehaviorTime0 = def->emit.rateBehaviorTime0.Random(stream);
    // Both times are kept as points on the emitter's own clock, not as lengths: draws of 2 and 3
    // give 2 and 5. That keeps time0 <= time1, which the SquareWave case asserts, as long as the
    // second draw is not negative.
    emitRateBehaviorTime1 = emitRateBehaviorTime0 + def->emit.rateBehaviorTime1.Random(stream);
    InitEmitRate();
    // With a fade-in the emitter starts fully transparent and FadeIn raises the alpha; without one
    // FadeIn leaves this 1 alone.
    emitAlpha = def->emit.fadeInTime > 0.0f ? 0.0f : 1.0f;
    particleTextureAnimationFps = def->particle.textureAnimationFps.Random(stream);
    ApplyQuality();
}

// Nothing is handed back here. Release must have emptied the particle list, and the emitter must
// no longer be filed in a renderer bucket.
ParticleEmitter::~ParticleEmitter()
{
    ASSERT(particles.Count() == 0);
    ASSERT(rendererBucketType == ParticleEmitterParticleType::Invalid);
}

// The lists hold bare pointers, so each object goes back to its pool before its list is cleared;
// clearing alone would lose the pool slots. A second call finds both lists empty and does nothing.
void ParticleEmitter::Release()
{
    for (ParticleModifier* modifier : modifiers)
        system->ReleaseModifier(modifier);
    modifiers.Clear();
    for (Particle* particle : particles)
        system->ReleaseParticle(particle);
    particles.Clear();
}

RandomStream& ParticleEmitter::Stream() const
{
    return system->GetRandomStream();
}

void ParticleEmitter::DrawLimits()
{
    RandomStream& stream = Stream();
    // The 0 for an infinite duration or count is not a limit of zero. Readers test isInfinite
    // first and must go on doing so.
    emitDurationLimit = def->emit.duration.isInfinite ? 0.0f : def->emit.duration.limit.Random(stream);
    emitMaxParticleCountLimit =
        def->emit.maxParticleCount.isInfinite ? 0.0f : def->emit.maxParticleCount.limit.Random(stream);
}

// Turns any rate into one that EmitParticles accepts: NaN and infinity become 0, and so do
// negative rates. The error is reported once per emitter, since a bad definition would otherwise
// report on every update.
float ParticleEmitter::SanitizeRate(float rate)
{
    if (!std::isfinite(rate))
    {
        if (!isRateReported)
            REPORT_ERROR("%s has a particle rate that is not finite; it emits nothing.", def->ToString().GetBuffer());
        isRateReported = true;
        return 0.0f;
    }
    return std::max(rate, 0.0f);
}

// Sets the rate the behavior starts from: a ramp begins at its own end of the range, a random or
// square wave rate at a draw. For DistanceNotTime the number is a distance between particles, not
// a count per second.
void ParticleEmitter::InitEmitRate()
{
    const FloatRange& rate0 = def->emit.rate0;
    switch (def->emit.rateBehavior)
    {
    case ParticleEmitterRateBehavior::Random:
    case ParticleEmitterRateBehavior::SquareWave:
        emitRate = rate0.Random(Stream());
        break;
    case ParticleEmitterRateBehavior::Increase:
    case ParticleEmitterRateBehavior::DistanceNotTime:
        emitRate = rate0.min;
        break;
    case ParticleEmitterRateBehavior::Decrease:
        emitRate = rate0.max;
        break;
    default:
        break;
    }
    emitRate = SanitizeRate(emitRate);
}

void ParticleEmitter::ApplyQuality()
{
    const EffectSettings& settings = EffectSettings::Get();
    ApplyQuality(CurrentQuality(), settings.particleEmitterRateMinimum.GetValue(),
                 settings.particleEmitterMaxParticleCountMinimum.GetValue(), def->emit.maxParticleCount.isInfinite,
                 emitRate, emitMaxParticleCountLimit);
}

// Reduces the count limit first, then the rate by the same proportion, so a finite emitter still
// spreads its particles over about the same time. At Medium (0.5) with a limit of 100 and a count
// minimum of 20, the limit becomes 50 and a rate of 40 becomes 20. With a minimum of 80 the limit
// stops at 80, the factor is 0.8 and the rate becomes 32.
void ParticleEmitter::ApplyQuality(ParticleEmitterQuality quality, int32_t rateMinimum, int32_t countMinimum,
                                   bool isCountInfinite, float& rate, float& countLimit)
{
    float q = 0.0f;
    switch (quality)
    {
    case ParticleEmitterQuality::Low:
        q = 0.25f;
        break;
    case ParticleEmitterQuality::Medium:
        q = 0.5f;
        break;
    case ParticleEmitterQuality::High:
    case ParticleEmitterQuality::Ultra:
        q = 0.75f;
        break;
    default:
        ASSERT(false);
        break;
    }
    float factor = q;
    if (!isCountInfinite)
    {
        const float limit = countLimit;
        const float minimum = static_cast<float>(countMinimum);
        factor = 1.0f;
        // A limit already at or below the minimum stays as it is, and the factor of 1 then spares
        // the rate too. The test also keeps the division below from a zero limit when the minimum
        // is 0 or more.
        if (minimum < limit)
        {
            countLimit = std::max(std::ceil(q * limit), minimum);
            factor = countLimit / limit;
        }
    }
    const float minimumRate = static_cast<float>(rateMinimum);
    // A rate at or below the minimum is left alone, never raised to it, so an emitter at rate 0
    // stays silent.
    if (minimumRate < rate)
        rate = std::max(rate * factor, minimumRate);
}

// Takes the time since the start delay (e) and the part of the step that falls after it (s). A
// rate that comes out unchanged keeps its earlier reduction and is not reduced again.
void ParticleEmitter::UpdateEmitRate(float e, float s)
{
    const float before = emitRate;
    const FloatRange& rate0 = def->emit.rate0;
    switch (def->emit.rateBehavior)
    {
    case ParticleEmitterRateBehavior::Random:
    case ParticleEmitterRateBehavior::DistanceNotTime:
        // Counts whole periods: with a time of 2 the first redraw comes at e = 2, the second at 4.
        // One call makes at most one redraw, so after a long step the following calls catch up. A
        // time of 0 keeps the first rate for good.
        if (emitRateBehaviorTime0 > 0.0f && static_cast<float>(emitRateBehaviorCount + 1) * emitRateBehaviorTime0 <= e)
        {
            emitRate = rate0.Random(Stream());
            ++emitRateBehaviorCount;
        }
        break;
    case ParticleEmitterRateBehavior::Increase:
        // A ramp time of 0 would divide by zero, so such a rate stays at its start. Otherwise a
        // range of 0 to 10 over 5 seconds adds 2 per second, before the quality reduction.
        if (emitRateBehaviorTime0 > 0.0f)
            emitRate = std::min(emitRate + (rate0.max - rate0.min) / emitRateBehaviorTime0 * s, rate0.max);
        break;
    case ParticleEmitterRateBehavior::Decrease:
        if (emitRateBehaviorTime0 > 0.0f)
            emitRate = std::max(emitRate - (rate0.max - rate0.min) / emitRateBehaviorTime0 * s, rate0.min);
        break;
    case ParticleEmitterRateBehavior::SquareWave:
        ASSERT(emitRateBehaviorTime0 <= emitRateBehaviorTime1);
        // The end of the cycle is tested first, because a time past it is also past time0 and
        // would match the rate1 branch. With draws of 2 and 3, rate0 holds up to 2, rate1 up to 5,
        // and the next cycle is timed from the moment this branch runs, so a late step shifts it.
        if (e > emitRateBehaviorTime1)
        {
            RandomStream& stream = Stream();
            emitRate = rate0.Random(stream);
            emitRateBehaviorTime0 = e + def->emit.rateBehaviorTime0.Random(stream);
            emitRateBehaviorTime1 = emitRateBehaviorTime0 + def->emit.rateBehaviorTime1.Random(stream);
        }
        else if (e > emitRateBehaviorTime0)
        {
            emitRate = def->emit.rate1.Random(Stream());
        }
        break;
    default:
        break;
    }
    emitRate = SanitizeRate(emitRate);
    // The reduction applies to every new rate, the small steps of a ramp included.
    if (emitRate != before)
    {
        // The limit is drawn afresh because ApplyQuality scales it in place. Reusing the reduced
        // one would shrink it at each rate change, from 100 to 50 to 25 at Medium.
        emitMaxParticleCountLimit =
            def->emit.maxParticleCount.isInfinite ? 0.0f : def->emit.maxParticleCount.limit.Random(Stream());
        ApplyQuality();
    }
}

// Tells EmitParticles whether a rate of 0 is only a passing state, as at the start of a ramp from
// 0 or in the silent half of a square wave, or the end of the emitter.
bool ParticleEmitter::IsRateStillChanging() const
{
    const FloatRange& rate0 = def->emit.rate0;
    switch (def->emit.rateBehavior)
    {
    case ParticleEmitterRateBehavior::Random:
    case ParticleEmitterRateBehavior::DistanceNotTime:
        return emitRateBehaviorTime0 > 0.0f;
    case ParticleEmitterRateBehavior::Increase:
        return emitRateBehaviorTime0 > 0.0f && emitRate < rate0.max;
    case ParticleEmitterRateBehavior::Decrease:
        return emitRateBehaviorTime0 > 0.0f && emitRate > rate0.min;
    case ParticleEmitterRateBehavior::SquareWave:
        return true;
    default:
        return false;
    }
}

// The alpha reaches a particle only in FillParticle, so particles already alive keep the one they
// were born with. With a fade-in of 2 seconds, those born at e = 0.5 get 0.25.
void ParticleEmitter::FadeIn(float e)
{
    if (def->emit.fadeInTime > 0.0f)
        emitAlpha = std::min(e / def->emit.fadeInTime, 1.0f);
}

// Emits this step's particles and returns whether the emitter has more to give later. False does
// not cancel the present step: its last particles are still created below.
bool ParticleEmitter::EmitParticles(const Basis& basis, float s)
{
    ASSERT(emitRate >= 0);
    bool keep = true;
    float n = s * emitRate;
    const bool isCountFinite = !def->emit.maxParticleCount.isInfinite;
    // With a limit of 10, a total of 8.5 and n = 1, the sum 9 + 1 reaches the limit and this is
    // the last step. The clamp below leaves n at 1, the total becomes 9.5 and the tenth particle,
    // index 9, is created.
    if ((isCountFinite && emitMaxParticleCountLimit <= std::ceil(totalEmittedParticleCount) + n) ||
        (emitRate <= 0.0f && !IsRateStillChanging()))
        keep = false;
    if (isCountFinite)
        n = std::min(n, emitMaxParticleCountLimit - totalEmittedParticleCount);
    if (n <= 0.0f)
        return keep;

    if (def->emit.rateBehavior == ParticleEmitterRateBehavior::DistanceNotTime)
    {
        // The first particle needs no movement; later ones need the emitter to be further than
        // emitRate from the last emission. One step gives at most one particle: at a spacing of 2,
        // a jump of 10 still emits one.
        if (totalEmittedParticleCount == 0.0f || Vector3::Distance(lastEmitPosition, basis.position) > emitRate)
        {
            totalEmittedParticleCount += 1.0f;
            EmitParticle(basis, static_cast<int32_t>(std::ceil(totalEmittedParticleCount)));
        }
        return keep;
    }

    // Counted in doubles: a huge rate must neither overflow an index nor loop for ever. Once the
    // pool refuses, the rest of the step's particles are missed at once.
    const double first = std::ceil(static_cast<double>(totalEmittedParticleCount));
    // The total keeps its fraction between steps, and a particle is due whenever its ceiling
    // rises. At 0.4 per step the ceiling goes from 0 to 1 at once (index 0), stays at 1 for 0.8,
    // then reaches 2 at 1.2 (index 1). Refused particles stay in the total, so they use up the
    // count limit.
    totalEmittedParticleCount += n;
    const double end = std::ceil(static_cast<double>(totalEmittedParticleCount));
    constexpr double kMaxIndex = static_cast<double>(std::numeric_limits<int32_t>::max());
    for (double index = first; index < end; index += 1.0)
    {
        if (!EmitParticle(basis, static_cast<int32_t>(std::min(index, kMaxIndex))))
        {
            // The refused particle itself is left out: with an end of 10 and a refusal at index 5,
            // the indexes 6 to 9 make 4.
            system->CountMissedParticles(end - index - 1.0);
            break;
        }
    }
    return keep;
}

bool ParticleEmitter::EmitParticle(const Basis& basis, int32_t index)
{
    // Set before the allocation, so the position is known even when the pool refuses the very
    // first particle.
    if (index == 0)
        lastEmitPosition = basis.position;
    Particle* particle =
        system->AllocateParticle(def->particle.type == ParticleEmitterParticleType::Decal, DecalContext());
    if (particle == nullptr)
        return false;
    FillParticle(*particle, basis, index);
    particles.PushBack(particle);
    lastEmitPosition = basis.position;
    return true;
}

// Writes the state of a new particle in a fixed order: the plain draws, then the shape, then the
// rotation. The rotation comes last because it may build on the one the shape left in the state.
void ParticleEmitter::FillParticle(Particle& particle, const Basis& basis, int32_t index)
{
    RandomStream& stream = Stream();
    const ParticleEmitterDef::ParticleParams& params = def->particle;
    ParticleState& state = particle.state;
    // Here too 0 means no limit: RemoveDeadParticles ignores the duration when the definition's is
    // infinite.
    state.duration = params.duration.isInfinite ? 0.0f : params.duration.limit.Random(stream);
    state.mass = params.mass.Random(stream);
    state.color = params.color;
    state.color.a *= emitAlpha;
    switch (params.type)
    {
    case ParticleEmitterParticleType::Billboard:
    case ParticleEmitterParticleType::Decal:
    case ParticleEmitterParticleType::Beam:
    case ParticleEmitterParticleType::Trail:
        state.width = params.width.Random(stream);
        state.height = params.height.Random(stream);
        // A height of 0 or less asks for a square. It is settled before the hook is consulted, so
        // the hook is handed both dimensions.
        if (state.height <= 0.0f)
            state.height = state.width;
        if (params.type == ParticleEmitterParticleType::Decal && params.shouldOverrideDecalDimensions &&
            effect->hook != nullptr)
            effect->hook->OverrideParticleSize(state.width, state.height);
        state.billboardRotation = params.billboardRotation.Random(stream);
        state.billboardRotationSpeed = params.billboardRotationSpeed.Random(stream);
        ChooseFirstFrame(particle);
        break;
    case ParticleEmitterParticleType::Mesh:
        state.meshScale = params.meshScale.Random(stream);
        break;
    default:
        ASSERT(false);
        break;
    }

    if (shape != nullptr)
    {
        ParticleEmitContext context;
        context.randomStream = &stream;
        context.basis = basis;
        context.emissionIndex = index;
        shape->Emit(state, context);
    }

    const ParticleRotationParams& rotation = params.rotation;
    const float yaw = static_cast<float>(rotation.yaw.Random(stream) * kEmitterDegreesToRadians);
    const float pitch = static_cast<float>(rotation.pitch.Random(stream) * kEmitterDegreesToRadians);
    const float roll = static_cast<float>(rotation.roll.Random(stream) * kEmitterDegreesToRadians);
    Matrix33 turn;
    turn.SetEulerAngles(yaw, pitch, roll);
    // The yaw, pitch and roll turn the particle relative to either its own rotation after the
    // shape ran or the emitter's basis. In the second case a rotation set by the shape is
    // discarded.
    const Matrix33& frame =
        rotation.source == ParticleEmitterRotationSource::Particle ? state.rotation : basis.rotation;
    state.rotation = turn * frame;
}

void ParticleEmitter::ChooseFirstFrame(Particle& particle)
{
    TextureAnimation* animation = AnimationWithFrames(*def);
    if (animation == nullptr)
        return;
    const int32_t frameCount = animation->GetFrameCount();
    int32_t frame = 0;
    switch (def->particle.textureAnimationFirstFrame)
    {
    case ParticleEmitterTextureAnimationFirstFrame::First:
        break;
    case ParticleEmitterTextureAnimationFirstFrame::Sequential:
        // With 3 frames successive particles start at 0, 1, 2, 0. The remainder is taken on
        // reading as well, since a restored counter may come from an animation that had more
        // frames.
        frame = lastParticleTextureAnimationFirstFrame % frameCount;
        lastParticleTextureAnimationFirstFrame = (frame + 1) % frameCount;
        break;
    case ParticleEmitterTextureAnimationFirstFrame::Random:
        frame = frameCount == 1 ? 0 : Stream().IntInRange(0, frameCount - 1);
        break;
    default:
        ASSERT(false);
        break;
    }
    particle.state.textureAnimationFrame = frame;
    particle.state.textureCoords = animation->GetFrame(frame);
}

// Advances the emitter by dt at effect time t and returns whether it is still needed: it can emit
// later, waits for its time, or has live particles. With the gate closed, an emitter that is not
// PostCleanUp lasts only as long as its particles.
bool ParticleEmitter::Update(float t, float dt, bool visible, int32_t detail)
{
    const ParticleEmitterQuality quality = CurrentQuality();
    // A new quality setting starts over from raw values, since the reduced ones can't be scaled
    // back. A ramp returns to its first rate, while the emitted total and the living particles
    // stay.
    if (quality != lastParticleEmitterQuality)
    {
        lastParticleEmitterQuality = quality;
        emitMaxParticleCountLimit =
            def->emit.maxParticleCount.isInfinite ? 0.0f : def->emit.maxParticleCount.limit.Random(Stream());
        InitEmitRate();
        ApplyQuality();
    }
    isVisible = def->Visible && visible;

    const bool cleaning = IsCleaningUp(*effect);
    const bool isPostCleanUp = IsPostCleanUp(*def);
    // A PostCleanUp emitter changes clocks when the clean-up begins, so its start delay, fade and
    // duration count from that moment and not from the effect's start.
    const float emitterTime = isPostCleanUp && cleaning ? GetCleanUpTimeElapsed(*effect) : t;
    // An emitter that never started is dropped when the clean-up begins.
    if (cleaning && !isPostCleanUp && emitterTime < emitStartDelay)
        return false;
    if (emitterTime < emitStartDelay)
        return true;

    const Basis basis = GetEmitBasis();
    const float e = std::max(emitterTime - emitStartDelay, 0.0f);
    // The step in which the delay ends counts only in part: with a delay of 1, t = 1.02 and dt =
    // 0.05, just 0.02 is simulated. A full dt would emit particles for time before the start.
    const float s = std::min(dt, e);

    bool emitting = false;
    // The detail must be strictly above the definition's minimum; an equal one keeps the gate
    // closed. A closed gate stops new particles only: those alive still age and move below.
    const bool isGateOpen =
        def->Visible && static_cast<int32_t>(def->minDetail) < detail && (isPostCleanUp ? cleaning : !cleaning);
    if (isGateOpen)
    {
        UpdateEmitRate(e, s);
        FadeIn(e);
        const bool hasRunOut = !def->emit.duration.isInfinite && e >= emitDurationLimit;
        if (!hasRunOut)
            emitting = EmitParticles(basis, s);
    }
    // A PostCleanUp emitter waits for the clean-up.
    if (!emitting)
        emitting = isPostCleanUp && !cleaning;

    // New particles are in the list by now and live through this same step. The dead leave first,
    // so no modifier sees them, and the modifiers run before the physics, which uses up and clears
    // the acceleration.
    RemoveDeadParticles(s);
    ModifyParticles(basis, t, s);
    UpdateParticlePhysics(s);
    UpdateParticleTextureAnimations(s);
    return emitting || particles.Count() > 0;
}

void ParticleEmitter::RemoveDeadParticles(float s)
{
    ProfilerScope scope("RemoveDeadParticles");
    const bool isLifeFinite = !def->particle.duration.isInfinite;
    for (auto it = particles.Begin(); it != particles.End();)
    {
        Particle* particle = *it;
        ParticleState& state = particle->state;
        state.timeElapsed += s;
        // A particle marked dead later in the update stays listed until the next one passes here.
        // The duration is inclusive: a particle of 2 seconds goes when its elapsed time reaches 2.
        if (state.isDead || (isLifeFinite && state.duration <= state.timeElapsed))
        {
            system->ReleaseParticle(particle);
            it = particles.Erase(it);
        }
        else
            ++it;
    }
}

// Runs each modifier over all particles before the next one starts, so a later modifier works on
// what the earlier ones left in the state.
void ParticleEmitter::ModifyParticles(const Basis& basis, float t, float s)
{
    const bool cleaning = IsCleaningUp(*effect);
    RandomStream& stream = Stream();
    for (ParticleModifier* modifier : modifiers)
    {
        if (modifier->impl == nullptr)
            continue;
        const ParticleModifierDef& modifierDef = *modifier->def;
        const bool isPostCleanUp = modifierDef.activeModifyTime == ParticleModifierActiveModifyTime::PostCleanUp;
        bool isActive = true;
        if (modifierDef.activeModifyTime == ParticleModifierActiveModifyTime::PreCleanUp)
            isActive = !cleaning;
        else if (isPostCleanUp)
            isActive = cleaning;
        // The start delay is measured on the effect's clock, or the clean-up's for PostCleanUp,
        // and not from the emitter's own start. With a delay of 2 and a duration limit of 5 the
        // modifier acts from 2 until just before 5, which is 3 seconds.
        const float modifierTime = isPostCleanUp && cleaning ? GetCleanUpTimeElapsed(*effect) : t;
        // The duration counts from time 0, not from the start delay.
        const bool acts = isActive && modifier->startDelay <= modifierTime &&
                          (modifierDef.duration.isInfinite || modifierTime < modifier->durationLimit) &&
                          (modifierDef.maxParticleCount.isInfinite ||
                           std::ceil(totalEmittedParticleCount) < modifier->maxParticleCountLimit);
        if (!acts)
            continue;
        for (Particle* particle : particles)
        {
            float windowStart = 0.0f;
            // IsInWindow decides for each particle separately and supplies the windowStart passed
            // on to Apply. The time argument can't be negative, as a modifier before its start
            // delay was skipped above.
            if (modifier->IsInWindow(particle->state, windowStart))
                modifier->impl->Apply(particle->state, stream, basis, modifier->data, s,
                                      modifierTime - modifier->startDelay, windowStart);
        }
    }
}

void ParticleEmitter::UpdateParticlePhysics(float s)
{
    ProfilerScope scope("UpdateParticlePhysics");
    if (def->particle.rotation.behavior == ParticleEmitterRotationBehavior::RotateToParticleDirection)
    {
        ProfilerScope rotate("Rotate");
        for (Particle* particle : particles)
        {
            ParticleState& state = particle->state;
            // The square of a speed of 0.1. A slower particle keeps its last rotation, because a
            // velocity near zero gives no usable forward direction.
            if (state.velocity.LengthSquared() > 0.01f)
            {
                // The particle's present Y axis serves as the up hint, so it turns from where it
                // is instead of snapping to a fixed up. The velocity is the one before this step's
                // acceleration.
                const Vector3 up = state.rotation.GetRow(1);
                state.rotation.SetFromForwardAndUp(state.velocity, up);
            }
        }
    }
    ProfilerScope forces("Apply Forces");
    for (Particle* particle : particles)
    {
        ParticleState& state = particle->state;
        // The velocity is updated first and the position uses the new one: from rest, an
        // acceleration of 10 over 0.1 seconds gives a velocity of 1 and a move of 0.1.
        state.velocity += state.acceleration * s;
        state.position += state.velocity * s;
        // Acceleration lasts one step. A lasting force must be put back before each physics pass,
        // or it stops acting.
        state.acceleration = Vector3();
        state.billboardRotation += state.billboardRotationSpeed * s;
    }
}

void ParticleEmitter::UpdateParticleTextureAnimations(float s)
{
    ProfilerScope scope("UpdateParticleTextureAnimations");
    TextureAnimation* animation = AnimationWithFrames(*def);
    if (animation == nullptr || particleTextureAnimationFps <= 0.0f)
        return;
    // One frame clock serves the whole emitter, so its particles change frame together, whatever
    // their age. At 10 frames a second and steps of 0.06 it reads 0.6, then 1.2: a frame passes
    // and 0.2 carries over. An update moves at most one frame.
    lastParticleTextureAnimationNextFramePerc += particleTextureAnimationFps * s;
    if (lastParticleTextureAnimationNextFramePerc <= 1.0f)
        return;
    lastParticleTextureAnimationNextFramePerc -= 1.0f;
    const int32_t count = animation->GetFrameCount();
    RandomStream& stream = Stream();
    for (Particle* particle : particles)
    {
        int32_t& frame = particle->state.textureAnimationFrame;
        switch (def->particle.textureAnimationNextFrame)
        {
        case ParticleEmitterTextureAnimationNextFrame::SequentialLoop:
            frame = (frame + 1) % count;
            break;
        case ParticleEmitterTextureAnimationNextFrame::SequentialNoLoop:
            frame = std::min(frame + 1, count - 1);
            break;
        case ParticleEmitterTextureAnimationNextFrame::Random:
            frame = count == 1 ? 0 : stream.IntInRange(0, count - 1);
            break;
        case ParticleEmitterTextureAnimationNextFrame::PingPongLoop:
            // The direction is the emitter's: once one particle turns, the rest follow it.
            if (!isPartialTextureAnimationInverted)
            {
                // Three frames run 0, 1, 2, 1, 0, 1: at either end the frame goes straight to the
                // neighbor, so the end frame isn't shown twice. The clamps keep a single-frame
                // animation at 0.
                ++frame;
                if (frame >= count)
                {
                    frame = std::max(count - 2, 0);
                    isPartialTextureAnimationInverted = true;
                }
            }
            else
            {
                --frame;
                if (frame < 0)
                {
                    frame = std::min(count - 1, 1);
                    isPartialTextureAnimationInverted = false;
                }
            }
            break;
        default:
            ASSERT(false);
            break;
        }
        particle->state.textureCoords = animation->GetFrame(frame);
    }
}

Basis ParticleEmitter::GetEmitBasis() const
{
    // Attached particles are simulated around the origin in the emitter's own space. The others
    // are born at the world position and don't follow the emitter afterwards.
    return def->particle.areAttachedToEmitter ? Basis() : GetWorldBasis();
}

Basis ParticleEmitter::GetWorldBasis() const
{
    const ParticleNodeDef& node = *record->node;
    const Basis owner = effect->GetBasis();
    // Only a node that names a mesh point asks for one: a hook without points reports the question.
    const Basis meshPoint =
        node.meshPointId != MeshPointId::Invalid ? effect->GetMeshPointBasis(node.meshPointId) : owner;
    return node.GetWorldBasis(node.GetAnchorBasis(owner, meshPoint), effect->timeElapsed);
}

// Without a hook the scale is 1, which still passes through the node's clamp.
float ParticleEmitter::GetRenderScale() const
{
    return record->node->ClampRenderScale(effect->hook != nullptr ? effect->hook->GetRenderScale() : 1.0f);
}

// Appends to the state's lists without clearing them, so the state must come in with empty ones.
// The rate and count limit are stored as already reduced by quality.
void ParticleEmitter::SaveState(ParticleEmitterState& state) const
{
    state.emitStartDelay = emitStartDelay;
    state.emitDurationLimit = emitDurationLimit;
    state.emitMaxParticleCountLimit = emitMaxParticleCountLimit;
    state.emitRate = emitRate;
    state.emitRateBehaviorTime0 = emitRateBehaviorTime0;
    state.emitRateBehaviorTime1 = emitRateBehaviorTime1;
    state.emitRateBehaviorCount = emitRateBehaviorCount;
    state.emitAlpha = emitAlpha;
    state.totalEmittedParticleCount = totalEmittedParticleCount;
    state.lastEmitPosition = lastEmitPosition;
    state.particleTextureAnimationFps = particleTextureAnimationFps;
    state.lastParticleTextureAnimationFirstFrame = lastParticleTextureAnimationFirstFrame;
    state.lastParticleTextureAnimationNextFramePerc = lastParticleTextureAnimationNextFramePerc;
    state.isPartialTextureAnimationInverted = isPartialTextureAnimationInverted;
    state.lastParticleEmitterQuality = static_cast<int32_t>(lastParticleEmitterQuality);
    for (const Particle* particle : particles)
        state.particleStates.PushBack(particle->state);
    for (const ParticleModifier* modifier : modifiers)
    {
        // Modifiers are saved in list order with nothing to identify them; RestoreState pairs them
        // by position alone.
        ParticleModifierState& saved = state.particleModifierStates.PushBack();
        saved.startDelay = modifier->startDelay;
        saved.durationLimit = modifier->durationLimit;
        saved.maxParticleCountLimit = modifier->maxParticleCountLimit;
        saved.modifyParticleTime = modifier->modifyParticleTime;
        saved.modifyParticleRepeatDelayTime = modifier->modifyParticleRepeatDelayTime;
    }
}

// Overwrites what the constructor drew, so it belongs on a new emitter with no particles. The rate
// and limit were reduced before saving and must not pass through ApplyQuality again here.
void ParticleEmitter::RestoreState(const ParticleEmitterState& state)
{
    emitStartDelay = state.emitStartDelay;
    emitDurationLimit = state.emitDurationLimit;
    emitMaxParticleCountLimit = state.emitMaxParticleCountLimit;
    // A saved rate gets the same check as a drawn one, because EmitParticles asserts that it is
    // not negative.
    emitRate = SanitizeRate(state.emitRate);
    emitRateBehaviorTime0 = state.emitRateBehaviorTime0;
    emitRateBehaviorTime1 = state.emitRateBehaviorTime1;
    emitRateBehaviorCount = state.emitRateBehaviorCount;
    emitAlpha = state.emitAlpha;
    totalEmittedParticleCount = state.totalEmittedParticleCount;
    lastEmitPosition = state.lastEmitPosition;
    particleTextureAnimationFps = state.particleTextureAnimationFps;
    // The remainder of a negative number is negative in C++, so an unclamped value could give
    // ChooseFirstFrame a frame below 0.
    lastParticleTextureAnimationFirstFrame = std::max(state.lastParticleTextureAnimationFirstFrame, 0);
    lastParticleTextureAnimationNextFramePerc = state.lastParticleTextureAnimationNextFramePerc;
    isPartialTextureAnimationInverted = state.isPartialTextureAnimationInverted;
    // Restoring the quality of the time of saving lets the next Update notice that the setting has
    // changed since and draw the rate and limit again.
    lastParticleEmitterQuality = static_cast<ParticleEmitterQuality>(state.lastParticleEmitterQuality);
    ASSERT(particles.Count() == 0);
    const bool isDecal = def->particle.type == ParticleEmitterParticleType::Decal;
    for (const ParticleState& saved : state.particleStates)
    {
        Particle* particle = system->AllocateParticle(isDecal, DecalContext());
        // A full pool drops the particle and the rest of the restore goes on; the emitted total
        // isn't corrected for it.
        if (particle == nullptr)
            continue;
        // The whole state is copied in place of a call to FillParticle, so a restored particle
        // makes no random draws and keeps its age.
        particle->state = saved;
        particles.PushBack(particle);
    }
    // A state saved before its definition changed restores the entries both still have.
    auto saved = state.particleModifierStates.Begin();
    for (auto it = modifiers.Begin(); it != modifiers.End() && saved != state.particleModifierStates.End();
         ++it, ++saved)
    {
        ParticleModifier* modifier = *it;
        modifier->startDelay = saved->startDelay;
        modifier->durationLimit = saved->durationLimit;
        modifier->maxParticleCountLimit = saved->maxParticleCountLimit;
        modifier->modifyParticleTime = saved->modifyParticleTime;
        modifier->modifyParticleRepeatDelayTime = saved->modifyParticleRepeatDelayTime;
    }
}

// Gives AllocateParticle the effect definition's name, or null when the effect has no definition.
const char* ParticleEmitter::DecalContext() const
{
    return effect->def != nullptr ? static_cast<const char*>(effect->def->name) : nullptr;
}
