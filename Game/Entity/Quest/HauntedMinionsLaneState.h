// The ghosts standing on one lane of the haunted minions quest and when the last appeared.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class HauntedMinionsLaneState : public Archivable, public Checksummable
{
public:
    // "spawnedObjectiveUnits", "lastSpawnTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    EntityList spawnedObjectiveUnits;
    // Seconds of world time.
    float lastSpawnTime = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
