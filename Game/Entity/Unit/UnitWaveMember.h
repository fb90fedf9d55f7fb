// The wave-member component of a unit (state key "waveMember"): the wave the unit walks its lane
// with and its place in the wave's formation. Every 50 ticks its wave runs Update, which keeps the
// unit on the spawner's lane path behind or beside its minions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class UnitWaveMember : public Archivable, public Checksummable
{
public:
    explicit UnitWaveMember(Entity* thisEntity);

    // "wave", a reference to a unit; one to another kind of entity is reported and left empty.
    // "waveMemberDefIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The wave's id (0 without one) plus the index.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(
            placeSum.Get([this] { return EntityIdTerm(wave) + static_cast<uint32_t>(waveMemberDefIndex); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return placeSum; }

    Entity* Wave() const { return wave; }
    int32_t WaveMemberDefIndex() const { return waveMemberDefIndex; }
    // Joining a wave asserts that the unit was in none; null leaves it.
    void SetWave(Entity* newWave);
    void SetWaveMemberDefIndex(int32_t index);

    // A released wave is forgotten with the member's place in it.
    void ClearReferencesTo(const Entity* unit);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    // The lane order: a point-group walk along the wave spawner's path, in formation, from the
    // script; attackMoveType is OrderParams' kAttackMoveNone or kAttackMoveAll.
    void IssueLaneOrder(int32_t attackMoveType, bool reverse);
    // The member's rules for its lane order, from its definition's behaviour.
    void Update();

private:
    // Moves to the centre of the fighting minions unless the unit stands there already.
    void StayWithMinions(const EntityList& fighting);
    Entity* WaveSpawner() const;
    // Whether the centre of the minions lies forward of the unit along the spawner's lane.
    bool IsAhead(const EntityList& minions) const;
    float Now() const;

    Entity* thisEntity;
    Entity* wave = nullptr;
    int32_t waveMemberDefIndex = -1;
    // Marked wherever the wave or the index is set, cleared or read.
    PartKeptChecksum placeSum;

    template <typename Io>
    void Visit(Io& io);
};
