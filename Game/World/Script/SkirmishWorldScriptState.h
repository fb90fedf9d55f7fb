// What the lane game remembers of a match: which opening steps are done and, after victory, the
// losing side's keep.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class Entity;

class SkirmishWorldScriptState : public Archivable, public Checksummable
{
public:
    // "capturePointsEnabledAfterStart", "welcomeMajorAlertSpawned",
    // "minionSpawnCountDownMajorAlertSpawned", "minionSpawnMajorAlertSpawned", then the entity
    // reference "afterVictoryFocusUnit" (a unit or none; anything else is reported and cleared).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The number of flags set, plus the focus unit's id.
    void GetChecksum(int32_t& checksum) const override;

    bool capturePointsEnabledAfterStart = false;
    bool welcomeMajorAlertSpawned = false;
    bool minionSpawnCountDownMajorAlertSpawned = false;
    bool minionSpawnMajorAlertSpawned = false;
    Entity* afterVictoryFocusUnit = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
