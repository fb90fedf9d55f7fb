/*
 * Takes a snapshot of a world's checksums, one value per part, and archives it part by part. The
 * constructor copies every checksum out of the world at once, so later changes to the world do not
 * show in the record. Visit then passes each value through VisitPart, for writing and reading
 * alike.
 */
#include "Game/World/WorldChecksumParts.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

namespace
{
uint32_t PartChecksumOf(const Checksummable& value)
{
    // GetChecksum hands its result back as a signed integer; the cast below keeps the bits, so -1
    // becomes 4294967295.
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

const char* KindName(int32_t type)
{
    // The EntityType() argument only picks the table of names; the kind looked up is type.
    return GetEnumName(GetEnumNames(EntityType()), type);
}

// Written as the 32-bit integer of its bits; a read passes over it, keeping this world's part.
template <typename Io>
void VisitPart(Io& io, const char* label, uint32_t value)
{
    // io gets this local, not the member, so whatever a read puts into it is dropped on return.
    // The value 4294967295 is archived as -1.
    int32_t archived = static_cast<int32_t>(value);
    io.Int(label, archived);
}
} // namespace

WorldChecksumParts::WorldChecksumParts(const World& world)
    : rand(PartChecksumOf(world.GetRandomStreamState()))
    , tick(world.GetTick())
    , teams(PartChecksumOf(world.Teams()))
    , players(PartChecksumOf(world.Players()))
    , physics(PartChecksumOf(world.Physics()))
    , simulation(PartChecksumOf(world.Simulation()))
    , gameOver(PartChecksumOf(world.GetGameOver()))
    , statistics(PartChecksumOf(world.Statistics()))
    , metaEntitiesState(PartChecksumOf(world.GetMetaEntitiesState()))
    , quests(PartChecksumOf(world.Quests()))
    , dayNight(PartChecksumOf(world.DayNight()))
    , surrender(PartChecksumOf(world.Surrender()))
    , debugWorldState(PartChecksumOf(world.GetDebugWorldState()))
    , detectGrid(PartChecksumOf(world.GetDetectGrid()))
    , unitPatchGridForPhysics(PartChecksumOf(world.UnitPatchGridForPhysics()))
    , unitPatchGridForAi(PartChecksumOf(world.UnitPatchGridForAi()))
    , navMesh(world.GetNavMesh().GetChecksum())
{
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        entityKinds[type] = world.Entities().GetKindChecksum(static_cast<EntityType>(type));
    // A world may have no script; its part then stays at the 0 it was initialized with.
    if (world.GetScript() != nullptr)
        script = PartChecksumOf(*world.GetScript());
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldChecksumParts)

template <typename Io>
void WorldChecksumParts::Visit(Io& io)
{
    VisitPart(io, "rand", rand);
    // The labels are the kinds' enum names, so renaming a kind also changes the label of its part.
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        VisitPart(io, KindName(type), entityKinds[type]);
    VisitPart(io, "tick", static_cast<uint32_t>(tick));
    VisitPart(io, "teams", teams);
    VisitPart(io, "players", players);
    VisitPart(io, "physics", physics);
    VisitPart(io, "script", script);
    VisitPart(io, "simulation", simulation);
    VisitPart(io, "gameOver", gameOver);
    VisitPart(io, "statistics", statistics);
    VisitPart(io, "metaEntitiesState", metaEntitiesState);
    VisitPart(io, "quests", quests);
    VisitPart(io, "dayNight", dayNight);
    VisitPart(io, "surrender", surrender);
    VisitPart(io, "debugWorldState", debugWorldState);
    VisitPart(io, "detectGrid", detectGrid);
    VisitPart(io, "unitPatchGridForPhysics", unitPatchGridForPhysics);
    VisitPart(io, "unitPatchGridForAi", unitPatchGridForAi);
    VisitPart(io, "navMesh", navMesh);
}
