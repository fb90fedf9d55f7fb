/*
 * Loads the meta data of the packages in the manifest once and answers questions about maps and
 * game modes from that table. Setup fills the table, Teardown empties it, and the destructor
 * asserts that it is empty. Game mode queries go through FindGameMode, which turns an id into a
 * map index and a mode index; callers then read the record or fall back to a default. Pointers and
 * references into the table last only until Teardown.
 */
#include "Game/World/WorldPackageSystem.h"

#include "Core/Data/DataManifest.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldPackage.h"

WorldPackageSystem* g_worldPackageSystem = nullptr;

namespace
{
constexpr const char* kUnknownDisplayName = "???";
}

WorldPackageSystem::~WorldPackageSystem()
{
    ASSERT(worldDatas.Count() == 0);
}

void WorldPackageSystem::Setup()
{
    ProfilerScope scope("Setup:WorldPackageSystem");
    DataManifest manifest;
    manifest.Load(kManifestFolder, kManifestExtension, kManifestName, "WorldPackageSystem::Setup");
    ASSERT(worldDatas.Count() == 0);
    // All names are added before the second loop starts, so the table does not grow while that
    // loop holds references into it.
    for (const DataManifest::Item& item : manifest.GetItems())
        worldDatas.PushBack().name = item;
    for (WorldData& worldData : worldDatas)
    {
        const WorldPackage package(worldData.name);
        Archive* archive = package.CreateArchiveToRead(WorldMetaData::kItemName, kMetaDataVersion);
        // The map keeps its entry with default meta data, so it is still found by name.
        if (archive == nullptr)
            continue;
        worldData.metaData.Read(*archive);
        g_dataSystem->CloseDefinitionArchive(archive);
    }
}

void WorldPackageSystem::Teardown()
{
    worldDatas.Clear();
}

// Case does not matter here, so "arena" finds "Arena". The first match in manifest order wins, and
// -1 means none.
int32_t WorldPackageSystem::FindWorldDataIndex(const char* name) const
{
    for (int32_t i = 0; i < worldDatas.Count(); ++i)
    {
        if (StringCompareNoCase(worldDatas[i].name, name) == 0)
            return i;
    }
    return -1;
}

const WorldMetaData* WorldPackageSystem::GetWorldMetaData(const char* name) const
{
    const int32_t index = FindWorldDataIndex(name);
    return index >= 0 ? &worldDatas[index].metaData : nullptr;
}

// Goes through the maps in table order and through the modes of each, so an id used twice resolves
// to the earlier map. An id held by the second mode of the third map gives {2, 1}.
WorldPackageSystem::GameModeLocation WorldPackageSystem::FindGameMode(const char* gameModeId) const
{
    for (int32_t i = 0; i < worldDatas.Count(); ++i)
    {
        const DynamicVector<WorldGameMode>& gameModes = worldDatas[i].metaData.gameModes;
        for (int32_t k = 0; k < gameModes.Count(); ++k)
        {
            if (AreStringsEqual(gameModes[k].id, gameModeId))
                return GameModeLocation{i, k};
        }
    }
    return GameModeLocation{};
}

// Indexes without a test of its own: the location must have passed IsFound, and the table must not
// have changed since.
const WorldGameMode& WorldPackageSystem::GetGameMode(const GameModeLocation& location) const
{
    return worldDatas[location.worldDataIndex].metaData.gameModes[location.gameModeIndex];
}

// An unknown id gives null without a report, so a caller can use this to ask whether a mode
// exists.
const WorldMetaData* WorldPackageSystem::GetWorldMetaDataForGameMode(const char* gameModeId) const
{
    const GameModeLocation location = FindGameMode(gameModeId);
    return location.IsFound() ? &worldDatas[location.worldDataIndex].metaData : nullptr;
}

WorldPackageSystem::GameModeLocation WorldPackageSystem::FindGameModeOrReport(const char* gameModeId) const
{
    const GameModeLocation location = FindGameMode(gameModeId);
    if (!location.IsFound())
        REPORT_ERROR("GameModeId not found : %s", gameModeId != nullptr ? gameModeId : "(null)");
    // Returned in either case; the report does not replace the caller's own IsFound test.
    return location;
}

const WorldGameMode* WorldPackageSystem::FindGameModeRecordOrReport(const char* gameModeId) const
{
    const GameModeLocation location = FindGameModeOrReport(gameModeId);
    return location.IsFound() ? &GetGameMode(location) : nullptr;
}

const WorldData& WorldPackageSystem::GetWorldDataForGameMode(const char* gameModeId) const
{
    const GameModeLocation location = FindGameModeOrReport(gameModeId);
    // An unknown id gets emptyWorldData, so the caller has a reference to read either way.
    return location.IsFound() ? worldDatas[location.worldDataIndex] : emptyWorldData;
}

PlayerSlotConfiguration WorldPackageSystem::GetPlayerSlotConfiguration(const char* gameModeId) const
{
    const WorldGameMode* gameMode = FindGameModeRecordOrReport(gameModeId);
    return gameMode != nullptr ? gameMode->playerSlotConfiguration : PlayerSlotConfiguration::Invalid;
}

PlayerAiDifficulty WorldPackageSystem::GetAiDifficulty(const char* gameModeId) const
{
    const WorldGameMode* gameMode = FindGameModeRecordOrReport(gameModeId);
    // An unknown id yields Hard, which the caller cannot tell from a mode that is set to Hard;
    // only the report shows the difference.
    return gameMode != nullptr ? gameMode->aiDifficulty : PlayerAiDifficulty::Hard;
}

WorldScriptType WorldPackageSystem::GetScriptType(const char* gameModeId) const
{
    const WorldGameMode* gameMode = FindGameModeRecordOrReport(gameModeId);
    return gameMode != nullptr ? gameMode->scriptType : WorldScriptType::Invalid;
}

// Gives 0 both for an unknown id, which is reported, and for a mode without a valid slot
// configuration, which asserts. Callers that divide by the result have to allow for that.
int32_t WorldPackageSystem::GetPlayersPerTeam(const char* gameModeId) const
{
    const WorldGameMode* gameMode = FindGameModeRecordOrReport(gameModeId);
    if (gameMode == nullptr)
        return 0;
    const PlayerSlotConfiguration slotConfiguration = gameMode->playerSlotConfiguration;
    if (!ASSERT(slotConfiguration != PlayerSlotConfiguration::Invalid))
        return 0;
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which takes an id.
    return ::GetPlayersPerTeam(slotConfiguration);
}

const char* WorldPackageSystem::GetGameModeDisplayName(const char* gameModeId) const
{
    const GameModeLocation location = FindGameMode(gameModeId);
    if (location.IsFound())
        return GetGameMode(location).displayName.GetText();
    OUTPUT_PRINT("GameModeId not found : %s", gameModeId != nullptr ? gameModeId : "(null)");
    return kUnknownDisplayName;
}
