// The unit's animator ("animator"): once per drawn frame it decides which animation the unit's mesh
// plays (death, capture, an ability in use, the event physics' movements, gates, stuns, moves,
// fidgets, the spawn and idle), starts its sequences, blends between them, scales their playback
// and drives the look overlay. It reads the unit's simulation state and never changes it: nothing
// of it is archived or summed, and it draws only from the program's random stream (g_randomStream),
// and only for a unit a view draws. It animates with the resolved animator of the current skin.
#pragma once

#include "Game/Effect/EntityEffectHook.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

#include <cstdint>

class Entity;
class IUnit;
class Mesh;
class MeshAnimation;
class UnitAnimationSequence;
class UnitAnimationSequenceGroup;
class UnitAnimatorDef;

class UnitAnimator
{
public:
    // The rate at which the look overlay's frames are numbered (frames per second).
    static constexpr float kLookFramesPerSecond = 29.97f;

    explicit UnitAnimator(IUnit& unit);
    // No ability animation may be left ("ability == NULL", "abilitySequence == NULL").
    ~UnitAnimator();
    UnitAnimator(const UnitAnimator&) = delete;
    UnitAnimator& operator=(const UnitAnimator&) = delete;

    // Once per drawn frame (the first step of the unit's blend job): the unit's render clock's
    // advance (the heroes' clock for a hero) times the speed of a recording being played back.
    // A frame that advanced no time leaves a unit that has a state as it is.
    void UpdateForFrame();
    // worldTime: seconds of the world's tick; dt: seconds the frame advanced; speed: the playback
    // multiplier. Nothing without a mesh whose resource holds a mesh.
    void RenderUpdate(float worldTime, float dt, float speed);

    // False when the state is already newState; otherwise the state changes and the mesh learns it.
    bool SetState(UnitAnimatorState newState);
    // The use of ability (an ability entity of the unit) starts: its sequence is chosen (the
    // amplified, critical, first-use or standard group) and timed to the use's stop time. A newer
    // use takes the animation of one still running. Nothing without a mesh animation system or a
    // view, or for an ability without "hasAnimations".
    void StartAbilityAnimation(Entity* ability);
    // The use of ability ended; shouldFinish lets a sequence that does not loop play out. Only the
    // ability whose animation runs stops it.
    void StopAbilityAnimation(Entity* ability, bool shouldFinish);
    // An ability entity leaves the world: an animation of it is dropped.
    void ForgetAbility(const Entity* ability);
    // The unit took a capture target: the next frame plays the capture from its first phase, even
    // when the unit let go of another target and stays in state Capture.
    void RestartCapture() { capturePhase = -1; }
    // Event physics started on the unit: the next frame plays its jump or travel from the first
    // phase, even when one of the same kind was running.
    void RestartEventPhysics()
    {
        jumpPhase = -1;
        travelPhase = -1;
    }
    // A fresh start: no ability animation, no state; the next frame picks one.
    void Reset();
    // The skin changed: the next frame picks a state afresh, and a fidget waits anew.
    void OnSkinChanged();
    // The unit entered its world: the spawn effect hook binds to it. It lets go when the unit
    // leaves, and binds again after a state was read.
    void OnCreated();
    void OnReleased();
    void RestoreNonArchivableState();
    // Once per shown frame of the unit: the spawn effect hook.
    void UpdateEffectHook();
    // The world created the unit with its spawn flag: Spawn plays once.
    void SetShouldPlaySpawn(bool shouldPlay) { shouldPlaySpawn = shouldPlay; }
    void ResetFidgetTimer();

    // Plays sequenceA on the mesh, with sequenceB (optional) as its second slot. A sequence the mesh
    // plays already keeps its time when keepTimeIfPlaying (sequenceB always); another starts at
    // startTime, or at a random time of its animation when startTime is negative.
    void PlaySequence(const UnitAnimationSequence* sequenceA, const UnitAnimationSequence* sequenceB, float startTime,
                      bool keepTimeIfPlaying, bool snap, bool allowReverseBlend);
    // Advances the mesh by dt x speed toward targetWeight over the state's blend time, then fires
    // the key frames the sequences of both slots passed.
    void UpdateAnimationOnMeshes(float dt, float speed, float targetWeight, bool dropPreviousWhenBlended);

    // The resolved animator of the unit's current skin; null without a skin.
    const UnitAnimatorDef* GetAnimatorDef() const;

