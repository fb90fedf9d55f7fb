// A game mode's script whose answers a test sets, and which records the income it is handed. Its
// day-and-night definition and surrender settings are the test's (none unless set).
// Put in place of a world's script with World::ReplaceScript, which then owns it.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/Script/WorldScript.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class FakeWorldScript : public WorldScript
{
public:
    struct Award
    {
        Entity* player;
        float gold;
        EconomyReason reason;
        Entity* unit;
        bool showEffect;
    };

    bool CountsIncomeInStatistics(EconomyReason reason) const override
    {
        return countedReasons.empty() ||
               std::find(countedReasons.begin(), countedReasons.end(), reason) != countedReasons.end();
    }
    bool HasPassiveIncomeStarted() const override { return passiveIncomeStarted; }
    Assets GetPassiveIncomeRate(int32_t) const override { return Assets(passiveIncomeRate); }
    bool IgnoreCostsWhenPurchasingItems(const Entity*) const override { return ignoreCosts; }
    bool AreGlyphsEnabled() const override { return glyphsEnabled; }
    float PlayerRespawnTime(int32_t heroLevel) const override
    {
        return respawnTimeBase + heroLevel * respawnTimePerLevel;
    }
    Basis PlayerSpawnLocation(int32_t) const override { return spawnBasis; }
    // As the standard game modes do: the gold goes to the player's economy.
    void AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit, bool showEffect) override
    {
        awards.push_back({&player, assets.GetGold(), reason, unit, showEffect});
        if (awardsGold)
            player.IPlayer()->economy.AddAssets(reason, assets);
    }

    float GetNextQuestStartTime(bool isFirstQuest) const override
    {
        return isFirstQuest ? firstQuestStartTime : nextQuestStartTime;
    }
    float GetQuestStartDelay(bool) const override { return questStartDelay; }
    void OnQuestFinished(Entity& quest) override { finishedQuests.push_back(&quest); }
    const WorldDayNightDef* GetDayNightDef() const override { return dayNightDef; }
    int32_t GetLaneCount() const override { return laneCount; }
    const TeamSurrenderDef* GetTeamSurrenderDef() const override { return teamSurrenderDef; }
    // None while the test lists no quest.
    const EntityDefIdList* GetAvailableQuests() const override
    {
        return availableQuests.ids.Count() > 0 ? &availableQuests : nullptr;
    }

    // Empty: every reason counts.
    std::vector<EconomyReason> countedReasons;
    bool passiveIncomeStarted = true;
    float passiveIncomeRate = 0.0f;
    int32_t laneCount = 0;
    bool ignoreCosts = false;
    bool glyphsEnabled = true;
    float respawnTimeBase = 0.0f;
    float respawnTimePerLevel = 0.0f;
    Basis spawnBasis;
    bool awardsGold = true;
    std::vector<Award> awards;
    float firstQuestStartTime = 0.0f;
    float nextQuestStartTime = 0.0f;
    float questStartDelay = 0.0f;
    std::vector<Entity*> finishedQuests;
    const WorldDayNightDef* dayNightDef = nullptr;
    const TeamSurrenderDef* teamSurrenderDef = nullptr;
    EntityDefIdList availableQuests;
};
