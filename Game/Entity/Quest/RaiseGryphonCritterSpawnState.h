// The spawning of one critter kind in the raise gryphon quest: its spawn positions in their
// current shuffled order, the next one to use, when the next critter may appear and the critters
// alive.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class RaiseGryphonCritterSpawnState : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxSpawnPositionCount = 8;
    using Positions = FixedVector<Vector3, kMaxSpawnPositionCount>;

    // "spawnPositionCount", the positions, "nextSpawnPositionIndex", "timeOfNextSpawn",
    // "aliveCritters".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    Positions spawnPosition;
    int32_t nextSpawnPositionIndex = 0;
    // World seconds.
    float timeOfNextSpawn = 0.0f;
    EntityList aliveCritters;

private:
    template <typename Io>
    void Visit(Io& io);
};
