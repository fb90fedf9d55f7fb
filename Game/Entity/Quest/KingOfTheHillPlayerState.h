// One player's progress on the hill: whether its hero stood there this tick, and the gold and
// experience earned there and not yet paid out.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Player/Assets.h"

#include <cstdint>

class KingOfTheHillPlayerState : public Archivable, public Checksummable
{
public:
    // "isOnHill", "assetsEarned", "experienceEarned".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    bool isOnHill = false;
    Assets assetsEarned;
    float experienceEarned = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
