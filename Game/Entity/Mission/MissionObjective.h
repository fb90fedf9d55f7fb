// The order a mission gives one recruit. The hero bot keeps a copy and ignores an objective equal
// to the one it has, so that missions may hand out the same objective every update without
// restarting the hero's work.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedRunsChecksum.h"
#include "Game/Entity/EntityList.h"

class Entity;

class MissionObjective : public Archivable, public Checksummable
{
public:
    // Entity references resolve through the registry of the state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const MissionObjective& other) const;

    // Back to the defaults.
    void Reset() { *this = MissionObjective(); }

    // A MissionObjectiveType.
    int32_t missionObjectiveType = -1;
    EntityList targetUnits;
    Entity* targetUnit = nullptr;
    Vector3 targetPosition;
    // How far apart two recruits' move positions must be to count as different.
    float duplicateTargetPositionTolerence = 0.0f;
    Vector3 offset;
    float arrivalTolerence = 0.0f;
    int32_t laneIndex = -1;
    // How the hero fights on its way; the missions use 1 and 2.
    int32_t attackMoveType = -1;
    // An AutoCastStance the bot applies while it works on the objective.
    int32_t defaultMissionAutoCastStance = 0;

private:
    // The sum of the values but the references, kept beside a copy of the type and of the run
    // from the target position to the stance: a mission hands out the same objective at nearly
    // every update.
    uint32_t SumValues() const;
    static constexpr std::size_t kValueByteCount = 4 + 44;
    ComparedRunsChecksum<kValueByteCount> valuesSum;

    template <typename Io>
    void Visit(Io& io);
};
