// One side's towers in one lane while the kill adjacent lane towers quest runs: all of them in
// label order, and the one the side must not lose.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class KillLaneTowersLaneState : public Archivable, public Checksummable
{
public:
    // "ownedTowers", "lossConditionTower"; references through the state's registry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of ownedTowers + the id of lossConditionTower.
    void GetChecksum(int32_t& checksum) const override;

    EntityList ownedTowers;
    Entity* lossConditionTower = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
