// The wave-spawner part of a unit definition ("waveSpawner"): whether the unit feeds its lane with
// waves. The spawner's schedules join it with the waves themselves.
#pragma once

#include "Core/Archive/Archive.h"

class UnitWaveSpawnerDef : public Archivable
{
public:
    // "isWaveSpawner".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool isWaveSpawner = false;
};
