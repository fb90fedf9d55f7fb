// The checksum of a world broken into its parts, written beside the state of a saved game so
// that a save and the world it loads into can be compared part by part when their checksums
// differ. A feature's part joins the record with the feature, in the record's order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class World;

class WorldChecksumParts : public Archivable
{
public:
    // The parts of the world's current state.
    explicit WorldChecksumParts(const World& world);

    // A record read is only passed over: its values describe the world that wrote it.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    uint32_t rand = 0;
    // Per entity kind, the sum of id plus own checksum.
    FixedArray<uint32_t, kEntityTypeCount> entityKinds;
    int32_t tick = -1;
    uint32_t teams = 0;
    uint32_t players = 0;
    uint32_t physics = 0;
    uint32_t script = 0;
    uint32_t simulation = 0;
    uint32_t gameOver = 0;
    uint32_t statistics = 0;
    uint32_t metaEntitiesState = 0;
    uint32_t quests = 0;
    uint32_t dayNight = 0;
    uint32_t surrender = 0;
    uint32_t debugWorldState = 0;
    uint32_t detectGrid = 0;
    uint32_t unitPatchGridForPhysics = 0;
    uint32_t unitPatchGridForAi = 0;
    uint32_t navMesh = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
