/*
 * Chooses and advances a unit's mesh animation as frames are rendered. UpdateForFrame takes the
 * time step, RenderUpdate scales it by the record playback speed, and UpdateAnimations asks one
 * handler after another until one takes the frame. Handlers enter a state with SetState, start
 * sequences with PlaySequence and advance them with UpdateAnimationOnMeshes, which also fires the
 * key frames passed. A look pose is laid over the result last. Ability uses are announced from
 * outside and picked up on a later update. The phase fields belong to the current state, and
 * SetState resets them on a change.
 */
#include "Game/Entity/Unit/UnitAnimator.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Addon/AddonBlendValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAnimationKeyframesPassed.h"
#include "Game/Entity/Unit/UnitAnimationSequence.h"
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"
#include "Game/Entity/Unit/UnitAnimatorDef.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// A look target nearer the middle than this looks straight ahead.
constexpr float kUnitAnimatorLookDeadZone = 0.1f;
// Slow movement blends with the idle below the unit's base speed less this.
constexpr float kUnitAnimatorSlowMoveMargin = 0.01f;

// Indexed by the value of Divisor, so the order here has to follow that enum.
const char* const kUnitAnimatorDivisorNames[] = {"playbackSpeed", "baseMaxSpeedLinear", "stumbleAnimationSpeed"};

// The length at rate 1: 30 frames with a step of 0.04 last 1.2 seconds. A missing animation counts
// as 0.
float DurationOf(const MeshAnimation* animation)
{
    return animation != nullptr ? static_cast<float>(animation->keyFrames.Count()) * animation->frameTimeStep : 0.0f;
}

MeshAnimation* AnimationOf(const UnitAnimationSequence* sequence)
{
    return sequence != nullptr ? sequence->animationId.GetMeshAnimation() : nullptr;
}

// The time a requested animation starts at: its current time when the mesh plays it already and
// keep is asked, else startTime; a negative time is a random one within the animation.
float StartTimeFor(const Mesh& mesh, const MeshAnimation& animation, float startTime, bool keep)
{
    // The primary slot is looked at first, so an animation held in both slots goes on from the
    // primary's time.
    const MeshBlendState& blend = mesh.GetBlendState();
    const MeshAnimationState* playing = blend.primary.animation == &animation     ? &blend.primary
                                        : blend.secondary.animation == &animation ? &blend.secondary
                                                                                  : nullptr;
    if (playing != nullptr && keep)
        return playing->time;
    // A given time is not limited to the duration here; UpdateDeath, for one, can hand in a time
    // beyond the end.
    if (startTime >= 0.0f)
        return startTime;
    const float duration = DurationOf(&animation);
    if (g_randomStream == nullptr || !(duration > 0.0f))
        return 0.0f;
    // The last frame's time is the furthest a random start may go, so it never lands past the end.
    const float time = g_randomStream->NextFloat() * duration;
    return time < duration ? time : 0.0f;
}

// The state an event physics asks its unit to show (an index of the animator's states), and the
// animation type that shows it; Invalid for a state no override shows.
UnitAnimationType OverrideAnimationType(UnitAnimatorState state)
{
    switch (state)
    {
    case UnitAnimatorState::Levitate:
        return UnitAnimationType::Levitate;
    case UnitAnimatorState::Pull:
        return UnitAnimationType::Pull;
    case UnitAnimatorState::Flail:
        return UnitAnimationType::Flail;
    case UnitAnimatorState::CustomEventPhysics0:
        return UnitAnimationType::CustomEventPhysics0;
    default:
        // Invalid makes UpdateEventPhysicsOverride assert and leave the frame to the handlers
        // after it.
        return UnitAnimationType::Invalid;
    }
}
} // namespace

UnitAnimator::UnitAnimator(IUnit& unit_)
    : unit(unit_)
{
}

UnitAnimator::~UnitAnimator()
{
    // The ability use has to be ended before the animator goes. StopAbilityAnimation for the
    // current ability, ForgetAbility and Reset each clear both pointers through ClearAbility.
    ASSERT_AS(ability == nullptr, "ability == NULL");
    ASSERT_AS(abilitySequence == nullptr, "abilitySequence == NULL");
}

const UnitAnimatorDef* UnitAnimator::GetAnimatorDef() const
{
    // Looked up on each call instead of being stored, so another skin takes effect with the next
    // call.
    const ISkinDef* skin = unit.skins.GetCurrentSkinDef();
    return skin != nullptr ? &skin->animator : nullptr;
}

// Without a skin this returns a shared empty group, so callers need no null check: IsEmpty is
// true, a drawn sequence is null, and PlaySequence ignores a null sequence and leaves the current
// animation running.
const UnitAnimationSequenceGroup& UnitAnimator::Group(UnitAnimationType type) const
{
    static const UnitAnimationSequenceGroup kNoGroup;
    const UnitAnimatorDef* def = GetAnimatorDef();
    return def != nullptr ? def->ResolvedGroup(type) : kNoGroup;
}

Mesh* UnitAnimator::GetMesh() const
{
    return unit.mesh.GetMesh();
}

bool UnitAnimator::IsPresented() const
{
    return unit.RenderClock() != nullptr;
}

// Gives a playback rate without dividing by zero or a negative number: 3 over 4 gives 0.75, while
// 3 over 0 gives 1 and an error. The error is reported once per kind of divisor, because the
// handlers that call this run frame after frame.
float UnitAnimator::RateOver(float numerator, float divisor, Divisor which)
{
    if (divisor > 0.0f)
        return numerator / divisor;
    bool& reported = reportedDivisors[static_cast<int32_t>(which)];
    if (!reported)
    {
        reported = true;
        REPORT_ERROR("UnitAnimator : %s of %s is %f, not above 0; its animation plays at rate 1",
                     kUnitAnimatorDivisorNames[static_cast<int32_t>(which)], unit.ThisEntity()->ToString().GetBuffer(),
                     static_cast<double>(divisor));
    }
    return 1.0f;
}

void UnitAnimator::UpdateForFrame()
{
    const UnitRenderClock* clock = unit.RenderClock();
    const World* world = unit.ThisEntity()->World();
    if (clock == nullptr || world == nullptr)
        return;
    const float dt = clock->GetRenderTimeAdvance(unit.IsHero());
    // A frame without time is skipped once a state is chosen. In Invalid it still goes through, so
    // a unit that was just reset gets its animation even while render time stands still.
    if (dt <= 0.0f && state != UnitAnimatorState::Invalid)
        return;
    WorldClientRoles* client = world->GetWorldClient();
    const float speed = client != nullptr ? client->GetRecordPlaybacker().GetSpeedFactor() : 1.0f;
    RenderUpdate(world->GetTimeSeconds(), dt, speed);
}

