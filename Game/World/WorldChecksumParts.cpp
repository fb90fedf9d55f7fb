#include "Game/World/WorldChecksumParts.h"

#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

namespace
{
uint32_t ChecksumOf(const Checksummable& value)
{
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

const char* KindName(int32_t type)
{
    return GetEnumName(GetEnumNames(EntityType()), type);
}

void WriteValue(Archive& archive, const char* label, uint32_t value)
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
    : rand(ChecksumOf(world.GetRandomStreamState()))
    , tick(world.GetTick())
    , teams(ChecksumOf(world.Teams()))
    , players(ChecksumOf(world.Players()))
    , physics(ChecksumOf(world.Physics()))
    , simulation(ChecksumOf(world.Simulation()))
    , gameOver(ChecksumOf(world.GetGameOver()))
    , statistics(ChecksumOf(world.Statistics()))
    , metaEntitiesState(ChecksumOf(world.GetMetaEntitiesState()))
    , quests(ChecksumOf(world.Quests()))
    , dayNight(ChecksumOf(world.DayNight()))
    , surrender(ChecksumOf(world.Surrender()))
    , debugWorldState(ChecksumOf(world.GetDebugWorldState()))
    , detectGrid(ChecksumOf(world.GetDetectGrid()))
    , unitPatchGridForPhysics(ChecksumOf(world.UnitPatchGridForPhysics()))
    , unitPatchGridForAi(ChecksumOf(world.UnitPatchGridForAi()))
    , navMesh(world.GetNavMesh().GetChecksum())
{
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        entityKinds[type] = world.Entities().GetKindChecksum(static_cast<EntityType>(type));
    if (world.GetScript() != nullptr)
        script = ChecksumOf(*world.GetScript());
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
    WriteValue(archive, "rand", rand);
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        WriteValue(archive, KindName(type), entityKinds[type]);
    archive.WriteInt("tick", tick);
    WriteValue(archive, "teams", teams);
    WriteValue(archive, "players", players);
    WriteValue(archive, "physics", physics);
    WriteValue(archive, "script", script);
    WriteValue(archive, "simulation", simulation);
    WriteValue(archive, "gameOver", gameOver);
    WriteValue(archive, "statistics", statistics);
    WriteValue(archive, "metaEntitiesState", metaEntitiesState);
    WriteValue(archive, "quests", quests);
    WriteValue(archive, "dayNight", dayNight);
    WriteValue(archive, "surrender", surrender);
    WriteValue(archive, "debugWorldState", debugWorldState);
    WriteValue(archive, "detectGrid", detectGrid);
    WriteValue(archive, "unitPatchGridForPhysics", unitPatchGridForPhysics);
    WriteValue(archive, "unitPatchGridForAi", unitPatchGridForAi);
    WriteValue(archive, "navMesh", navMesh);
}
