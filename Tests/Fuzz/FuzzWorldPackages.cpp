/*
 * Turns the input into a manifest and two meta data files, loads them through WorldPackageSystem
 * and checks the result against a manifest loaded separately. All three files must be written
 * before either load. Each package is then checked for bounded values, for lookups by name and
 * game mode id, and for a binary round trip.
 */
#include "Fuzz/FuzzWorldPackages.h"

#include "Core/Data/DataManifest.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/WorldPackageSystem.h"

#include <cstring>
#include <string>

namespace
{
// The order is part of the input format: the first name's file has a length in front, the second
// takes the rest. The loop that writes the files runs over exactly two names.
const char* const kPackageNames[] = {"Alpha", "Beta"};

// The search stops at the capacity, so a buffer without a terminator is reported without reading
// past its end, which strlen would do.
bool IsTerminated(const char* buffer, int32_t capacity)
{
    return std::memchr(buffer, '\0', static_cast<size_t>(capacity)) != nullptr;
}

// Accepts -1 as "none" besides the real values: with a count of 3, the numbers -1 to 2 pass and 3
// fails.
template <typename E>
bool WorldPackagesIsValueOrNone(E value, int32_t count)
{
    const int32_t number = static_cast<int32_t>(value);
    return number >= -1 && number < count;
}

// Runs before the lookups and the round trip, because those treat the game mode ids as terminated
// strings.
bool IsWellFormed(const WorldMetaData& metaData)
{
    if (!FUZZ_CHECK(metaData.teams.Count() <= WorldMetaData::kMaxTeamCount) ||
        !FUZZ_CHECK(IsTerminated(metaData.guideTextureName, WorldMetaData::kGuideTextureNameCapacity)) ||
        !FUZZ_CHECK(WorldPackagesIsValueOrNone(metaData.defaultGroundMaterial, kWorldGroundMaterialTypeCount)))
        return false;
    for (const WorldGameMode& gameMode : metaData.gameModes)
    {
        if (!FUZZ_CHECK(IsTerminated(gameMode.id, WorldGameMode::kIdCapacity)) ||
            !FUZZ_CHECK(WorldPackagesIsValueOrNone(gameMode.playerSlotConfiguration, kPlayerSlotConfigurationCount)) ||
            !FUZZ_CHECK(WorldPackagesIsValueOrNone(gameMode.scriptType, kWorldScriptTypeCount)) ||
            !FUZZ_CHECK(WorldPackagesIsValueOrNone(gameMode.aiDifficulty, kPlayerAiDifficultyCount)))
            return false;
    }
    return true;
}

// Meta data written in the binary form reads back to the same game modes and teams.
void CheckRoundTrip(WorldMetaData& metaData)
{
    WorldMetaData reread;
    // Teams are compared by count alone, while game modes are compared by the four fields named in
    // the lambda below.
    if (!CheckBinaryReread([&](Archive& archive) { metaData.Write(archive); },
                           [&](Archive& archive) { reread.Read(archive); }) ||
        !FUZZ_CHECK(reread.teams.Count() == metaData.teams.Count()))
        return;
    CheckListsEqual(metaData.gameModes, reread.gameModes, [](const WorldGameMode& a, const WorldGameMode& b) {
        return std::strcmp(a.id, b.id) == 0 && a.playerSlotConfiguration == b.playerSlotConfiguration &&
               a.scriptType == b.scriptType && a.aiDifficulty == b.aiDifficulty;
    });
}
}

void FuzzWorldPackages(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    FuzzDataRoot root;
    size_t manifestSize = 0;
    // The inner call takes the length before the outer one takes the bytes: 02 00 41 42 gives the
    // two-byte manifest "AB". manifestSize receives the number of bytes really handed out, and
    // that is what gets written.
    const uint8_t* manifestBytes = input.TakeBytes(input.TakeUInt16(), manifestSize);
    if (!FUZZ_CHECK(!root.Write("World/_WorldManifest.worldManifest", manifestBytes, manifestSize).empty()))
        return;
    for (int32_t i = 0; i < 2; ++i)
    {
        size_t fileSize = 0;
        const uint8_t* fileBytes = input.TakeBytes(i == 0 ? input.TakeUInt16() : input.Remaining(), fileSize);
        const std::string path = std::string("World/") + kPackageNames[i] + "/worldMetaData.worldMetaData";
        if (!FUZZ_CHECK(!root.Write(path, fileBytes, fileSize).empty()))
            return;
    }

    // Loaded independently of the system, with the system's own folder, extension and name, to
    // serve as the expected list.
    DataManifest manifest;
    manifest.Load(WorldPackageSystem::kManifestFolder, WorldPackageSystem::kManifestExtension,
                  WorldPackageSystem::kManifestName, "fuzz");
    WorldPackageSystem system;
    system.Setup();
    const DynamicVector<WorldData>& worldDatas = system.GetWorldDatas();
    // One package for every listed name, in manifest order, whatever its meta data.
    if (FUZZ_CHECK(worldDatas.Count() == manifest.GetItems().Count()))
    {
        // Failed checks leave by break and not by return, so that Teardown below still runs.
        for (int32_t i = 0; i < worldDatas.Count(); ++i)
        {
            const WorldData& worldData = worldDatas[i];
            if (!FUZZ_CHECK(std::strcmp(worldData.name, manifest.GetItems()[i]) == 0) ||
                !IsWellFormed(worldData.metaData))
                break;
            // A name is found at its own place or at an earlier one of the same name in any case.
            const int32_t found = system.FindWorldDataIndex(worldData.name);
            // If the manifest lists "Alpha" and then "ALPHA", the lookup for index 1 may give 0. A
            // result of -1 or a later index fails.
            if (!FUZZ_CHECK(found >= 0 && found <= i))
                break;
            // Each game mode is found at its own place or at an earlier one of the same id.
            for (int32_t k = 0; k < worldData.metaData.gameModes.Count(); ++k)
            {
                const WorldPackageSystem::GameModeLocation location =
                    system.FindGameMode(worldData.metaData.gameModes[k].id);
                // The mode index matters only within the same package. If mode 0 of package 0 and
                // mode 2 of package 1 share an id, looking up the latter may give package 0, which
                // passes at once as 0 < 1. This break leaves only the inner loop, so the round
                // trip below still runs.
                if (!FUZZ_CHECK(location.worldDataIndex >= 0 && location.worldDataIndex <= i) ||
                    !FUZZ_CHECK(location.worldDataIndex < i || location.gameModeIndex <= k))
                    break;
            }
            // CheckRoundTrip takes a non-const record, and the system's list is const here, so it
            // works on a copy.
            WorldMetaData copy = worldData.metaData;
            CheckRoundTrip(copy);
        }
    }
    system.Teardown();
}