void UnitAnimator::RenderUpdate(float worldTime, float dt, float speed)
{
    const Mesh* mesh = GetMesh();
    const MeshResource* resource = mesh != nullptr ? mesh->GetMeshResource() : nullptr;
    // Without a mesh that has something to draw, neither the animation nor the fidget timer moves
    // on.
    if (resource == nullptr || resource->GetSubMeshCount() < 1)
        return;
    // The world time goes in unscaled because handlers compare it with the start times of events;
    // only the step carries the playback speed. The fidget timer is handled afterwards, so it sees
    // the state this frame ended up in.
    UpdateAnimations(worldTime, dt * speed);
    // The wait for a fidget runs in real frame time, whatever the playback speed.
    if (state == UnitAnimatorState::Fidget)
        ResetFidgetTimer();
    else
        fidgetTimer = Max(fidgetTimer - dt, 0.0f);
}

void UnitAnimator::UpdateAnimations(float worldTime, float dt)
{
    const World* world = unit.ThisEntity()->World();
    // Animations freeze by trait, or when the game is over unless a trait exempts the unit. No
    // handler runs then, so state and pose stay as they are. The look update still does, and with
    // canLook false it turns the look back to the middle.
    const bool isFrozen = (world != nullptr && world->GetGameOver().IsGameOver() &&
                           !unit.traits.HasTrait(UnitTrait::CanAnimatePostGameOver)) ||
                          static_cast<bool>(unit.traits.HasTrait(UnitTrait::FreezeAnimations));
    bool canLook = false;
    if (!isFrozen)
    {
        // The handlers in order of precedence: the first that takes the frame ends the search.
        const UnitAnimatorDef* def = GetAnimatorDef();
        const bool isGate = static_cast<bool>(unit.traits.HasTrait(UnitTrait::Gate));
        bool handled = UpdateDeath(worldTime, dt) || UpdateCapture(worldTime, dt);
        // Kept apart from the chain because an ability permits looking only where the skin's
        // animator says so, whereas event physics overrides, movement and idling permit it
        // outright.
        if (!handled && UpdateAbility(dt))
        {
            handled = true;
            canLook = def != nullptr && def->canLookForAbilityUse;
        }
        handled = handled || UpdateCustomBuff(dt) || UpdateJump(worldTime, dt) || UpdateBlink(worldTime, dt) ||
                  UpdateKnockback(worldTime, dt) || UpdateFreeFall(worldTime, dt);
        if (!handled && UpdateEventPhysicsOverride(dt))
            handled = canLook = true;
        // A gate is either open or closed, so one of the two calls takes the frame and a gate does
        // not get as far as stun, movement or idle.
        handled = handled || (isGate && UpdateGate(true, dt)) || (isGate && UpdateGate(false, dt)) || UpdateStun(dt);
        if (!handled && UpdateMove(dt))
            handled = canLook = true;
        handled = handled || UpdateFidget(dt) || UpdateSpawn(dt);
        if (!handled && UpdateIdle(dt))
            handled = canLook = true;
        // UpdateIdle returns true on every path. That has to remain so, and it has to stay the
        // last handler, for this to hold.
        ASSERT_AS(handled, "false");
    }
    UpdateAnimationsForLook(dt, canLook);
}

// The common form of a handler with one sequence: the variant is drawn on the frame that enters
// the state, and later frames only advance it. Drawing on each call would keep switching between
// variants. A startTime of -1 asks for a random start.
void UnitAnimator::PlayStateAnimation(UnitAnimatorState newState, UnitAnimationType type, float dt, float startTime,
                                      bool keepTime, bool snap)
{
    if (SetState(newState))
        PlaySequence(Group(type).GetRandomSequence(), nullptr, startTime, keepTime, snap, false);
    UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
}

// SetState is true only on the frame that enters the state, so the offset is applied once. A unit
// that died at 12.0 and is first shown at 14.5 starts 2.5 seconds into the sequence, and the frame
// steps carry it on from there.
bool UnitAnimator::UpdateDeath(float worldTime, float dt)
{
    if (!unit.death.IsDead())
        return false;
    // A unit that comes into view late shows its death where it has come to.
    if (SetState(UnitAnimatorState::Death))
        PlaySequence(Group(UnitAnimationType::Death).GetRandomSequence(), nullptr,
                     Max(worldTime - unit.death.TimeOfDeath(), 0.0f), false, false, false);
    UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
    return true;
}

bool UnitAnimator::UpdateCapture(float worldTime, float dt)
{
    Entity* target = unit.captureSource.CaptureTarget();
    if (target == nullptr)
        return false;
    // Entering the state sets capturePhase to -1, so whichever phase applies first differs from it
    // and starts its sequence. A unit first seen late in a capture therefore goes straight to
    // phase 1.
    SetState(UnitAnimatorState::Capture);
    const UnitAnimationSequenceGroup& preGroup = Group(UnitAnimationType::CapturePreCapture);
    const UnitAnimationSequenceGroup& duringGroup = Group(UnitAnimationType::CaptureDuringCapture);
    // Both parts must be playable before either is used. Otherwise the state is still taken and
    // the animation that was running goes on.
    const bool canPlay = !preGroup.IsEmpty() && !duringGroup.IsEmpty() &&
                         AnimationOf(&preGroup.sequences[0]) != nullptr &&
                         AnimationOf(&duringGroup.sequences[0]) != nullptr;
    const IUnit* targetUnit = target->IUnit();
    if (canPlay && targetUnit != nullptr)
    {
        float elapsed = worldTime - targetUnit->captureTarget.SlowCaptureStartTime();
        if (!ASSERT_AS(elapsed >= 0.0f, "elapsedTime >= 0.f"))
            elapsed = 0.0f;
        // The switch comes from the captured unit's def: with a slowCaptureRateTime of 3, an
        // elapsed time of 2.9 is phase 0 and 3.0 is phase 1. A sequence starts only when the phase
        // changes.
        const int32_t phase = elapsed < targetUnit->Def()->captureTarget.slowCaptureRateTime ? 0 : 1;
        if (phase != capturePhase)
        {
            capturePhase = phase;
            if (phase == 0)
                PlaySequence(preGroup.GetRandomSequence(), nullptr, 0.0f, false, false, false);
            else
                PlaySequence(duringGroup.GetRandomSequence(), nullptr, 0.0f, true, false, false);
        }
    }
    UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
    return true;
}

