// The game-wide table of tuning constants that every world, the user interface and the front end
// read, in 31 sections. Each section is a record of its own loaded from
// "WorldConst/<label>.worldConst"; a missing file leaves the section at its defaults. A file
// changed while the program runs is loaded again through the file watcher, and the game
// signal WorldConstLoaded tells the readers.
//
// The constants are part of the deterministic simulation: every client loads identical files,
// and nothing in the simulation writes to them.
#pragma once

#include "Core/Data/FileWatcherOwner.h"
#include "Game/Render/MainViewCameraConstData.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Game/ServiceRecords/GoodRewardsDef.h"
#include "Game/World/Bounties/BountyLibrary.h"
#include "Game/World/Const/AfkConstData.h"
#include "Game/World/Const/AttackConstData.h"
#include "Game/World/Const/BuffConstData.h"
#include "Game/World/Const/ChallengeConstData.h"
#include "Game/World/Const/DamageConstData.h"
#include "Game/World/Const/DayNightConstData.h"
#include "Game/World/Const/EconomyConstData.h"
#include "Game/World/Const/ExperienceConstData.h"
#include "Game/World/Const/HeroConstData.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Game/World/Const/ItemConstData.h"
#include "Game/World/Const/LobbyConstData.h"
#include "Game/World/Const/MiniMapConstData.h"
#include "Game/World/Const/MusicConstData.h"
#include "Game/World/Const/QuestConstData.h"
#include "Game/World/Const/RenderConstData.h"
#include "Game/World/Const/SettingsConstData.h"
#include "Game/World/Const/SoundConstData.h"
#include "Game/World/Const/SteamStatsConstData.h"
#include "Game/World/Const/TerrainConstData.h"
#include "Game/World/Const/TutorialConstData.h"
#include "Game/World/Const/UnitConstData.h"
#include "Game/World/Const/UseAbilityOrdersBehaviorConstData.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/Const/WorldStatisticsConstData.h"
#include "Game/World/Goods/GoodLibrary.h"
#include "Game/World/Lore/LoreBookLibrary.h"

#include <cstdint>

class WorldConstData;

class WorldConst : public FileWatcherOwner
{
public:
    static constexpr int32_t kSectionCount = 31;

    // One section of the table; data is null for a section whose record is not in the program.
    struct Section
    {
        const char* label;
        WorldConstData* data;
    };
    using SectionTable = Section[kSectionCount];

    WorldConst() = default;
    virtual ~WorldConst();
    WorldConst(const WorldConst&) = delete;
    WorldConst& operator=(const WorldConst&) = delete;

    // Loads every section in table order, then signals WorldConstLoaded.
    void Setup();
    // Resets every section and stops watching its file.
    void Teardown();
    bool IsSetup() const { return isSetup; }
    // Once the entity definitions exist: resolves the definition ids of every section.
    void ValidateEntityDefIds();
    // The section whose file has this name without folder and extension (case-sensitive), or null.
    WorldConstData* FindSection(const char* fileName);
    // The sections in setup order, which is also the order of validation and teardown.
    void GetSections(SectionTable& sections);

    float GetArmorDamageScalar(float armor) const { return damage.GetArmorDamageScalar(armor); }
    int32_t FindDefenseResponseIndex(DefenseResponderType responder, float baseAmount, float damageAmount) const
    {
        return damage.FindDefenseResponseIndex(responder, baseAmount, damageAmount);
    }
    int32_t GetGlyphPointsBetweenLevels(int32_t oldLevel, int32_t newLevel) const
    {
        return experience.GetGlyphPointsBetweenLevels(oldLevel, newLevel);
    }

    // The file watcher's callback: loads the section again and signals WorldConstLoaded.
    void OnFileChanged(void* item, const char* path) override;

    // The sections, named as their labels, in table order.
    AttackConstData attack;
    BuffConstData buff;
    DamageConstData damage;
    ExperienceConstData experience;
    EconomyConstData economy;
    UnitConstData unit;
    TerrainConstData terrain;
    UserInterfaceConstData userInterface;
    HeroConstData hero;
    HeroKitsConstData heroKits;
    MainViewCameraConstData camera;
    RenderConstData render;
    SettingsConstData settings;
    WorldStatisticsConstData worldStatistics;
    LobbyConstData lobby;
    ItemConstData item;
    QuestConstData quest;
    MiniMapConstData miniMap;
    GoodLibrary goods;
    BountyLibrary bounties;
    LoreBookLibrary loreBooks;
    GoodRewardsDef goodRewards;
    MusicConstData music;
    SoundConstData sound;
    DayNightConstData dayNight;
    UseAbilityOrdersBehaviorConstData useAbilityOrdersBehavior;
    SteamStatsConstData steamStats;
    TutorialConstData tutorial;
    ChallengeConstData challenge;
    AfkConstData afk;

private:
    void SetupData(WorldConstData& section, const char* label);
    // One load attempt: Reset, Read and OnRead when the file opens, OnLoadFinished always.
    void LoadData(WorldConstData& section);
    void ReloadData(WorldConstData& section);

    bool isSetup = false;
};

extern WorldConst* g_worldConst;