    UnitAnimatorState GetState() const { return state; }
    UnitAnimatorState GetPreviousState() const { return previousState; }
    float GetFidgetTimer() const { return fidgetTimer; }
    float GetLookValue() const { return lookValue; }
    float GetLastPlaybackSpeed() const { return lastPlaybackSpeed; }
    float GetMovePlaybackSpeed() const { return movePlaybackSpeed; }
    float GetAbilityAnimationSpeed() const { return abilityAnimationSpeed; }
    const Entity* GetAbility() const { return ability; }
    const EntityEffectHook& GetSpawnEffectHook() const { return spawnEffectHook; }
    const UnitAnimationSequence* GetAbilitySequence() const { return abilitySequence; }
    int32_t GetJumpPhase() const { return jumpPhase; }
    int32_t GetTravelPhase() const { return travelPhase; }
    int32_t GetCapturePhase() const { return capturePhase; }

private:
    // The divisors data may give that cannot be divided by when not above 0; each is reported once.
    enum class Divisor : int32_t
    {
        PlaybackSpeed,
        BaseMaxSpeedLinear,
        StumbleAnimationSpeed,
        Count
    };
    // numerator / divisor, or 1 (reported once per unit) for a divisor that is not above 0.
    float RateOver(float numerator, float divisor, Divisor which);

    void UpdateAnimations(float worldTime, float dt);
    bool UpdateDeath(float worldTime, float dt);
    bool UpdateCapture(float worldTime, float dt);
    bool UpdateAbility(float dt);
    bool UpdateCustomBuff(float dt);
    bool UpdateJump(float worldTime, float dt);
    bool UpdateBlink(float worldTime, float dt);
    bool UpdateKnockback(float worldTime, float dt);
    bool UpdateFreeFall(float worldTime, float dt);
    bool UpdateEventPhysicsOverride(float dt);
    bool UpdateGate(bool open, float dt);
    bool UpdateStun(float dt);
    bool UpdateMove(float dt);
    bool UpdateFidget(float dt);
    bool UpdateSpawn(float dt);
    // The skin's spawn effect and sound on the spawn hook, at a point of its spawn group.
    void StartSpawnEffect();
    bool UpdateIdle(float dt);
    // The travel of a knockback or fall: speedMode 0 plays at rate 1, 1 fits the travel, 2 follows
    // the event's speed.
    void UpdateTravel(UnitAnimationType type, int32_t speedMode, bool randomStart, bool keepTime, float worldTime,
                      float dt);
    // Picks the gait for the unit's speed; the start time the gait worked out is returned.
    float UpdateMoveSequence(bool useAlternate);
    void UpdateAnimationsForLook(float dt, bool canLook);
    void PlayStateAnimation(UnitAnimatorState newState, UnitAnimationType type, float dt, float startTime,
                            bool keepTime, bool snap);
    // The key frames the sequence of a slot passed from frame `from` to frame `to` (wrapping once
    // for a loop that went round).
    void PlayKeyframes(const UnitAnimationSequence& sequence, const MeshAnimation& animation, int32_t from, int32_t to);
    void ClearAbility();

    const UnitAnimationSequenceGroup& Group(UnitAnimationType type) const;
    Mesh* GetMesh() const;
    // Whether the mesh's current sequence does not loop and is still short of its end by the
    // animator's blend time.
    bool IsCurrentSequencePlaying() const;
    // Seconds of the mesh's current animation; 0 without one.
    float CurrentDuration() const;
    bool IsPresented() const;

    IUnit& unit;
    UnitAnimatorState state = UnitAnimatorState::Invalid;
    UnitAnimatorState previousState = UnitAnimatorState::Invalid;
    float fidgetTimer = 0.0f;
    bool shouldPlaySpawn = false;
    bool idleBlendStarted = false;
    float movePlaybackSpeed = 0.0f;
    float lastMoveSpeed = 0.0f;
    Entity* ability = nullptr;
    const UnitAnimationSequence* abilitySequence = nullptr;
    float abilityBlendTime = 0.0f;
    float abilityAnimationSpeed = 1.0f;
    bool shouldFinishAbilityAnimation = false;
    float lookValue = 0.0f;
    int32_t jumpPhase = -1;
    int32_t travelPhase = -1;
    int32_t capturePhase = -1;
    // The get-up a travel's recovery waits to start.
    const UnitAnimationSequence* pendingGetUp = nullptr;
    float lastPlaybackSpeed = 1.0f;
    // Carries the skin's spawn effect while the unit is in Spawn.
    EntityEffectHook spawnEffectHook;
    bool reportedDivisors[static_cast<int32_t>(Divisor::Count)] = {};
};