bool UnitAnimator::UpdateAbility(float dt)
{
    if (ability == nullptr || ability->IAbility() == nullptr)
        return false;
    const IAbility& part = *ability->IAbility();
    const IAbilityDef* def = part.Def();
    const UnitMovePhysics& move = unit.movePhysics;
    const bool isMoving =
        move.IsStarted() && DoesMoveTypeMoveLinearly(move.MoveType()) && move.Velocity().Length() > 0.0f;
    if (isMoving && def != nullptr)
    {
        // An ability that may not animate while the unit moves gives the frame up but stays
        // recorded. Movement then shows, and once the unit stands still during the same use, the
        // Ability state is entered again and its sequence requested anew.
        const bool keeps = def->canAnimateWhileMoving == AbilityCanAnimateWhileMoving::Always ||
                           (def->canAnimateWhileMoving == AbilityCanAnimateWhileMoving::IfTargetIsSelf &&
                            part.useState.targetEntity == unit.ThisEntity());
        if (!keeps)
            return false;
    }
    if (SetState(UnitAnimatorState::Ability))
    {
        // The sequence was drawn in StartAbilityAnimation, so it is the same one on re-entry. For
        // abilities stopped by the removal of their buff it keeps its time if the mesh still plays
        // it; others start from 0.
        if (abilitySequence != nullptr)
            PlaySequence(abilitySequence, nullptr, 0.0f,
                         def != nullptr && def->stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved, false, false);
        else
            OUTPUT_PRINT("No abilitySequence found. Ability: %s , AbilityEffectsDef::hasAnimations: %s",
                         ability->ToString().GetBuffer(),
                         def != nullptr && def->effectsDef.hasAnimations ? "true" : "false");
    }
    UpdateAnimationOnMeshes(dt, abilityAnimationSpeed, 1.0f, true);
    return true;
}

bool UnitAnimator::UpdateCustomBuff(float dt)
{
    if (!unit.traits.HasTrait(UnitTrait::UseCustomBuffAnimation))
        return false;
    PlayStateAnimation(UnitAnimatorState::CustomBuff, UnitAnimationType::CustomBuff, dt, 0.0f, false, false);
    return true;
}

// Shows a jump in three phases kept in jumpPhase: 0 leaps, 1 flies, 2 lands. The phase is worked
// out afresh from the elapsed world time, so a jump that comes into view halfway starts with the
// part that fits.
bool UnitAnimator::UpdateJump(float worldTime, float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    if (!physics.IsActive() || physics.GetParams().eventType != UnitEventPhysicsEventType::Jump)
        return false;
    const bool entered = SetState(UnitAnimatorState::Jump);
    const UnitAnimationSequence* leap = Group(UnitAnimationType::JumpLeap).GetOnlySequence();
    const UnitAnimationSequence* fly = Group(UnitAnimationType::JumpFly).GetOnlySequence();
    const UnitAnimationSequence* land = Group(UnitAnimationType::JumpLand).GetOnlySequence();
    const MeshAnimation* leapAnimation = AnimationOf(leap);
    const MeshAnimation* flyAnimation = AnimationOf(fly);
    const MeshAnimation* landAnimation = AnimationOf(land);
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (landAnimation == nullptr || flyAnimation == nullptr || leapAnimation == nullptr || def == nullptr)
    {
        // Reported as the state is entered, not every frame; what plays goes on.
        if (entered)
            ASSERT_AS(landAnimation != NULL && flyAnimation != NULL && leapAnimation != NULL,
                      "landAnimation != NULL && flyAnimation != NULL && leapAnimation != NULL");
        UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
        return true;
    }
    const UnitEventPhysicsParams& params = physics.GetParams();
    const float blend = def->blendTime;
    // With a start delay of 0.2, a travel time of 1.0 and a stop delay of 0.3 the total is 1.5. A
    // landing of 0.5 then starts at 1.0, and a leap of 0.4 with a blend of 0.1 gives way at 0.3,
    // while it still has frames left to blend from.
    const float total = params.startDelay + physics.State().travelTime + params.stopDelay;
    const float landDuration = DurationOf(landAnimation);
    // The landing may not begin before the start delay is over, even when its sequence is longer
    // than the rest of the jump.
    const float landStart = Max(params.startDelay, total - landDuration);
    const float leapEnd = DurationOf(leapAnimation) - blend;
    float elapsed = worldTime - physics.State().startTime;
    if (!ASSERT_AS(elapsed >= 0.0f, "elapsedTime >= 0.f"))
        elapsed = 0.0f;
    // Flying needs more than two blend times between leap and landing, one to blend in and one to
    // blend out. In a shorter gap the phase already shown is held, and Max turns the reset value
    // -1 into the leap.
    int32_t phase = 2;
    if (elapsed < leapEnd)
        phase = 0;
    else if (elapsed < landStart)
        // Too short a flight for its own sequence blends the leap straight into the landing.
        phase = 2.0f * blend < landStart - leapEnd ? 1 : Max(jumpPhase, 0);
    if (phase != jumpPhase)
    {
        jumpPhase = phase;
        PlaySequence(phase == 0 ? leap : (phase == 1 ? fly : land), nullptr, 0.0f, phase == 1, false, false);
    }
    float speed = 1.0f;
    if (jumpPhase == 2)
    {
        // Spreads the landing over the time left plus one blend, so it is still moving when the
        // next animation blends in. With a total of 1.5, a start at 1.0 and a blend of 0.1, a
        // landing of 0.5 plays at 0.5 / 0.6, about 0.83. A landing squeezed by the start delay
        // plays faster than 1 instead.
        const float timeForLand = total - landStart + blend;
        if (ASSERT_AS(timeForLand > 0.0f, "timeForLand > 0.f"))
            speed = landDuration / timeForLand;
    }
    UpdateAnimationOnMeshes(dt, speed, 1.0f, true);
    return true;
}

// Works like UpdateJump with two parts and no flight. It shares jumpPhase, using 0 before the
// travel and 2 after it; the state change between a jump and a blink resets the field, so neither
// sees the other's value.
bool UnitAnimator::UpdateBlink(float worldTime, float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    if (!physics.IsActive() || physics.GetParams().eventType != UnitEventPhysicsEventType::Blink)
        return false;
    const bool entered = SetState(UnitAnimatorState::Blink);
    const UnitAnimationSequence* pre = Group(UnitAnimationType::BlinkPreTravel).GetOnlySequence();
    const UnitAnimationSequence* post = Group(UnitAnimationType::BlinkPostTravel).GetOnlySequence();
    const MeshAnimation* preAnimation = AnimationOf(pre);
    const MeshAnimation* postAnimation = AnimationOf(post);
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (preAnimation == nullptr || postAnimation == nullptr || def == nullptr)
    {
        if (entered)
            ASSERT_AS(preAnimation != NULL && postAnimation != NULL,
                      "preTravelAnimation != NULL && postTravelAnimation != NULL");
        UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
        return true;
    }
    const UnitEventPhysicsParams& params = physics.GetParams();
    const float postDuration = DurationOf(postAnimation);
    // Travel time plays no part. With a start delay of 0.3, a stop delay of 0.5 and a second part
    // of 0.4, that part starts at 0.4, which lets it end with the stop delay; it may not start
    // before 0.3.
    const float landStart = Max(params.startDelay, params.startDelay + params.stopDelay - postDuration);
    const float elapsed = worldTime - physics.State().startTime;
    const int32_t phase = elapsed < landStart ? 0 : 2;
    if (phase != jumpPhase)
    {
        jumpPhase = phase;
        PlaySequence(phase == 0 ? pre : post, nullptr, 0.0f, false, phase == 2, false);
    }
    float speed = 1.0f;
    if (jumpPhase == 2)
    {
        // Continuing those numbers with a blend time of 0.1, 0.5 seconds are available, so the
        // sequence of 0.4 plays at rate 0.8.
        const float timeForLand = params.startDelay + params.stopDelay - landStart + def->blendTime;
        if (ASSERT_AS(timeForLand > 0.0f, "timeForLand > 0.f"))
            speed = postDuration / timeForLand;
    }
    UpdateAnimationOnMeshes(dt, speed, 1.0f, true);
    return true;
}

