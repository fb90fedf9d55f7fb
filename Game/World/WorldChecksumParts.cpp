#include "Game/World/WorldChecksumParts.h"

#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

namespace
{
uint32_t PartChecksumOf(const Checksummable& value)
{
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

const char* KindName(int32_t type)
{
    return GetEnumName(GetEnumNames(EntityType()), type);
}

void WritePartValue(Archive& archive, const char* label, uint32_t value)
{
    const int32_t written = static_cast<int32_t>(value);
    archive.WriteInt(label, written);
}

void SkipValue(Archive& archive, const char* label)
{
    int32_t scratch = 0;
    archive.ReadInt(label, scratch);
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
    if (world.GetScript() != nullptr)
        script = PartChecksumOf(*world.GetScript());
}

void WorldChecksumParts::Read(Archive& archive)
{
    SkipValue(archive, "rand");
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        SkipValue(archive, KindName(type));
    SkipValue(archive, "tick");
    SkipValue(archive, "teams");
    SkipValue(archive, "players");
    SkipValue(archive, "physics");
    SkipValue(archive, "script");
    SkipValue(archive, "simulation");
    SkipValue(archive, "gameOver");
    SkipValue(archive, "statistics");
    SkipValue(archive, "metaEntitiesState");
    SkipValue(archive, "quests");
    SkipValue(archive, "dayNight");
    SkipValue(archive, "surrender");
    SkipValue(archive, "debugWorldState");
    SkipValue(archive, "detectGrid");
    SkipValue(archive, "unitPatchGridForPhysics");
    SkipValue(archive, "unitPatchGridForAi");
    SkipValue(archive, "navMesh");
}

void WorldChecksumParts::Write(Archive& archive)
{
    WritePartValue(archive, "rand", rand);
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        WritePartValue(archive, KindName(type), entityKinds[type]);
    archive.WriteInt("tick", tick);
    WritePartValue(archive, "teams", teams);
    WritePartValue(archive, "players", players);
    WritePartValue(archive, "physics", physics);
    WritePartValue(archive, "script", script);
    WritePartValue(archive, "simulation", simulation);
    WritePartValue(archive, "gameOver", gameOver);
    WritePartValue(archive, "statistics", statistics);
    WritePartValue(archive, "metaEntitiesState", metaEntitiesState);
    WritePartValue(archive, "quests", quests);
    WritePartValue(archive, "dayNight", dayNight);
    WritePartValue(archive, "surrender", surrender);
    WritePartValue(archive, "debugWorldState", debugWorldState);
    WritePartValue(archive, "detectGrid", detectGrid);
    WritePartValue(archive, "unitPatchGridForPhysics", unitPatchGridForPhysics);
    WritePartValue(archive, "unitPatchGridForAi", unitPatchGridForAi);
    WritePartValue(archive, "navMesh", navMesh);
}
