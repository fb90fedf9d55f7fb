// The wave component of a unit (state key "wave"): an invisible unit that creates its members in
// formation, runs their lane rules every 50 ticks and dies (WaveEmpty) when the last one leaves.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class UnitWave : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kSkinGroupNameCapacity = 20;

    explicit UnitWave(Entity* thisEntity);

    // "waveSpawner", a reference to a unit (one to another kind is reported and left empty), then
    // "units", references to the living members.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The spawner's id (0 without one) plus the id checksum of the members.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum =
            static_cast<int32_t>(membersSum.Get([this] { return EntityIdTerm(waveSpawner) + units.IdChecksum(); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return membersSum; }

    Entity* WaveSpawner() const { return waveSpawner; }
    // Asserts that the wave had no spawner.
    void SetWaveSpawner(Entity* spawner);
    const EntityList& Units() const { return units; }

    // Creates the definition's members in order around the wave, with the wave's side and level;
    // their detection is updated only once all exist. skinGroupName: at most 20 characters.
    void SpawnUnits(const char* skinGroupName);
    // A unit joins a wave whose definition has no members.
    void AddUnit(Entity* unit);
    // The member's death: it leaves the wave; the last one to leave kills the wave.
    void RemoveUnit(Entity* unit);
    // A released member leaves the wave as a dead one does; a released spawner is forgotten.
    void ClearReferencesTo(const Entity* unit);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();
    // Every 50 ticks: each member's lane rules, in list order.
    void Update();

private:
    Entity* thisEntity;
    Entity* waveSpawner = nullptr;
    EntityList units;
    // Marked wherever the spawner or the members change or are read.
    PartKeptChecksum membersSum;

    template <typename Io>
    void Visit(Io& io);
};