bool UnitAnimator::UpdateKnockback(float worldTime, float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    if (!physics.IsActive() || physics.GetParams().eventType != UnitEventPhysicsEventType::Knockback)
        return false;
    SetState(UnitAnimatorState::Knockback);
    // The override only chooses which sequence shows the knockback; the state stays Knockback. A
    // flail plays at rate 1, a stumble follows the speed of the push, and death and falling down
    // are stretched over the travel. The default also covers -1, which means no override.
    switch (static_cast<UnitAnimatorState>(physics.GetParams().animationStateOverride))
    {
    case UnitAnimatorState::Flail:
        UpdateTravel(UnitAnimationType::Flail, 0, true, true, worldTime, dt);
        break;
    case UnitAnimatorState::Stumble:
        UpdateTravel(UnitAnimationType::Stumble, 2, true, true, worldTime, dt);
        break;
    case UnitAnimatorState::Death:
        UpdateTravel(UnitAnimationType::Death, 1, false, false, worldTime, dt);
        break;
    default:
        UpdateTravel(UnitAnimationType::FallDown, 1, false, false, worldTime, dt);
        break;
    }
    return true;
}

bool UnitAnimator::UpdateFreeFall(float worldTime, float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    if (!physics.IsActive() || physics.GetParams().eventType != UnitEventPhysicsEventType::FreeFall)
        return false;
    SetState(UnitAnimatorState::FreeFall);
    // Falling has no length to fit a sequence to, so it starts at a random time and plays at rate
    // 1.
    UpdateTravel(UnitAnimationType::FreeFall, 0, true, true, worldTime, dt);
    return true;
}

// Plays the travel sequence of an event and then a get-up during its stop delay. The parameter
// speedMode sets the rate while travelling: 0 leaves it at 1, 1 fits the sequence to the travel
// time, and 2 scales it by the event's speed. The caller must have entered its state first, since
// that resets travelPhase and pendingGetUp.
void UnitAnimator::UpdateTravel(UnitAnimationType type, int32_t speedMode, bool randomStart, bool keepTime,
                                float worldTime, float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    const UnitEventPhysicsParams& params = physics.GetParams();
    const UnitAnimatorDef* def = GetAnimatorDef();
    const float travelEnd = physics.State().travelTime + params.startDelay;
    const float stopDelay = params.stopDelay;
    const float elapsed = worldTime - physics.State().startTime;
    // The phase that is due, as opposed to travelPhase, the one whose sequence was started. They
    // differ while a get-up waits for its moment. Without a stop delay there is no get-up, and -1
    // lets the travel sequence run on.
    const int32_t phase = elapsed < travelEnd ? 0 : (stopDelay > 0.0f ? 1 : -1);
    if (phase == 0 && travelPhase != 0)
    {
        travelPhase = 0;
        pendingGetUp = nullptr;
        PlaySequence(Group(type).GetRandomSequence(), nullptr, randomStart ? -1.0f : 0.0f, keepTime, false, false);
    }
    else if (phase == 1 && travelPhase != 1)
    {
        // Drawn once and kept over the frames of waiting, because the test below depends on its
        // length and a new draw could bring a variant of another length.
        if (pendingGetUp == nullptr)
            pendingGetUp = Group(UnitAnimationType::GetUp).GetRandomSequence();
        // Unscaled, the get-up waits so that it ends with the stop delay.
        const float timeLeft = physics.State().startTime + travelEnd + stopDelay - worldTime;
        // With a stop delay of 2.0 and a get-up of 0.8 the unit stays down for about 1.2 seconds
        // and then rises. A recovery that is scaled starts at once, as its rate makes it fill the
        // delay.
        if (params.scaleRecoveryAnimationOverStopDelay || timeLeft < DurationOf(AnimationOf(pendingGetUp)))
        {
            travelPhase = 1;
            PlaySequence(pendingGetUp, nullptr, 0.0f, false, type == UnitAnimationType::FallDown, false);
            pendingGetUp = nullptr;
        }
    }
    float speed = 1.0f;
    // Both must be 0, so a travel sequence still showing while the get-up waits runs at rate 1.
    if (travelPhase == 0 && phase == 0)
    {
        // A sequence of 0.9 over a travel end of 1.2 plays at 0.75. This fits only a sequence that
        // began at time 0, hence the test that keepTime is off.
        if (speedMode == 1 && travelEnd > 0.0f && !keepTime)
            speed = CurrentDuration() / travelEnd;
        else if (speedMode == 2 && def != nullptr)
            speed = RateOver(params.speed, def->stumbleAnimationSpeed, Divisor::StumbleAnimationSpeed);
    }
    else if (travelPhase == 1 && params.scaleRecoveryAnimationOverStopDelay && def != nullptr)
    {
        // The blend time is added so that the get-up is still moving as the next animation takes
        // over: 0.9 seconds over a delay of 1.0 and a blend of 0.2 play at 0.75.
        const float recovery = def->blendTime + stopDelay;
        speed = recovery > 0.0f ? CurrentDuration() / recovery : 1.0f;
    }
    UpdateAnimationOnMeshes(dt, speed, 1.0f, true);
}

bool UnitAnimator::UpdateEventPhysicsOverride(float dt)
{
    const UnitEventPhysics& physics = unit.eventPhysics;
    // The value -1 stands for no override. Jump, blink, knockback and free fall were taken by
    // earlier handlers, so this serves the remaining event types.
    if (!physics.IsActive() || physics.GetParams().animationStateOverride == -1)
        return false;
    const UnitAnimatorState overrideState = static_cast<UnitAnimatorState>(physics.GetParams().animationStateOverride);
    const UnitAnimationType type = OverrideAnimationType(overrideState);
    if (!ASSERT_AS(type != UnitAnimationType::Invalid, "false"))
        return false;
    PlayStateAnimation(overrideState, type, dt, -1.0f, true, false);
    return true;
}

