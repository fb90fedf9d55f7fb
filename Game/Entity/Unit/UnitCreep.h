// The creep component of a unit (state key "creep"): the camp the creep belongs to, the teams it
// is angry with and the place it stands at and returns to.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"

#include <cstdint>

class Entity;

class UnitCreep : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxAggroTeamCount = 2;

    explicit UnitCreep(Entity* thisEntity);

    // "creepCamp" (a reference to a unit), "CreepAggroTeamCount" (at most 2) with each
    // "CreepAggroTeam", "startBasis", "overflowIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The camp's id (0 without one) plus the sum of the aggro teams, the start basis's checksum and
    // the overflow index, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(creepSum.Get([this] {
            uint32_t sum = EntityIdTerm(creepCamp);
            for (int32_t i = 0; i < creepAggroTeams.Count(); ++i)
                sum += static_cast<uint32_t>(creepAggroTeams[i]);
            int32_t basis = 0;
            startBasis.GetChecksum(basis);
            return sum + static_cast<uint32_t>(basis) + static_cast<uint32_t>(overflowIndex);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return creepSum; }

    Entity* CreepCamp() const { return creepCamp; }
    // Joining a camp asserts that the creep had none.
    void SetCreepCamp(Entity* camp);
    // A released camp is forgotten.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    // Each team once; a third one is not kept.
    void AddAggroTeam(int32_t teamIndex);
    bool HasAggroTeam(int32_t teamIndex) const;
    void ClearAggroTeams()
    {
        creepAggroTeams.Clear();
        creepSum.MarkChanged();
    }
    const FixedVector<int32_t, kMaxAggroTeamCount>& AggroTeams() const { return creepAggroTeams; }

    const Basis& StartBasis() const { return startBasis; }
    // Takes the basis as it is.
    void RecordStartBasis(const Basis& basis)
    {
        startBasis = basis;
        creepSum.MarkChanged();
    }
    // Takes the basis, then moves its position to the nearest place on the navigation mesh where the
    // creep's collision circle is clear, on the ground.
    void SetStartBasis(const Basis& basis);

    // The overflow place of the camp the creep holds, -1 for a regular creep.
    int32_t OverflowIndex() const { return overflowIndex; }
    void SetOverflowIndex(int32_t index)
    {
        overflowIndex = index;
        creepSum.MarkChanged();
    }

private:
    Entity* thisEntity;
    Entity* creepCamp = nullptr;
    FixedVector<int32_t, kMaxAggroTeamCount> creepAggroTeams;
    Basis startBasis;
    int32_t overflowIndex = -1;
    // A creep's camp, aggro and home are set when it spawns and seldom after, and a basis is a
    // dozen terms: marked wherever any of them changes or is read.
    PartKeptChecksum creepSum;

    template <typename Io>
    void Visit(Io& io);
};
