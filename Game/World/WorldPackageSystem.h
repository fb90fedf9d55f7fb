// Every world package the world manifest lists, with its meta data, and the
// answers about game modes: which package holds a game mode and how that mode
// seats its players, runs its rules and plays its computer players. Package
// names match in any letter case, game-mode ids only exactly; where two
// packages offer the same id, the first in manifest order wins.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/WorldData.h"

#include <cstdint>

class WorldMetaData;

class WorldPackageSystem
{
public:
    static constexpr const char* kManifestName = "_WorldManifest";
    static constexpr const char* kManifestFolder = "World";
    static constexpr const char* kManifestExtension = ".worldManifest";
    static constexpr int32_t kMetaDataVersion = 0;

    // Where a game mode lies: the package's index and the mode's index in its meta data, -1 for none.
    struct GameModeLocation
    {
        int32_t worldDataIndex = -1;
        int32_t gameModeIndex = -1;
        bool IsFound() const { return worldDataIndex >= 0; }
    };

    WorldPackageSystem() = default;
    ~WorldPackageSystem();
    WorldPackageSystem(const WorldPackageSystem&) = delete;
    WorldPackageSystem& operator=(const WorldPackageSystem&) = delete;

    // Reads the manifest, then each package's meta data; a package without readable meta data
    // offers no game modes.
    void Setup();
    void Teardown();

    int32_t FindWorldDataIndex(const char* name) const;
    const WorldMetaData* GetWorldMetaData(const char* name) const;
    GameModeLocation FindGameMode(const char* gameModeId) const;
    const WorldMetaData* GetWorldMetaDataForGameMode(const char* gameModeId) const;

    // The lookups below report "GameModeId not found : %s" for an absent game mode and answer
    // their fallback: an empty package, -1, Hard, -1 and 0.
    const WorldData& GetWorldDataForGameMode(const char* gameModeId) const;
    PlayerSlotConfiguration GetPlayerSlotConfiguration(const char* gameModeId) const;
    PlayerAiDifficulty GetAiDifficulty(const char* gameModeId) const;
    WorldScriptType GetScriptType(const char* gameModeId) const;
    int32_t GetPlayersPerTeam(const char* gameModeId) const;
    // The game mode's name text; an absent game mode is only logged and answers "???".
    const char* GetGameModeDisplayName(const char* gameModeId) const;
    // The game mode's record, or null after the report.
    const WorldGameMode* FindGameModeRecordOrReport(const char* gameModeId) const;

    const DynamicVector<WorldData>& GetWorldDatas() const { return worldDatas; }

private:
    // FindGameMode, reporting an absent game mode.
    GameModeLocation FindGameModeOrReport(const char* gameModeId) const;
    const WorldGameMode& GetGameMode(const GameModeLocation& location) const;

    DynamicVector<WorldData> worldDatas;
    // What GetWorldDataForGameMode answers for an absent game mode.
    WorldData emptyWorldData;
};

extern WorldPackageSystem* g_worldPackageSystem;