bool UnitAnimator::UpdateGate(bool open, float dt)
{
    if (unit.gate.IsOpen() != open)
        return false;
    if (open)
        PlayStateAnimation(UnitAnimatorState::GateOpen, UnitAnimationType::GateOpen, dt, 0.0f, false, false);
    else
        PlayStateAnimation(UnitAnimatorState::GateClose, UnitAnimationType::GateClose, dt, 0.0f, false, false);
    return true;
}

bool UnitAnimator::UpdateStun(float dt)
{
    if (!unit.traits.HasTrait(UnitTrait::Stunned))
        return false;
    PlayStateAnimation(UnitAnimatorState::Stun, UnitAnimationType::Stun, dt, -1.0f, true, false);
    return true;
}

// Starts the gait's sequence when the state or the unit's speed attribute changed. Returns the
// start time so that UpdateMove can use the same one when it adds an idle to the gait; a negative
// value asks for a random frame.
float UnitAnimator::UpdateMoveSequence(bool useAlternate)
{
    const UnitAnimatorDef* def = GetAnimatorDef();
    float startTime = def != nullptr && def->shouldMoveStartOnRandomFrame ? -1.0f : 0.0f;
    const UnitAnimatorState newState = useAlternate ? UnitAnimatorState::AlternateMove : UnitAnimatorState::Move;
    const Mesh* mesh = GetMesh();
    const bool switchesGait = (state == UnitAnimatorState::Move && newState == UnitAnimatorState::AlternateMove) ||
                              (state == UnitAnimatorState::AlternateMove && newState == UnitAnimatorState::Move);
    if (switchesGait && mesh != nullptr)
    {
        // The other gait goes on in step with the one that dominated the pose.
        const MeshBlendState& blend = mesh->GetBlendState();
        startTime = blend.blend >= 0.5f ? blend.primary.time : blend.secondary.time;
    }
    const bool changed = SetState(newState);
    // The gait follows the speed the unit is allowed, not the one it has at the moment. Speeding
    // up or slowing down therefore changes the rate or the blend weight in UpdateMove, but not the
    // gait.
    const float moveSpeed = unit.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    // Without this test a gait with several variants would be drawn again on each frame.
    if (def == nullptr || (!changed && moveSpeed == lastMoveSpeed))
        return startTime;
    const UnitAnimationMoveDef* moveDef = UnitAnimationMoves::SelectMove(def->resolved.moves, useAlternate, moveSpeed);
    if (!ASSERT_AS(moveDef != NULL, "moveDef != NULL"))
        return startTime;
    const UnitAnimationSequence* sequence = moveDef->sequenceGroup.GetRandomSequence();
    ASSERT_AS(sequence != NULL, "sequence != NULL");
    // Must run before lastMoveSpeed is overwritten below. With thresholds 0 and 5, going from 4 to
    // 6 changes the gait and restarts the idle blend, while going from 4 to 4.5 keeps both.
    const bool defChanged = UnitAnimationMoves::SelectMove(def->resolved.moves, useAlternate, lastMoveSpeed) != moveDef;
    if (defChanged)
        idleBlendStarted = false;
    PlaySequence(sequence, nullptr, startTime, true, false, defChanged);
    lastMoveSpeed = moveSpeed;
    movePlaybackSpeed = moveDef->playbackSpeed;
    return startTime;
}

bool UnitAnimator::UpdateMove(float dt)
{
    const UnitAnimatorDef* def = GetAnimatorDef();
    const float actualSpeed = unit.movePhysics.Velocity().Length();
    // Real velocity decides whether the unit moves at all. Without standard gaits the frame passes
    // on to the later handlers.
    if (def == nullptr || !(actualSpeed > 0.0f) || def->resolved.moves.standardMoves.Count() == 0)
        return false;
    // The dynamic trait brings the alternate gaits only while the modifiers of additive speed add
    // up to something other than 0.
    const bool useAlternate = static_cast<bool>(unit.traits.HasTrait(UnitTrait::UseAlternateAnimations)) ||
                              (static_cast<bool>(unit.traits.HasTrait(UnitTrait::UseDynamicAlternateMoveAnimation)) &&
                               GetUnitAttributeSources().DynamicModifierTotal(
                                   unit, UnitDynamicFloatModifierType::BestMaxMovementSpeedAdditive) != 0.0f);
    const float startTime = UpdateMoveSequence(useAlternate);
    // From here on the mesh holds gait and idle together, weighted by speed. Coming from Idle the
    // pair is already there and only the flag is set. From another state it waits until the gait
    // has fully blended in, then adds an idle beneath it.
    if (def->shouldMoveBlendWithIdle && !idleBlendStarted)
    {
        const Mesh* mesh = GetMesh();
        if (ASSERT_AS(mesh != NULL, "mesh != NULL") &&
            (mesh->GetBlendState().blend >= 1.0f || previousState == UnitAnimatorState::Idle))
        {
            idleBlendStarted = true;
            if (previousState != UnitAnimatorState::Idle)
            {
                const UnitAnimationSequence* idle =
                    Group(useAlternate ? UnitAnimationType::AlternateIdle : UnitAnimationType::Idle)
                        .GetRandomSequence();
                ASSERT_AS(idle != NULL, "idleSequence != NULL");
                // The cast relies on PlaySequence, which stores the sequence as the source of each
                // animation it requests.
                const auto* current = static_cast<const UnitAnimationSequence*>(mesh->GetBlendState().primary.source);
                PlaySequence(current, idle, startTime, true, false, true);
            }
        }
    }
    // The usual rate: an allowed speed of 6 with a gait authored for 4 plays at 1.5.
    float speed = RateOver(lastMoveSpeed, movePlaybackSpeed, Divisor::PlaybackSpeed);
    float targetWeight = 1.0f;
    const float baseSpeed = unit.Def()->movePhysics.baseMaxSpeedLinear;
    // Below base speed the slowness shows in one of two ways. With a base speed of 5, a playback
    // speed of 4 and an actual speed of 2, a gait without idle plays at 2 / 5 = 0.4, while one
    // blended with the idle plays at rate 1 with weight 2 / 4 = 0.5.
    if (actualSpeed < baseSpeed - kUnitAnimatorSlowMoveMargin)
    {
        if (!idleBlendStarted)
            speed = RateOver(actualSpeed, baseSpeed, Divisor::BaseMaxSpeedLinear);
        else
        {
            targetWeight = RateOver(actualSpeed, movePlaybackSpeed, Divisor::PlaybackSpeed);
            speed = 1.0f;
        }
    }
    // A unit drawn at twice the size covers twice the ground per step, so its gait runs at half
    // the rate.
    const float visualScale = unit.render.GetVisualScale();
    if (visualScale > 0.0f)
        speed /= visualScale;
    // The last argument is false here, unlike in the other handlers, because the idle has to stay
    // in the second slot once the gait is blended in.
    UpdateAnimationOnMeshes(dt, speed, targetWeight, false);
    return true;
}

