// The state of an ability's current use: whether it runs, what it carries (amplified use states,
// critical attack, attack-rate variance, the owner's numbers frozen at its start), its target, the
// buffs that end it or keep the ability swapped, and its four progress values. Part of the
// ability's state; the archive visits the fields in another order than they are declared.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Time/TimeProgress.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/KeptChecksum.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"

class Entity;

class AbilityUseState : public Archivable, public Checksummable
{
public:
    // "isUsingAbility", "amplifiedUseStates", "isCriticalAttack", "cooldownRateVariance",
    // "hasActionExecuted", "hasCommitCompleted", "targetEntity", "targetPosition",
    // "secondaryActionBuff", "cachedEntityState", "lastTimeProgressUpdated", "actionProgress",
    // "commitProgress", "useProgress", "cooldownProgress", "watchedBuff". The references go by
    // id through the world's entities; the buffs must name buffs.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The flags as 0 or 1, the three references' ids, the Fletcher-32 of the variance, the last
    // update time and the target's three coordinates, the cached state's and the four progress
    // checksums, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    // What an ability's checksum reads comes first, the kept sum of the owner's frozen numbers
    // last among it; the amplified states it carries, which no checksum reads, and those numbers
    // follow.
    bool isUsingAbility = false;
    bool isCriticalAttack = false;
    float cooldownRateVariance = 0.0f;
    bool hasActionExecuted = false;
    bool hasCommitCompleted = false;
    // The buff whose removal ends the use.
    Entity* watchedBuff = nullptr;
    Entity* targetEntity = nullptr;
    Vector3 targetPosition;
    // The buff that keeps the ability swapped to its secondary.
    Entity* secondaryActionBuff = nullptr;
    // Seconds of world time.
    float lastTimeProgressUpdated = 0.0f;
    TimeProgress actionProgress;
    TimeProgress commitProgress;
    TimeProgress useProgress;
    // 1 when ready.
    TimeProgress cooldownProgress;

private:
    // Copied with the state it sums.
    KeptChecksum cachedEntityStateSum;

public:
    AbilityAmplifiedUseStates amplifiedUseStates;

    // The owner's numbers frozen as the use started; set only here, where its sum is marked.
    const WorldActionCachedEntityState& CachedEntityState() const { return cachedEntityState; }
    void SetCachedEntityState(const WorldActionCachedEntityState& state)
    {
        cachedEntityState = state;
        cachedEntityStateSum.MarkChanged();
    }
    // Its checksum, kept between uses: it changes only as a use starts or stops.
    uint32_t CachedEntityStateChecksum() const
    {
        return cachedEntityStateSum.Get([this] { return ElementChecksum(cachedEntityState); });
    }

private:
    template <typename Io>
    void Visit(Io& io);

    WorldActionCachedEntityState cachedEntityState;
};
