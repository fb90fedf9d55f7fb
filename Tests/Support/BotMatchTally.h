// What a match played by computer players shows of their play, counted as the host ticks: the
// special abilities each hero used, the levels each hero reached, the gold each player spent in the
// shop, the creep camps emptied and the quests that ended. Install it on the host's world before the first tick and
// call AfterTick after each one.
#pragma once

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class BotMatchTally : public WorldCombatLogListener
{
public:
    static constexpr int32_t kSeatCount = 16;

    // A quest that stopped being the world's active one, and how it stood then.
    struct EndedQuest
    {
        QuestType type = QuestType::Invalid;
        int32_t tick = 0;
        // -1 when it ran out of time without a winner.
        int32_t winningTeamIndex = -1;
    };

    explicit BotMatchTally(World& world)
        : world(world)
    {
        world.CombatLog().AddCallback(this);
    }
    ~BotMatchTally() { world.CombatLog().RemoveCallback(this); }
    BotMatchTally(const BotMatchTally&) = delete;
    BotMatchTally& operator=(const BotMatchTally&) = delete;

    void OnCombatLogEvent(const WorldCombatLogEvent& event) override
    {
        if (event._kind == CombatLogEventKind::ItemPurchased)
            CountPurchase(event);
        else if (event._kind == CombatLogEventKind::Death && event._deathType == DeathType::CreepCampEmpty)
            ++creepCampsCleared;
        else if (event._kind == CombatLogEventKind::Death && IsHero(event._target))
            ++heroDeaths[TeamSlot(event._target)];
        else if (event._kind == CombatLogEventKind::Damage && IsHero(event._target) && IsHero(event._source))
            heroDamageToHeroes[TeamSlot(event._source)] += event._damageDealt;
        else if (event._kind == CombatLogEventKind::LevelGained && IsHero(event._target))
            CountLevel(event);
    }

    // Deaths of the heroes of team 0 and 1, whoever killed them.
    int32_t HeroDeaths(int32_t team) const { return heroDeaths[team]; }
    // Damage the heroes of team 0 and 1 dealt to heroes.
    float HeroDamageToHeroes(int32_t team) const { return heroDamageToHeroes[team]; }

    // Notes the abilities used and the quest that ended in the tick just run.
    void AfterTick()
    {
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
            CountAbilityUses(seat);
        Entity* active = world.Quests().ActiveQuest();
        if (active == runningQuest)
            return;
        if (runningQuest != nullptr)
        {
            EndedQuest ended;
            ended.type = runningType;
            ended.tick = world.GetTick();
            ended.winningTeamIndex = runningQuest->IQuest()->winningTeamIndex;
            endedQuests.push_back(ended);
        }
        runningQuest = active;
        runningType = active != nullptr ? active->IQuest()->Def().questType : QuestType::Invalid;
    }

    // Uses of the hero's special abilities by the player of the seat, by ability name.
    const std::map<std::string, int32_t>& AbilityUses(int32_t seat) const { return abilityUses[seat]; }
    int32_t TotalAbilityUses(int32_t seat) const
    {
        int32_t total = 0;
        for (const auto& [name, uses] : abilityUses[seat])
            total += uses;
        return total;
    }
    // The tick after which each special ability of the seat's hero was first learned, by name;
    // one never learned is missing.
    const std::map<std::string, int32_t>& LearnedTicks(int32_t seat) const { return learnedTicks[seat]; }
    // Each level the seat's hero reached, with the tick it was reached at, in the order reached.
    const std::vector<std::pair<int32_t, int32_t>>& LevelTicks(int32_t seat) const { return levelTicks[seat]; }
    float GoldSpent(int32_t seat) const { return goldSpent[seat]; }
    int32_t CreepCampsCleared() const { return creepCampsCleared; }
    const std::vector<EndedQuest>& EndedQuests() const { return endedQuests; }

private:
    void CountPurchase(const WorldCombatLogEvent& event)
    {
        const Entity* hero = event._target;
        Entity* player = hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->ownership.GetPlayer() : nullptr;
        if (player == nullptr || player->IPlayer() == nullptr)
            return;
        const IPlayer& part = *player->IPlayer();
        // The shop opens a transaction for every inventory purchase, newest first; a glyph costs
        // glyph points and opens none. A purchase that adds to a stack names no new item.
        const auto& transactions = part.shopTransactionHistory.Transactions();
        const bool isGlyph = event._item != nullptr && event._item->IItem()->Def()->itemType != ItemType::Inventory;
        if (part.playerIndex < 0 || part.playerIndex >= kSeatCount || transactions.Count() == 0 || isGlyph)
            return;
        goldSpent[part.playerIndex] += transactions[0].assetsDelta.GetGold();
    }

    void CountLevel(const WorldCombatLogEvent& event)
    {
        const Entity* player = event._target->IUnit()->ownership.GetPlayer();
        const int32_t seat = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->playerIndex : -1;
        if (seat >= 0 && seat < kSeatCount)
            levelTicks[seat].emplace_back(event._level, world.GetTick());
    }

    static bool IsHero(const Entity* unit)
    {
        return unit != nullptr && unit->IUnit() != nullptr && unit->IUnit()->IsHero();
    }
    static int32_t TeamSlot(const Entity* unit) { return unit->IUnit()->ownership.TeamIndex() == 1 ? 1 : 0; }

    void CountAbilityUses(int32_t seat)
    {
        const Entity* player = world.Players().GetPlayer(seat);
        const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
        if (hero == nullptr)
            return;
        const UnitAbilities& abilities = hero->IUnit()->abilities;
        for (int32_t slot = 0; slot < abilities.SpecialCount(abilities.ActiveAbilitySetIndex()); ++slot)
        {
            const Entity* ability = abilities.SpecialAbility(slot);
            if (ability == nullptr)
                continue;
            if (ability->IAbility()->Level() >= 0 && learned.insert(ability).second)
                learnedTicks[seat].emplace(ability->Def()->entityDefId.GetName(), world.GetTick());
            const float executed = ability->IAbility()->lastExecuteTime;
            auto known = lastExecuteTimes.find(ability);
            if (known != lastExecuteTimes.end() && known->second != executed)
                ++abilityUses[seat][ability->Def()->entityDefId.GetName()];
            lastExecuteTimes[ability] = executed;
        }
    }

    World& world;
    std::array<std::map<std::string, int32_t>, kSeatCount> abilityUses;
    std::array<std::map<std::string, int32_t>, kSeatCount> learnedTicks;
    std::array<std::vector<std::pair<int32_t, int32_t>>, kSeatCount> levelTicks;
    std::set<const Entity*> learned;
    std::map<const Entity*, float> lastExecuteTimes;
    std::array<float, kSeatCount> goldSpent{};
    int32_t creepCampsCleared = 0;
    std::array<int32_t, 2> heroDeaths{};
    std::array<float, 2> heroDamageToHeroes{};
    Entity* runningQuest = nullptr;
    QuestType runningType = QuestType::Invalid;
    std::vector<EndedQuest> endedQuests;
};