bool UnitAnimator::UpdateFidget(float dt)
{
    // Starts from Idle only, not from AlternateIdle. The timer was set on entering Idle, so the
    // unit has stood there for the whole wait.
    if (state == UnitAnimatorState::Idle && !(fidgetTimer > 0.0f) && !Group(UnitAnimationType::Fidget).IsEmpty())
    {
        PlayStateAnimation(UnitAnimatorState::Fidget, UnitAnimationType::Fidget, dt, 0.0f, false, false);
        return true;
    }
    // Once the sequence has run out this returns false, UpdateIdle enters Idle again, and that
    // starts the next wait. A looping sequence does not count as playing, so a fidget has to be
    // one that ends.
    if (state == UnitAnimatorState::Fidget && IsCurrentSequencePlaying())
    {
        UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
        return true;
    }
    return false;
}

bool UnitAnimator::UpdateSpawn(float dt)
{
    // The flag begins the animation, and the second test carries it through the following frames
    // until the sequence runs out.
    if (!shouldPlaySpawn && !(state == UnitAnimatorState::Spawn && IsCurrentSequencePlaying()))
        return false;
    shouldPlaySpawn = false;
    PlayStateAnimation(UnitAnimatorState::Spawn, UnitAnimationType::Spawn, dt, 0.0f, false, true);
    return true;
}

bool UnitAnimator::UpdateIdle(float dt)
{
    // An ability's sequence that does not loop plays out once its use ended.
    if (previousState == UnitAnimatorState::Ability && shouldFinishAbilityAnimation && IsCurrentSequencePlaying())
    {
        // StopAbilityAnimation leaves the state at Invalid with Ability as the previous one.
        // SetState is not called here, so that pair lasts until the sequence has run out and the
        // next call enters an idle state.
        UpdateAnimationOnMeshes(dt, abilityAnimationSpeed, 1.0f, true);
        return true;
    }
    const bool useAlternate = static_cast<bool>(unit.traits.HasTrait(UnitTrait::UseAlternateAnimations));
    // Returns true although nothing is played, because UpdateAnimations counts on this handler to
    // take what the others left.
    if (Group(UnitAnimationType::Idle).IsEmpty())
        return true;
    if (SetState(useAlternate ? UnitAnimatorState::AlternateIdle : UnitAnimatorState::Idle))
        PlaySequence(
            Group(useAlternate ? UnitAnimationType::AlternateIdle : UnitAnimationType::Idle).GetRandomSequence(),
            nullptr, -1.0f, true, false, true);
    UpdateAnimationOnMeshes(dt, 1.0f, 1.0f, true);
    return true;
}

// Lays one frame of the look animation over the pose. The animation is not played: its frames are
// poses from one extreme to the other, and lookValue, an angle from minus to plus half pi, selects
// one.
void UnitAnimator::UpdateAnimationsForLook(float dt, bool canLook)
{
    const UnitAnimationSequenceGroup& group = Group(UnitAnimationType::Look);
    Mesh* mesh = GetMesh();
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (group.IsEmpty() || mesh == nullptr || def == nullptr)
        return;
    const UnitAnimationSequence* sequence = group.GetOnlySequence();
    MeshAnimation* animation = AnimationOf(sequence);
    if (!ASSERT_AS(animation != NULL, "lookAnimation != NULL") || animation->keyFrames.IsEmpty())
        return;
    float target = 0.0f;
    if (canLook)
    {
        if (def->lookType == UnitAnimatorLookType::AngleToTarget)
            target = unit.movePhysics.State().angleToTarget;
        else if (def->lookType == UnitAnimatorLookType::DistanceToAttackTarget)
        {
            const Entity* attackTarget = unit.orders.CurrentAttackTarget();
            // Without a usable attack target the look stays where it is instead of returning to
            // the middle.
            target = lookValue;
            const Entity* attack = unit.abilities.AttackAbility();
            if (attackTarget != nullptr && ASSERT_AS(attack != NULL, "attackAbility != NULL") &&
                attack->IAbility() != nullptr && attackTarget->IUnit() != nullptr)
            {
                const IAbility& attackPart = *attack->IAbility();
                const float range = attackPart.ActiveRange(attackPart.Level());
                const float distance =
                    (attackTarget->IUnit()->basis.Basis().position - unit.basis.Basis().position).Length();
                // An attack without reach looks as far as it can.
                const float reach = range > 0.0f ? distance / range : 1.0f;
                // Maps the share of the attack range onto the half circle: a target at half the
                // range looks straight ahead, and one at 3 of 4 gives 0.75 * pi - pi / 2, a
                // quarter of pi.
                target = Clamp(reach, 0.0f, 1.0f) * kPi - kHalfPi;
            }
        }
        else
            ASSERT(false);
    }
    target = Clamp(target, -kHalfPi, kHalfPi);
    if (Abs(target) < kUnitAnimatorLookDeadZone)
        target = 0.0f;
    const float step = def->lookSpeed * dt;
    // Taking the target directly when it lies within one step keeps the look from swinging back
    // and forth around it.
    if (Abs(target - lookValue) <= step)
        lookValue = target;
    else
        lookValue += target > lookValue ? step : -step;
    const int32_t frameCount = animation->keyFrames.Count();
    // With 30 frames the middle, 0, gives frame 15. The upper extreme gives 30, one past the last,
    // so the next line limits it to 29.
    const float position = Floor((lookValue + kHalfPi) / kPi * static_cast<float>(frameCount));
    const int32_t frame = static_cast<int32_t>(Clamp(position, 0.0f, static_cast<float>(frameCount - 1)));
    mesh->SetOverlayAnimation(
        MeshAnimationState(animation, sequence, static_cast<float>(frame) / kLookFramesPerSecond, false), frame);
}

// Returns true only on a change, which is what handlers use to start a sequence once. Asking for
// the current state again does nothing and leaves the phases alone.
bool UnitAnimator::SetState(UnitAnimatorState newState)
{
    if (newState == state)
        return false;
    previousState = state;
    state = newState;
    // The value -1 means no phase has started, so a handler with several phases starts a sequence
    // on its first frame. A get-up drawn for an earlier event is dropped as well.
    idleBlendStarted = false;
    jumpPhase = -1;
    travelPhase = -1;
    capturePhase = -1;
    pendingGetUp = nullptr;
    if (newState == UnitAnimatorState::Idle)
        ResetFidgetTimer();
    // Any change clears the flag, so a unit that, say, starts to move before its spawn was shown
    // does not play it afterwards.
    shouldPlaySpawn = false;
    if (newState == UnitAnimatorState::Spawn)
        StartSpawnEffect();
    else if (previousState == UnitAnimatorState::Spawn)
        spawnEffectHook.StartCleanUp();
    // Mesh and addons are told last, when the animator's own fields already describe the new
    // state.
    unit.mesh.OnAnimatorStateChanged(newState);
    unit.addons.UpdateMeshVisibility(newState);
    return true;
}

