// A unit in one of the last-hit challenge's attack-chain lists and the game time it entered it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class LastHitChallengeAttackChainUnit : public Archivable, public Checksummable
{
public:
    // "unitId" (a reference to a unit), "timeStateCreated".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The unit's id plus the Fletcher-32 of the time.
    void GetChecksum(int32_t& checksum) const override;

    Entity* unit = nullptr;
    // Seconds of game time.
    float timeStateCreated = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
