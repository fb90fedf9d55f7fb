// One use of an ability on behalf of the order that embeds it: the machine resolves the target,
// walks the unit into casting range (or to where an undetected target was last seen), waits a
// moment for a lost target to be seen again, turns the unit towards the target, starts the use
// when the ability allows it and watches it until it ends. It never ends its order itself: its
// update answers the state, and the end states tell the order why the use is over.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedRunsChecksum.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstddef>
#include <cstdint>

class Entity;
class IAbility;
class Order;
class UnitMoveParams;

// The running states come first (MoveToTarget to WaitForDetection), the end states after them.
#define USE_ABILITY_FSM_STATE_VALUES(VALUE) \
    VALUE(MoveToTarget)                     \
    VALUE(MoveToLastKnownTargetPosition)    \
    VALUE(Decide)                           \
    VALUE(TryUse)                           \
    VALUE(UseAbility)                       \
    VALUE(FaceTarget)                       \
    VALUE(WaitForDetection)                 \
    VALUE(InvalidTarget)                    \
    VALUE(TargetLost)                       \
    VALUE(CannotUse)                        \
    VALUE(Used)                             \
    VALUE(MoveFailed)                       \
    VALUE(OutOfRange)
DEFINE_LISTED_ENUM(UseAbilityFSMState, kUseAbilityFSMStateCount, USE_ABILITY_FSM_STATE_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

class UseAbilityFSM final : public Archivable, public Checksummable
{
public:
    using State = UseAbilityFSMState;

    // A target that has just walked out of sight is waited for this long, in seconds, at the
    // place it was last seen.
    static constexpr float kDetectionWaitSeconds = 0.03f;

    // order: the behaviour that embeds the machine; its params and owner are the machine's.
    explicit UseAbilityFSM(Order& order);
    UseAbilityFSM(const UseAbilityFSM&) = delete;
    UseAbilityFSM& operator=(const UseAbilityFSM&) = delete;

    // InvalidTarget to OutOfRange; a value outside the states is reported and answers false.
    static bool IsFinished(State state);

    // Begins a use of ability: the machine must be Invalid. Ends at once in InvalidTarget when the
    // target does not resolve; else decides and takes its first step.
    void Start(Entity* newAbility);
    // One step; answers the state reached. An end state is answered unchanged.
    State Update();
    // Runs the exit action of the current state and the entry action of newState. An order stops
    // the machine with Invalid and then clears the ability.
    void SetState(State newState);

    // The order stops the use: the machine leaves its state for Invalid and lets go of its ability,
    // which it must hold.
    void Stop();
    // Every member back to its constructed value, without any state's actions.
    void Clear();
    // A released entity: the machine forgets it as its target; as its ability it stops as Invalid.
    void OnEntityRemoved(const Entity* entity);
    void OnAbilityRemoved(const Entity* entity);

    // The target unit and point of a use of ability by order, by its smart-cast rule; false when the
    // rule finds none.
    static bool ResolveTarget(const Entity* ability, const Order& order, Entity*& target, Vector3& point);

    bool IsTargetDetected() const;
    bool IsTargetValid() const;
    // Within half the definition's firing arc (at least 0.01 radians) of the owner's facing.
    bool IsFacingTarget() const;

    // The actions of the states.
    void MoveToTarget();
    void MoveToLastKnownTargetPosition();
    void FaceTarget();
    void UseAbility();

    // "ability", "state" (-1 to 12), "targetEntity", "targetPositionAtStart",
    // "canUseAbilityWhileMovingAtStart", "startWaitingForDetectionTime", "isTargetMovingAway",
    // "isTargetDetected".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The ability's id, the state, the target's id, the Fletcher-32 of the start point and the wait
    // time, and the three flags, wrapping at 32 bits. The state and the values of a use change as
    // it moves from step to step, far less often than once a tick: they cost a compare of their
    // copy. The references are read afresh, since a pooled entity's memory is reused under another
    // id. Inline, so that an order adds it without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        const uint32_t values = valuesChecksum.Get([this] { return SumValues(); },
                                                   RunOf<kValueByteCount>(state, startWaitingForDetectionTime));
        checksum = static_cast<int32_t>(values + EntityIdTerm(ability) + EntityIdTerm(targetEntity));
    }

    State GetState() const { return state; }
    Entity* Ability() const { return ability; }
    void ClearAbility() { ability = nullptr; }
    Entity* TargetEntity() const { return targetEntity; }
    void ClearTargetEntity() { targetEntity = nullptr; }
    const Vector3& TargetPositionAtStart() const { return targetPositionAtStart; }
    bool CanUseAbilityWhileMovingAtStart() const { return canUseAbilityWhileMovingAtStart; }
    float StartWaitingForDetectionTime() const { return startWaitingForDetectionTime; }
    bool IsTargetMovingAway() const { return isTargetMovingAway; }

private:
    void OnExit(State leaving);
    void OnEnter(State entering);
    void EnterUseAbility();
    // On entering CannotUse in a client's world: the active hero's refused use, told to its player.
    void ShowCannotUseFeedback() const;
    // The ability's part, or null.
    IAbility* AbilityPart() const;
    bool DoesOwnerTrackTarget() const;
    // The arrival distance of a move into range of the target, never below 0.
    float ArrivalDistanceToTarget() const;
    void StartMove(const UnitMoveParams& move);

    Order& order;
    Entity* ability = nullptr;
    Entity* targetEntity = nullptr;
    // The values, in one run of 24 bytes (with one of padding after the flags) from the state to
    // the waiting time, which their kept sum compares in three words.
    State state = State::Invalid;
    bool canUseAbilityWhileMovingAtStart = false;
    bool isTargetMovingAway = false;
    bool isTargetDetected = false;
    Vector3 targetPositionAtStart;
    // World seconds; -1 while not waiting.
    float startWaitingForDetectionTime = -1.0f;

    // The checksum's terms of every value but the references.
    uint32_t SumValues() const;
    static constexpr std::size_t kValueByteCount = 24;
    ComparedRunsChecksum<kValueByteCount> valuesChecksum;

    template <typename Io>
    void Visit(Io& io);
};
