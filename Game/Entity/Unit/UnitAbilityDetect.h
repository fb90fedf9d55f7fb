// The unit component that gives a unit's position away when it uses an ability on a side: that
// side sees the tile the unit stood on for a few seconds, even through fog, as a WithLOS area of
// the world constants' reveal range in the detection grid. One reveal per side (slot team index
// + 1); never for the unit's own side. A reveal ends when its time is up, or earlier once the
// revealed tile is grass and the unit has left that grass patch.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/AbilityUseRevealState.h"

#include <cstdint>

class DetectGrid;
class Entity;

class UnitAbilityDetect : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kSideCount = 3;

    explicit UnitAbilityDetect(Entity* thisEntity);
    UnitAbilityDetect(const UnitAbilityDetect&) = delete;
    UnitAbilityDetect& operator=(const UnitAbilityDetect&) = delete;

    // "StateByTeam" (exactly 3) and one "state" per side.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(statesSum.Get([this] { return ComputeContainerChecksum(stateByTeam); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return statesSum; }

    // The revealer (a unit the ability reached) reveals this unit to its side: a reveal on the
    // same tile only has its time renewed; one on another tile moves there. The sides' detected
    // flags of the unit follow at once. A null revealer reveals nothing.
    void Reveal(const Entity* revealer);
    // The detection pass: ends the reveals whose time is up or whose grass patch the unit left.
    void UpdateReveals();
    // Around a day/night change: every running reveal's area leaves the grid and comes back,
    // the reveals themselves stay. AddAllReveals also restores the areas after a state load.
    void RemoveAllReveals();
    void AddAllReveals();
    // The unit leaves the world: every reveal ends.
    void ClearReveals();
    // A refused state read: its reveals never entered the grid (a state enters them as it is
    // restored), so they end without withdrawing anything.
    void ForgetRefusedReveals();
    // True when every running reveal names a tile of grid: only a state from outside holds one
    // off it, whose area the grid could never enter.
    bool AreRevealsInside(const DetectGrid& grid) const;

    // Of a side slot (team index + 1).
    const AbilityUseRevealState& StateOfSide(int32_t slot) const { return stateByTeam[slot]; }

private:
    // Registers (delta 1) or withdraws (-1) the area of a side slot.
    void ChangeReveal(int32_t slot, int32_t delta) const;
    void EndReveal(int32_t slot);

    Entity* thisEntity;
    FixedArray<AbilityUseRevealState, kSideCount> stateByTeam;
    // A reveal starts, moves or ends only on this class's own paths, while most units are never
    // revealed at all: each such path marks the sum.
    PartKeptChecksum statesSum;

    template <typename Io>
    void Visit(Io& io);
};
