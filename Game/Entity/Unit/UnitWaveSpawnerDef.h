// The wave-spawner part of a unit definition ("waveSpawner"): whether the unit feeds its lane with
// waves, and its schedules.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitWaveSpawnerWaveDef.h"

#include <cstdint>

class UnitWaveSpawnerDef : public Archivable
{
public:
    static constexpr int32_t kMaxWaveDefCount = 12;

    // "isWaveSpawner", then only when set "waveDefCount" (at most 12) and each "waveDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each schedule, with the definition's name and the wave's id: "%s specifies %s but it is not a
    // wave.", "%s has wave %s with respawn time <= 0", "%s has wave %s invalid startingLevel",
    // "%s has wave %s with invalid skipSpawn parameters". Answers whether all were sound.
    bool Validate(const char* defName) const;

    bool isWaveSpawner = false;
    FixedVector<UnitWaveSpawnerWaveDef, kMaxWaveDefCount> waveDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