void UnitAnimator::OnCreated()
{
    spawnEffectHook.SetOwnerEntity(unit.ThisEntity());
}

void UnitAnimator::OnReleased()
{
    spawnEffectHook.ClearOwnerEntity(unit.ThisEntity());
}

void UnitAnimator::RestoreNonArchivableState()
{
    // Sets the owner only where there is none, so an owner set by OnCreated is left as it is.
    if (spawnEffectHook.GetOwnerEntity() == nullptr)
        spawnEffectHook.SetOwnerEntity(unit.ThisEntity());
}

void UnitAnimator::UpdateEffectHook()
{
    // Between OnReleased and a new owner the hook is left alone.
    if (spawnEffectHook.GetOwnerEntity() != nullptr)
        spawnEffectHook.Update();
}

void UnitAnimator::StartSpawnEffect()
{
    const UnitAnimatorDef* def = GetAnimatorDef();
    const World* world = unit.ThisEntity()->World();
    // Only a presented unit shows it, and only such a unit may pick a point from the program's
    // random stream.
    if (def == nullptr || spawnEffectHook.GetOwnerEntity() == nullptr || world == nullptr ||
        world->GetWorldClient() == nullptr)
        return;
    // Without a configured group or a mesh to pick from, the effect starts with no mesh point.
    const MeshPointId point = def->spawnMeshPoint != UnitMeshPointGroupId::Invalid && unit.mesh.GetMesh() != nullptr
                                  ? unit.mesh.PickGroupMeshPoint(def->spawnMeshPoint).id
                                  : MeshPointId::Invalid;
    spawnEffectHook.Start(&def->spawnEffect, &def->spawnSoundId, false, point, nullptr, MeshPointId::Invalid, false);
}

void UnitAnimator::ResetFidgetTimer()
{
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (def == nullptr)
        return;
    const float minV = def->fidgetMinWaitTime;
    const float maxV = def->fidgetMaxWaitTime;
    ASSERT_AS(maxV >= minV, "maxV >= minV");
    const float r = g_randomStream != nullptr ? g_randomStream->NextFloat() : 0.0f;
    // Waits of 4 to 10 with a draw of 0.5 give 7. Max turns a reversed range into the minimum
    // wait, and so does a missing random stream, through r = 0.
    fidgetTimer = minV + r * Max(maxV - minV, 0.0f);
}

// Records the ability and picks its sequence and rate, without touching the mesh; UpdateAbility
// shows it when no death or capture takes the frame. For a unit that is not presented nothing is
// recorded, and the matching StopAbilityAnimation then has no effect.
void UnitAnimator::StartAbilityAnimation(Entity* abilityEntity)
{
    if (!ASSERT_AS(abilityEntity != NULL && abilityEntity->IAbility() != NULL, "_ability != NULL"))
        return;
    if (g_meshAnimationSystem == nullptr || !IsPresented())
        return;
    const IAbility& part = *abilityEntity->IAbility();
    if (!ASSERT_AS(part.Def() != NULL && part.Def()->effectsDef.hasAnimations,
                   "_ability->IAbility()->Def()->effectsDef.hasAnimations"))
        return;
    // Two uses may overlap (a use during an attack): the newer one shows.
    ClearAbility();
    ability = abilityEntity;
    abilityAnimationSpeed = 1.0f;
    const UnitAnimatorDef* def = GetAnimatorDef();
    const UnitAbilityAnimationDef* entry =
        def != nullptr ? def->FindAbilityAnimations(abilityEntity->Def()->entityDefId) : nullptr;
    if (entry != nullptr)
    {
        abilityBlendTime = entry->blendTime;
        const AbilityAmplifiedUseStates& amplified = part.useState.amplifiedUseStates;
        // In order of preference, with null for variants that do not apply to this use. An empty
        // group yields no sequence, so the search goes on: a critical first use without critical
        // sequences takes firstUse, then standard. Once one is found, nothing more is drawn.
        const UnitAnimationSequenceGroup* choices[] = {
            amplified.states[1].isAmplified ? &entry->specialAttack1 : nullptr,
            amplified.states[0].isAmplified ? &entry->specialAttack0 : nullptr,
            part.useState.isCriticalAttack ? &entry->criticalAttack : nullptr,
            part.HasBeenIdle() ? &entry->firstUse : nullptr,
            &entry->standard,
        };
        for (const UnitAnimationSequenceGroup* group : choices)
        {
            if (group != nullptr && abilitySequence == nullptr)
                abilitySequence = group->GetRandomSequence();
        }
    }
    if (abilitySequence == nullptr)
    {
        OUTPUT_PRINT("*** Warning: No ability animation sequence found. Ability=%s , Unit=%s",
                     abilityEntity->ToString().GetBuffer(), unit.ThisEntity()->ToString().GetBuffer());
        return;
    }
    // Here def cannot be null, since a sequence is found only through one of its entries. With an
    // effective stop time of 0.8 and a blend of 0.2, a sequence of 1.5 seconds plays at rate 1.5.
    const float effectiveStopTime = part.EffectiveStopTime() + def->blendTime;
    if (effectiveStopTime > 0.0f)
    {
        const MeshAnimation* animation = AnimationOf(abilitySequence);
        if (GetMesh() != nullptr && ASSERT_AS(animation != NULL, "abilityAnimation != NULL"))
            abilityAnimationSpeed = DurationOf(animation) / effectiveStopTime;
    }
    else
        ASSERT_AS(effectiveStopTime > 0.0f, "effectiveStopTime > 0.f");
}

void UnitAnimator::StopAbilityAnimation(Entity* abilityEntity, bool shouldFinish)
{
    if (g_meshAnimationSystem == nullptr)
        return;
    // When a newer use has replaced this one, the late stop of the older must not end the newer
    // one's animation.
    if (!ASSERT_AS(abilityEntity != NULL, "ability != NULL") || abilityEntity != ability)
        return;
    ClearAbility();
    // Read by UpdateIdle, which lets the sequence play out when this is set.
    shouldFinishAbilityAnimation = shouldFinish;
    // Leaving the state lets the next use enter Ability again, even one of the same ability.
    SetState(UnitAnimatorState::Invalid);
}

void UnitAnimator::ForgetAbility(const Entity* abilityEntity)
{
    // The argument is only compared. Unlike StopAbilityAnimation this also works without a mesh
    // animation system, so the stored pointer is dropped in that case too.
    if (abilityEntity != nullptr && abilityEntity == ability)
    {
        ClearAbility();
        SetState(UnitAnimatorState::Invalid);
    }
}

