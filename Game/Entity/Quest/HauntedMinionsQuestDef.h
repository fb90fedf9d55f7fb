// The haunted minions quest's record in a quest definition: the ghost a dying lane minion may
// leave, how likely, how often and how many per lane, how far from its path a unit still stands
// on a lane, the kills that win, the winners' reward item and the instruction text.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class HauntedMinionsQuestDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId killGhostInstruction;
    int32_t victoryKillCount = 0;
    EntityDefId objectiveUnitDefId;
    // 0 to 1.
    float objectiveUnitSpawnChance = 0.0f;
    // Seconds.
    float minObjectiveUnitSpawnIntervalPerLane = 0.0f;
    int32_t maxObjectiveUnitCountPerLane = 0;
    float unitInLaneTolerance = 0.0f;
    EntityDefId rewardItemDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