void UnitAnimator::ClearAbility()
{
    // The animation speed is left alone on purpose of UpdateIdle, which still needs it to finish
    // the sequence at the rate it was playing.
    ability = nullptr;
    abilitySequence = nullptr;
    abilityBlendTime = 0.0f;
}

void UnitAnimator::Reset()
{
    ClearAbility();
    // SetState below may record Ability as the previous state, and with this flag still set
    // UpdateIdle would play the old sequence out.
    shouldFinishAbilityAnimation = false;
    lastMoveSpeed = 0.0f;
    movePlaybackSpeed = 0.0f;
    SetState(UnitAnimatorState::Invalid);
}

void UnitAnimator::OnSkinChanged()
{
    // The groups now come from another skin, so the next update has to enter its state afresh and
    // draw from them. The fidget wait is drawn again because its limits belong to the skin as
    // well.
    SetState(UnitAnimatorState::Invalid);
    if (IsPresented())
        ResetFidgetTimer();
}

// Requests one sequence, or a blended pair when sequenceB is given, on the mesh and passes the
// same requests to the addons, so both start at the same times. A missing mesh or first animation
// changes nothing.
void UnitAnimator::PlaySequence(const UnitAnimationSequence* sequenceA, const UnitAnimationSequence* sequenceB,
                                float startTime, bool keepTimeIfPlaying, bool snap, bool allowReverseBlend)
{
    Mesh* mesh = GetMesh();
    MeshAnimation* animationA = AnimationOf(sequenceA);
    if (mesh == nullptr || animationA == nullptr)
        return;
    const MeshAnimationState requestA(
        animationA, sequenceA, StartTimeFor(*mesh, *animationA, startTime, keepTimeIfPlaying), animationA->shouldLoop);
    MeshAnimationState requestB;
    // The second sequence keeps its time whatever keepTimeIfPlaying says, so an idle already
    // showing under a gait does not jump.
    if (MeshAnimation* animationB = AnimationOf(sequenceB); animationB != nullptr)
        requestB = MeshAnimationState(animationB, sequenceB, StartTimeFor(*mesh, *animationB, startTime, true),
                                      animationB->shouldLoop);
    // Read before SetAnimations replaces it, because the addons are told which animation went
    // before.
    const MeshAnimation* previousAnimation = mesh->GetBlendState().primary.animation;
    mesh->SetAnimations(requestA, requestB, snap, allowReverseBlend);
    AddonBlendValues blend;
    blend.snap = snap;
    blend.swapWithSecondary = allowReverseBlend;
    unit.addons.OnUnitAnimationsChanged(previousAnimation, requestA, requestB, blend);
}

// Advances mesh and addons by the same step and blend, then fires the key frames passed. Handlers
// call it after PlaySequence, so a sequence started in this frame is advanced in it too.
void UnitAnimator::UpdateAnimationOnMeshes(float dt, float speed, float targetWeight, bool dropPreviousWhenBlended)
{
    Mesh* mesh = GetMesh();
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (mesh == nullptr)
        return;
    float blendTime = def != nullptr ? def->blendTime : 0.0f;
    // The order matters: whatever follows Death takes over without a blend, even movement.
    // Otherwise movement blends over the time the unit takes to reach full speed, and an ability
    // uses the blend time of its own entry.
    if (previousState == UnitAnimatorState::Death)
        blendTime = 0.0f;
    else if (state == UnitAnimatorState::Move || state == UnitAnimatorState::AlternateMove)
        blendTime = unit.Def()->movePhysics.timeToMaxSpeedLinear;
    else if (state == UnitAnimatorState::Ability && ability != nullptr)
        blendTime = abilityBlendTime;
    lastPlaybackSpeed = speed;
    const MeshBlendState& blend = mesh->GetBlendState();
    // These are copies, whereas blend refers to the live state. After the update below, the two
    // give the frames before and after the step.
    const MeshAnimationState before[] = {blend.primary, blend.secondary};
    mesh->UpdateAnimation(dt * speed, targetWeight, blendTime, dropPreviousWhenBlended);
    AddonBlendValues addonBlend;
    addonBlend.targetWeight = targetWeight;
    addonBlend.blendTime = blendTime;
    addonBlend.dropPreviousWhenBlended = dropPreviousWhenBlended;
    unit.addons.UpdateAnimationOnMeshes(dt, speed, addonBlend);
    for (const MeshAnimationState* after : {&blend.primary, &blend.secondary})
    {
        if (after->animation == nullptr || after->source == nullptr)
            continue;
        for (const MeshAnimationState& earlier : before)
        {
            // Matched by sequence and animation instead of by slot, so one that changed slots
            // during the update still fires its key frames.
            if (earlier.source == after->source && earlier.animation == after->animation)
            {
                PlayKeyframes(*static_cast<const UnitAnimationSequence*>(after->source), *after->animation,
                              earlier.keyFrameIndex, after->keyFrameIndex);
                break;
            }
        }
    }
}

void UnitAnimator::PlayKeyframes(const UnitAnimationSequence& sequence, const MeshAnimation& animation, int32_t from,
                                 int32_t to)
{
    const World* world = unit.ThisEntity()->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    IUnitAnimationKeyframePlayer* player = client != nullptr ? client->GetUnitAnimationKeyframePlayer() : nullptr;
    // Worlds without a client have no player, so their key frames fire nothing.
    if (player == nullptr)
        return;
    // The frame count lets a loop be closed: in 30 frames, going from 28 to 2 fires frames 28, 29,
    // 0 and 1.
    PlayKeyframesPassed(sequence, *unit.ThisEntity(), from, to, animation.keyFrames.Count(), *player);
}

bool UnitAnimator::IsCurrentSequencePlaying() const
{
    const Mesh* mesh = GetMesh();
    const UnitAnimatorDef* def = GetAnimatorDef();
    if (mesh == nullptr)
        return false;
    const MeshAnimationState& primary = mesh->GetBlendState().primary;
    // A looping sequence has no end to wait for, and callers that play something out would
    // otherwise wait forever.
    if (primary.animation == nullptr || primary.loop)
        return false;
    const float blendTime = def != nullptr ? def->blendTime : 0.0f;
    // A sequence that does not loop comes to rest half a frame before its end.
    const float restTime = DurationOf(primary.animation) - primary.animation->frameTimeStep * 0.5f;
    // Counts as over one blend time early, so the next animation blends in while this one still
    // moves. With 30 frames of 0.04 it rests at 1.18, and a blend time of 0.2 ends it at 0.98.
    return primary.time + blendTime < restTime;
}

// The length of the primary animation at rate 1, which UpdateTravel divides by the time to fill; 0
// without a mesh or an animation.
float UnitAnimator::CurrentDuration() const
{
    const Mesh* mesh = GetMesh();
    return mesh != nullptr ? DurationOf(mesh->GetBlendState().primary.animation) : 0.0f;
}
