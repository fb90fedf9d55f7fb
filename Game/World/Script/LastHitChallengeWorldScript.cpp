/*
 * Runs the last-hit challenge: it turns unit deaths and damage into points, streaks and bonuses,
 * and ends the game once the enemy waves are spent. OnNewGameStarted prepares the state, the unit
 * callbacks score into it and its statistics, and Update shows timed alerts, settles multi-kills
 * and checks for completion. StepStreak picks the multiplier the points depend on, so the order of
 * the scoring calls matters. State changes do not depend on whether the world sends game signals;
 * alerts, effects and floating texts do. At completion the statistics are copied into a report for
 * the online service.
 */
#include "Game/World/Script/LastHitChallengeWorldScript.h"

#include "Core/Math/MathLib.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerShopTransaction.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/ServiceRecords/LastHitChallengeReport.h"
#include "Game/ServiceRecords/QorLastHitChallenges.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/LaneGameRules.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPlayers.h"

#include <cstring>

namespace
{
// Null without world constants, so each caller checks it and falls back to no points, no index or
// an empty name.
const LastHitChallengeData* ChallengeData()
{
    return g_worldConst != nullptr ? &g_worldConst->challenge.lastHitChallenge : nullptr;
}

// Returns the first entry of the type. A type the data does not list gives null, which BasePoints
// and Duration turn into 0.
const LastHitChallengeBonusData* BonusData(LastHitChallengeBonusPointType type)
{
    const LastHitChallengeData* data = ChallengeData();
    if (data == nullptr)
        return nullptr;
    for (int32_t i = 0; i < data->bonusData.Count(); ++i)
    {
        if (data->bonusData[i].bonusType == type)
            return &data->bonusData[i];
    }
    return nullptr;
}

int32_t BasePoints(LastHitChallengeBonusPointType type)
{
    const LastHitChallengeBonusData* bonus = BonusData(type);
    return bonus != nullptr ? bonus->basePoints : 0;
}

// A bonus missing from the data has a window of 0 seconds, which the inclusive comparisons still
// accept for two events at the same game time.
float Duration(LastHitChallengeBonusPointType type)
{
    const LastHitChallengeBonusData* bonus = BonusData(type);
    return bonus != nullptr ? bonus->duration : 0.0f;
}

// A unit that died this tick is still in play until the dead-unit pass has applied its death: the
// challenger's last hit on it is scored there, after the script's update.
bool IsChallengeUnitInPlay(const World& world, const Entity* unit)
{
    if (unit == nullptr || unit->IUnit() == nullptr)
        return false;
    return !unit->IUnit()->death.IsDead() || world.Simulation().IsUnitInDeadList(unit);
}

const char* DefName(const Entity* entity)
{
    return entity != nullptr ? entity->Def()->entityDefId.GetName() : "";
}

// The result points into the list, so it must be used before anything is added or erased.
LastHitChallengeAttackChainUnit* FindChainUnit(DynamicVector<LastHitChallengeAttackChainUnit>& list, const Entity* unit)
{
    for (LastHitChallengeAttackChainUnit& entry : list)
    {
        if (entry.unit == unit)
            return &entry;
    }
    return nullptr;
}

// Drops the entries older than duration; whether any was.
bool DropOlderThan(DynamicVector<LastHitChallengeAttackChainUnit>& list, float now, float duration)
{
    bool dropped = false;
    LastHitChallengeAttackChainUnit* i = list.Begin();
    while (i != list.End())
    {
        // Strictly older: with a duration of 2, an entry made at 10 is kept at 12 and dropped at
        // 12.5.
        if (now - i->timeStateCreated > duration)
        {
            i = list.Erase(i);
            dropped = true;
        }
        else
            ++i;
    }
    return dropped;
}

// Does not look for duplicates; callers use FindChainUnit first, so that a unit has one entry per
// list.
void AddChainUnit(DynamicVector<LastHitChallengeAttackChainUnit>& list, Entity* unit, float now)
{
    LastHitChallengeAttackChainUnit& entry = list.PushBack();
    entry.unit = unit;
    entry.timeStateCreated = now;
}
} // namespace

LastHitChallengeWorldScript::LastHitChallengeWorldScript()
    : unitImmunityDependencies(*this, def.unitImmunityDependenciesDef)
{
}

void LastHitChallengeWorldScript::ResolveReferences(const char* gameModeId)
{
    // These ids are optional. An empty one stays unresolved, and the code that uses it tests
    // IsEmpty and IsValid before asking for the proxy.
    for (const EntityDefId* id : {&def.recallAbility, &def.powerUpSpawningUnitDef, &def.powerUpUnitDef})
    {
        if (!id->IsEmpty())
            id->ResolveOrFail(gameModeId);
    }
}

Entity* LastHitChallengeWorldScript::Challenger() const
{
    const World* world = GetWorld();
    return world != nullptr ? world->Players().GetPlayer(kChallengerPlayerIndex) : nullptr;
}

// Null without a challenger. ShowFloatingText accepts that null, so the scoring code passes the
// hero on unchecked.
Entity* LastHitChallengeWorldScript::ChallengerHero() const
{
    const Entity* challenger = Challenger();
    return challenger != nullptr ? challenger->IPlayer()->avatar.Hero() : nullptr;
}

// Without a challenger this is -1, and a unit with any other team index then counts as an enemy.
int32_t LastHitChallengeWorldScript::ChallengerTeamIndex() const
{
    const Entity* challenger = Challenger();
    return challenger != nullptr ? challenger->IPlayer()->teamIndex : -1;
}

// A world that plays a recording does not reach the service, so watching a run does not register
// it again.
bool LastHitChallengeWorldScript::ReachesOnlineService() const
{
    const World* world = GetWorld();
    return world != nullptr && world->GetWorldClient() != nullptr && !world->IsPlayingRecording() &&
           GetQorLastHitChallenges() != nullptr;
}

void LastHitChallengeWorldScript::OnNewGameStarted()
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    Entity* playerHero = ChallengerHero();
    if (ASSERT_AS(playerHero != NULL, "playerHero != NULL") && ReachesOnlineService())
    {
        const Entity* proxy = playerHero->Def()->proxyEntity;
        FixedString<256> heroName;
        // A proxy with a positive id is added to the name, as in "Name:12"; otherwise the name
        // stands alone.
        if (proxy != nullptr && proxy->GetId() > 0)
            heroName.Format("%s:%d", DefName(playerHero), proxy->GetId());
        else
            heroName.Format("%s", DefName(playerHero));
        GetQorLastHitChallenges()->RequestHeroGameReport(heroName);
    }
    GiveStartingAssets(def.income);
    FindSpawnerAndTowers();
    // Creates the report for each kind of unit, which AddSpawn and AddLastHit need before they can
    // count.
    state.statistics.Reset();
    state.attackChainDamagedUnits.Clear();
    state.attackChainKilledUnits.Clear();
    unitImmunityDependencies.OnNewGameStarted();
}

// Finds the spawner and the towers by comparing the script labels of the units with those in def.
// The first unit with the spawner's label is taken, and towers are added until their list is full.
void LastHitChallengeWorldScript::FindSpawnerAndTowers()
{
    const EntityList& units = GetWorld()->Entities().EntitiesOfType(EntityType::Unit);
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        // The search ends early only when both are settled: the spawner is known and no further
        // tower fits.
        if (state.enemyWaveSpawner != nullptr && !state.enemyTowers.CanPushBack())
            break;
        Entity* unit = *i;
        const UnitMetaData* record = unit->IUnit()->MetaData();
        if (record == nullptr)
            continue;
        if (state.enemyWaveSpawner == nullptr && std::strcmp(record->scriptLabel, def.enemyWaveSpawnerLabel) == 0)
            state.enemyWaveSpawner = unit;
        for (const LastHitChallengeWorldScriptDef::Text& label : def.enemyTowerLabels)
        {
            if (state.enemyTowers.CanPushBack() && std::strcmp(record->scriptLabel, label) == 0)
                state.enemyTowers.PushBack(unit);
        }
    }
    // A missing spawner or tower is reported and play goes on; without towers no kill can earn the
    // tower bonus.
    ASSERT_AS(state.enemyWaveSpawner != NULL && state.enemyTowers.Count() > 0,
              "_state._enemyWaveSpawner != NULL && _state._enemyTowers.Count() > 0");
}

void LastHitChallengeWorldScript::Update(float)
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    if (world->GetDebugWorldState().ignoreScript || world->GetGameOver().IsGameOver())
        return;
    UpdateAlert(def.welcomeMajorAlertTime, def.welcomeAlert, state.welcomeMajorAlertSpawned);
    UpdateAlert(def.minionSpawnCountdownMajorAlertTime, def.minionSpawnCountdownAlert,
                state.minionSpawnCountdownMajorAlertSpawned);
    UpdateAlert(def.minionSpawnDelayTime, def.minionSpawnAlert, state.minionSpawnMajorAlertSpawned);
    // Settles a multi-kill whose window has passed. One still open when the game ends is settled
    // by the second call, in UpdateCompletion, because later updates return at the game-over test
    // above.
    ResolveMultiKill();
    UpdateCompletion();
}

void LastHitChallengeWorldScript::UpdateAlert(float time, const MajorAlertDef& alert, bool& spawned) const
{
    // Fires on the first update past the time, not at it: with a time of 5, an update at exactly
    // 5.0 does nothing.
    if (spawned || !(GetGameTime() > time))
        return;
    ShowAlert(alert);
    // Every world notes the alert, shown or not, so that their states stay equal.
    spawned = true;
}

void LastHitChallengeWorldScript::ShowAlert(const MajorAlertDef& alert) const
{
    if (!GetWorld()->ShouldSendGameSignals())
        return;
    GameSignal signal(GameSignalType::ShowMajorAlert);
    // The signal carries a pointer, not a copy. The alerts passed in belong to def, so they
    // outlast the call.
    signal.majorAlertDef = &alert;
    SendGameSignal(signal);
}

void LastHitChallengeWorldScript::ShowFloatingText(Entity* unit, MainViewFloatingTextType type, int32_t points) const
{
    if (unit != nullptr && GetWorld()->ShouldSendGameSignals())
        GetDamagePresentation().AddFloatingText(*unit, type, static_cast<float>(points));
}

// Only logs the points; the caller adds them to the statistics itself. Unlike alerts and texts,
// this does not depend on ShouldSendGameSignals.
void LastHitChallengeWorldScript::ReportPoints(CombatLogEventKind kind, int32_t points) const
{
    Entity* hero = ChallengerHero();
    WorldCombatLogEvent event(kind, hero);
    event._source = hero;
    event._sourcePlayer = Challenger();
    event._value = static_cast<float>(points);
    GetWorld()->CombatLog().Notify(event);
}

int32_t LastHitChallengeWorldScript::CurrentMultiplierValue() const
{
    // A challenge without multipliers scores every last hit once.
    if (def.lastHitMultipliers.Count() == 0)
        return 1;
    // An index outside the list is reported and scores with a factor of 1.
    if (!ASSERT_AS(def.lastHitMultipliers.IsIndexValid(state.lastHitMultiplierIndex), "IsIndexValid(i)"))
        return 1;
    return def.lastHitMultipliers[state.lastHitMultiplierIndex].multiplierValue;
}

// Pays out the multi-kill collected by ScoreLastHit, either once no further last hit can join it
// or at once when the game is over.
void LastHitChallengeWorldScript::ResolveMultiKill()
{
    if (state.multiKillSize == 0)
        return;
    const bool isGameOver = GetWorld()->GetGameOver().IsGameOver();
    // The window is inclusive, as in ScoreLastHit: at exactly its full length another last hit
    // could still join, so the payout waits.
    if (!isGameOver &&
        GetGameTime() - state.previousLastHitTime <= Duration(LastHitChallengeBonusPointType::MultiKills))
        return;
    const LastHitChallengeBonusData* bonusData = BonusData(LastHitChallengeBonusPointType::MultiKills);
    int32_t bonus = 0;
    if (bonusData != nullptr)
    {
        // The bonus grows by a power of the size. With a scalar of 2, 10 base points, a size of 3
        // and a multiplier of 2 it is 2^2 * 10 * 2 = 80; a size of 1 gives a power of 1. The
        // multiplier is the one in force at the payout, so a miss since the last hits can lower
        // it.
        const float power =
            CMath::Pow(static_cast<float>(bonusData->pointsSizeScalar), static_cast<float>(state.multiKillSize - 1));
        bonus = static_cast<int32_t>(power * static_cast<float>(bonusData->basePoints) *
                                     static_cast<float>(CurrentMultiplierValue()));
    }
    state.statistics.pointsFromMultikillBonus += bonus;
    state.statistics.AddMultiKillBonus(state.multiKillSize);
    // Cleared only after the statistics have taken the size. A size of 0 makes the next call
    // return at once, so the same group is not paid twice.
    state.multiKillSize = 0;
    ReportPoints(CombatLogEventKind::MultiKillBonusEarned, bonus);
    ShowFloatingText(ChallengerHero(), MainViewFloatingTextType::ChallengeMultiKillEarned, bonus);
    ShowAlert(def.multiKillMajorAlert);
}

// Ends the game when the spawner has nothing left to spawn and no wave, nor any member of one, is
// still in play. One unit in play is enough to put it off to a later update.
void LastHitChallengeWorldScript::UpdateCompletion()
{
    // Without its spawner, which the new game reported, the challenge cannot end by itself.
    const Entity* spawner = state.enemyWaveSpawner;
    if (spawner == nullptr || spawner->IUnit() == nullptr)
        return;
    const UnitWaveSpawner& waveSpawner = spawner->IUnit()->waveSpawner;
    if (waveSpawner.RemainingSpawnCount() != 0)
        return;
    World& world = *GetWorld();
    const EntityList& waves = waveSpawner.Waves();
    for (EntityList::ConstIterator i = waves.Begin(); i != waves.End(); ++i)
    {
        // A unit killed this tick still holds the end back, so its last hit can be scored before
        // the report is made.
        if (IsChallengeUnitInPlay(world, *i))
            return;
        const EntityList& members = (*i)->IUnit()->wave.Units();
        for (EntityList::ConstIterator m = members.Begin(); m != members.End(); ++m)
        {
            if (IsChallengeUnitInPlay(world, *m))
                return;
        }
    }
    // The order matters: with the game already over, ResolveMultiKill ignores its window and pays
    // at once, and the report filled below then includes that bonus.
    world.GetGameOver().SetGameOver(0, WorldGameOverType::LastHitChallengeComplete);
    ResolveMultiKill();
    // Ending the game does not depend on the online service; only the report does.
    if (!ReachesOnlineService())
        return;
    Qor::LastHitChallengeReport report;
    FillReport(report);
    GetQorLastHitChallenges()->RegisterCompletedChallenge(report);
}

void LastHitChallengeWorldScript::FillReport(Qor::LastHitChallengeReport& report) const
{
    const Entity* player = Challenger();
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    const Entity* hero = player->IPlayer()->avatar.Hero();
    if (!ASSERT_AS(hero != NULL, "hero != NULL"))
        return;
    report.heroName.Append(DefName(hero));
    const PlayerItems& items = player->IPlayer()->items;
    // Glyph slots may stand empty: only the glyphs held are named.
    for (int32_t slot = 0; slot < PlayerItems::kMaxGlyphItemSlotsPerPlayer; ++slot)
    {
        const Entity* glyph = items.glyphItems.ItemAt(slot);
        if (glyph != nullptr)
            report.glyphs.PushBack().Append(DefName(glyph));
    }
    for (EntityList::ConstIterator i = items.gearItems.Begin(); i != items.gearItems.End(); ++i)
    {
        if (ASSERT_AS(*i != NULL, "gearItemIter.entity != NULL"))
            report.gearNames.PushBack().Append(DefName(*i));
    }
    const PlayerAttributes::AttributePoints& points = player->IPlayer()->attributes.Points();
    for (int32_t i = 0; i < points.Count(); ++i)
        report.attributePoints.PushBack(points[i]);
    const LastHitChallengeStatistics& statistics = state.statistics;
    // The highest streak includes one still running, while the average dates from the last streak
    // that ended.
    report.highestStreak = statistics.maxLastHitStreakValue;
    report.averageStreak = statistics.averageLastHitStreakValue;
    report.pointsFromUnitKills = statistics.pointsFromLastHits;
    report.pointsFromMultiKillBonus = statistics.pointsFromMultikillBonus;
    report.pointsFromBasicAttackChainBonus = statistics.pointsFromBasicAttackChainBonus;
    report.pointsFromFirstBloodBonus = statistics.pointsFromFirstBloodBonus;
    report.pointsFromKillUnderTowerBonus = statistics.pointsFromKillUnderTowerBonus;
    const LastHitChallengeData* data = ChallengeData();
    // Each kind gets an entry, even one without a last hit. Where the challenge data has no
    // matching entry the name stays empty and the counts are still sent.
    for (int32_t i = 0; i < statistics.unitLastHitReports.Count(); ++i)
    {
        Qor::UnitInfo& unit = report.unitInfos.PushBack();
        if (data != nullptr && data->unitLastHitData.IsIndexValid(i))
            unit.name.Append(data->unitLastHitData[i].unitDef.GetName());
        unit.killCount = statistics.unitLastHitReports[i].lastHitCount;
        unit.spawnCount = statistics.unitLastHitReports[i].spawnCount;
        unit.pointsGained = statistics.unitLastHitReports[i].pointsEarned;
    }
    for (const LastHitChallengeItemInfo& info : statistics.itemInfos)
    {
        Qor::ItemInfo& item = report.itemInfos.PushBack();
        item.name.Append(DefName(info.proxyItem));
        item.quantity = info.count;
    }
}

// Gives the index of the unit's kind in the challenge data, or -1 for a unit worth no points. The
// same index selects the kind's report in the statistics.
int32_t LastHitChallengeWorldScript::SignificantUnitIndexOf(const Entity& unit)
{
    const LastHitChallengeData* data = ChallengeData();
    if (data == nullptr || unit.IUnit() == nullptr)
        return -1;
    for (int32_t i = 0; i < data->unitLastHitData.Count(); ++i)
    {
        const EntityDefId& id = data->unitLastHitData[i].unitDef;
        // Kinds are compared by proxy, so all units made from one definition match. The id is
        // tested first because an empty or invalid one has no proxy to compare.
        if (!id.IsEmpty() && id.IsValid() && id.GetProxyUnit() == unit.Def()->proxyEntity)
            return i;
    }
    return -1;
}

void LastHitChallengeWorldScript::OnUnitCreated(Entity& unit)
{
    // The challenger's own units are not counted as spawns, just as their deaths are not counted
    // as misses in OnUnitKilled.
    if (unit.IUnit() == nullptr || unit.IUnit()->ownership.TeamIndex() == ChallengerTeamIndex())
        return;
    const int32_t index = SignificantUnitIndexOf(unit);
    if (index != -1)
        state.statistics.AddSpawn(index);
}

void LastHitChallengeWorldScript::OnUnitKilled(Entity& killedUnit, Entity*, Entity* creditedPlayer)
{
    unitImmunityDependencies.OnUnitDeathChanged(killedUnit);
    const int32_t index = SignificantUnitIndexOf(killedUnit);
    if (index != -1)
    {
        if (creditedPlayer != nullptr && creditedPlayer == Challenger())
        {
            // ScoreLastHit must come first: it raises totalLastHits, which ScoreFirstBlood tests,
            // and steps the streak, so the bonuses after it use the multiplier this kill has
            // reached.
            ScoreLastHit(killedUnit, index);
            ScoreFirstBlood();
            ScoreKillUnderTower(killedUnit);
            DropPowerUp(killedUnit);
        }
        else if (killedUnit.IUnit()->ownership.TeamIndex() != ChallengerTeamIndex())
        {
            // An enemy worth points that died without credit to the challenger is a miss: it ends
            // the streak and rules out the first-blood bonus.
            state.missedLastHits += 1;
            StepStreak(false);
        }
    }
    // The power-up is itself a unit, and its death counts as the pick-up, whoever is credited with
    // it.
    if (!def.powerUpUnitDef.IsEmpty() && def.powerUpUnitDef.IsValid() &&
        killedUnit.Def()->proxyEntity == def.powerUpUnitDef.GetProxyUnit())
        ShowAlert(def.powerUpPickedUpMajorAlert);
}

void LastHitChallengeWorldScript::ScoreLastHit(Entity& killedUnit, int32_t significantUnitIndex)
{
    const LastHitChallengeData* data = ChallengeData();
    // The index comes from SignificantUnitIndexOf, which found it in this same list, so it is not
    // checked again.
    const int32_t pointValue = data != nullptr ? data->unitLastHitData[significantUnitIndex].pointValue : 0;
    // Read before StepStreak, so the hit that reaches a step is still scored with the old factor.
    // With a step to 2 at a streak of 5, the fifth hit scores once and the sixth twice.
    const int32_t points = pointValue * CurrentMultiplierValue();
    state.totalLastHits += 1;
    state.statistics.AddLastHit(significantUnitIndex, points);
    const float now = GetGameTime();
    // Counts the hits that follow another within the window; the first of a group only opens it.
    // With a window of 2, hits at 10, 11 and 12 raise the size by 2.
    if (now - state.previousLastHitTime <= Duration(LastHitChallengeBonusPointType::MultiKills))
        state.multiKillSize += 1;
    // Set after the comparison above, or each hit would be measured against itself.
    state.previousLastHitTime = now;
    StepStreak(true);
    ReportPoints(CombatLogEventKind::ChallengePointsEarned, points);
    // The state is complete at this point; what follows is presentation only.
    if (!GetWorld()->ShouldSendGameSignals())
        return;
    ShowFloatingText(&killedUnit, MainViewFloatingTextType::ChallengePointsEarned, points);
    GetDamagePresentation().StartPointEffect(killedUnit, def.pointsOnLastHitEffectId, def.pointsOnLastHitSoundId,
                                             def.pointsOnLastHitEffectAttachPointGroup, nullptr);
}

// Lengthens or ends the streak of last hits, then chooses the multiplier step that fits its new
// length.
void LastHitChallengeWorldScript::StepStreak(bool hit)
{
    if (hit)
    {
        state.lastHitStreak += 1;
        state.statistics.OnLastHit(state.lastHitStreak);
    }
    else
    {
        // A second miss in a row finds the streak at 0; closing it again would add an empty streak
        // and pull the average down.
        if (state.lastHitStreak > 0)
            state.statistics.EndLastHitStreak();
        state.lastHitStreak = 0;
    }
    const int32_t oldIndex = state.lastHitMultiplierIndex;
    // Takes the last step whose threshold is reached. The thresholds must rise, since the search
    // stops at the first one too high: with 0, 5 and 10 and a streak of 7 it passes 0 and 5, stops
    // at 10 and leaves index 1. If none is reached the index keeps its value, so a first threshold
    // of 0 is what lets a miss lead back to the first step.
    for (int32_t i = 0; i < def.lastHitMultipliers.Count(); ++i)
    {
        if (def.lastHitMultipliers[i].lastHitThreshold > state.lastHitStreak)
            break;
        state.lastHitMultiplierIndex = i;
    }
    if (state.lastHitMultiplierIndex == oldIndex || !def.lastHitMultipliers.IsIndexValid(state.lastHitMultiplierIndex))
        return;
    Entity* hero = ChallengerHero();
    if (hero == nullptr || !GetWorld()->ShouldSendGameSignals())
        return;
    const LastHitChallengeMultiplierDef& multiplier = def.lastHitMultipliers[state.lastHitMultiplierIndex];
    GetDamagePresentation().StartPointEffect(*hero, multiplier.acquiredMultiplierEffectId,
                                             multiplier.acquiredMultiplierSoundId,
                                             def.acquiredMultiplierEffectAttachPointGroup, nullptr);
    ShowAlert(multiplier.majorAlertDef);
}

void LastHitChallengeWorldScript::ScoreFirstBlood()
{
    // The current kill is already counted, so a total of 1 means it is the first. One earlier miss
    // forfeits the bonus for the run.
    if (state.totalLastHits != 1 || state.missedLastHits != 0)
        return;
    const LastHitChallengeData* data = ChallengeData();
    const int32_t bonus = CurrentMultiplierValue() * (data != nullptr ? data->pointsForFirstBlood : 0);
    state.statistics.pointsFromFirstBloodBonus += bonus;
    ReportPoints(CombatLogEventKind::FirstBloodBonusEarned, bonus);
    ShowFloatingText(ChallengerHero(), MainViewFloatingTextType::ChallengeFirstBloodEarned, bonus);
    ShowAlert(def.firstBloodMajorAlert);
}

// Rewards a last hit made within the attack range of an enemy tower and keeps the streak of such
// kills. A last hit out of reach of all towers ends that streak.
void LastHitChallengeWorldScript::ScoreKillUnderTower(Entity& killedUnit)
{
    for (Entity* tower : state.enemyTowers)
    {
        if (tower == nullptr || tower->IUnit() == nullptr)
            continue;
        const Entity* towerAttackAbility = tower->IUnit()->abilities.AttackAbility();
        if (!ASSERT_AS(towerAttackAbility != NULL && towerAttackAbility->IAbility() != NULL,
                       "towerAttackAbility != NULL"))
            continue;
        const IAbility& ability = *towerAttackAbility->IAbility();
        // The range is that of the tower's attack ability at its present level; a unit exactly at
        // that distance still counts.
        const float range = ability.ActiveRange(ability.Level());
        if (WorldPhysics::DistanceBetweenUnits(*tower->IUnit(), *killedUnit.IUnit(), UnitBoundingType::WorldAction) >
            range)
            continue;
        const int32_t bonus = CurrentMultiplierValue() * BasePoints(LastHitChallengeBonusPointType::KillsUnderTower);
        // Raised before AddKillUnderTower, which expects the length with this kill included.
        state.killUnderTowerStreak += 1;
        state.statistics.pointsFromKillUnderTowerBonus += bonus;
        state.statistics.AddKillUnderTower(state.killUnderTowerStreak);
        ReportPoints(CombatLogEventKind::KillUnderTowerBonusEarned, bonus);
        ShowFloatingText(ChallengerHero(), MainViewFloatingTextType::ChallengeKillUnderTowerEarned, bonus);
        // The first tower in reach settles the kill, so overlapping ranges pay one bonus.
        return;
    }
    // Reached only when no tower covers the kill. A missed unit does not come through here, so it
    // leaves this streak alone.
    if (state.killUnderTowerStreak > 0)
        state.statistics.EndKillUnderTowerStreak();
    state.killUnderTowerStreak = 0;
}

void LastHitChallengeWorldScript::DropPowerUp(Entity& killedUnit)
{
    if (def.powerUpSpawningUnitDef.IsEmpty() || !def.powerUpSpawningUnitDef.IsValid() ||
        killedUnit.Def()->proxyEntity != def.powerUpSpawningUnitDef.GetProxyUnit())
        return;
    Entity* proxy =
        def.powerUpUnitDef.IsEmpty() || !def.powerUpUnitDef.IsValid() ? nullptr : def.powerUpUnitDef.GetProxyUnit();
    // A spawning unit is defined but the power-up is not usable: this is reported and nothing is
    // dropped.
    if (!ASSERT(proxy != NULL))
        return;
    // The power-up appears where the killed unit stood and takes over only its position, not its
    // orientation.
    CreateUnitParams params(proxy, killedUnit.IUnit()->basis.Basis().position, Matrix33());
    GetWorld()->Entities().CreateUnit(params);
}

// Follows the chain of basic attacks: each one that kills, after an earlier one that did, earns a
// bonus. Units hit but not killed are put on a list whose expiry breaks the chain in
// OnSimulationUpdated.
void LastHitChallengeWorldScript::OnUnitDamaged(Entity& damagedUnit, Entity* dealer, float,
                                                const DamageInfo& damageInfo, Entity*, Entity*)
{
    // The null test on dealer is needed because ChallengerHero can be null too, and two nulls
    // would compare equal. Damage other than attacks and their procs neither extends nor breaks
    // the chain.
    if (dealer == nullptr || dealer != ChallengerHero() ||
        (damageInfo.damageSourceType != DamageSourceType::AttackAbility &&
         damageInfo.damageSourceType != DamageSourceType::AttackProc) ||
        damagedUnit.IUnit() == nullptr)
        return;
    const float now = GetGameTime();
    if (damagedUnit.IUnit()->damage.CurrentHitPoints() > 0.0f)
    {
        // Only the first hit sets the time; further hits on the same unit do not renew it. The
        // unit has to fall to the hero within the chain's duration from that first hit.
        if (FindChainUnit(state.attackChainDamagedUnits, &damagedUnit) == nullptr)
            AddChainUnit(state.attackChainDamagedUnits, &damagedUnit, now);
        return;
    }
    // A unit at zero hit points can be reported again, for example by a proc of the same attack;
    // the killed list keeps one death from counting twice.
    if (FindChainUnit(state.attackChainKilledUnits, &damagedUnit) == nullptr)
    {
        // The first killing attack only sets the flag, and bonuses start with the second: three
        // kills in a row give a chain length of 2 and two bonuses.
        if (state.wasPreviousBasicAttackALastHit)
        {
            state.attackChainLength += 1;
            const int32_t bonus = static_cast<int32_t>(CurrentMultiplierValue() *
                                                       BasePoints(LastHitChallengeBonusPointType::AttackChains));
            state.statistics.pointsFromBasicAttackChainBonus += bonus;
            state.statistics.AddAttackChainBonus(state.attackChainLength);
            ReportPoints(CombatLogEventKind::AttackChainBonusEarned, bonus);
            ShowFloatingText(ChallengerHero(), MainViewFloatingTextType::ChallengeAttackChainEarned, bonus);
        }
        state.wasPreviousBasicAttackALastHit = true;
        AddChainUnit(state.attackChainKilledUnits, &damagedUnit, now);
    }
    // The kill settles the earlier damage. Left on the list, the entry would grow too old and
    // break a chain that was in fact kept up.
    LastHitChallengeAttackChainUnit* damaged = FindChainUnit(state.attackChainDamagedUnits, &damagedUnit);
    if (damaged != nullptr)
        state.attackChainDamagedUnits.Erase(damaged);
}

void LastHitChallengeWorldScript::BreakAttackChain()
{
    // A length of 0 means no bonus was earned, so there is no chain to record. The flag is cleared
    // either way, and the next kill opens a new chain.
    if (state.attackChainLength > 0)
        state.statistics.EndAttackChain();
    state.attackChainLength = 0;
    state.wasPreviousBasicAttackALastHit = false;
}

void LastHitChallengeWorldScript::OnSimulationUpdated()
{
    const float now = GetGameTime();
    const float duration = Duration(LastHitChallengeBonusPointType::AttackChains);
    // Only an expired entry of a damaged unit breaks the chain. Expired kills are merely
    // forgotten, since their entries serve to recognise repeated damage to the same dead unit.
    if (DropOlderThan(state.attackChainDamagedUnits, now, duration))
        BreakAttackChain();
    DropOlderThan(state.attackChainKilledUnits, now, duration);
}

void LastHitChallengeWorldScript::OnUnitMadeAlive(Entity& unit)
{
    unitImmunityDependencies.OnUnitDeathChanged(unit);
}

void LastHitChallengeWorldScript::OnUnitReleased(Entity& unit)
{
    // The state keeps plain pointers to units, such as the spawner and the towers, which would
    // dangle once the unit is gone. Their readers test for null for this reason.
    state.ClearReferencesTo(&unit);
}

void LastHitChallengeWorldScript::OnShopTransaction(const PlayerShopTransaction& transaction, bool isUndo)
{
    // A sale's transaction changes nothing here, nor does its undo.
    if (!transaction.isPurchase || transaction.itemGained.proxyItem == nullptr)
        return;
    // An undo reverses both directions: a purchase adds the item gained and removes those given up
    // for it, and its undo removes the item gained and gives the others back.
    state.statistics.ChangeItems(transaction.itemGained.proxyItem, transaction.itemGained.stackCount, !isUndo);
    for (const PlayerShopTransactionItem& lost : transaction.itemsLost)
    {
        if (lost.proxyItem != nullptr)
            state.statistics.ChangeItems(lost.proxyItem, lost.stackCount, isUndo);
    }
}

// Takes the hero of the first player in the world's list, without going through the challenger's
// index; null without a world or players.
Entity* LastHitChallengeWorldScript::GetAfterVictoryFocusUnit() const
{
    const World* world = GetWorld();
    if (world == nullptr)
        return nullptr;
    const EntityList& players = world->Entities().Players();
    if (players.IsEmpty())
        return nullptr;
    return (*players.Begin())->IPlayer()->avatar.Hero();
}

Basis LastHitChallengeWorldScript::PlayerSpawnLocation(int32_t) const
{
    // The index is ignored: each player gets the one place that def names.
    Basis basis;
    LaneGameRules::FindGroundPoint(*GetWorld(), def.playerSpawnLocation, basis);
    return basis;
}

Vector3 LastHitChallengeWorldScript::TeamShopLocation(int32_t) const
{
    Basis basis;
    LaneGameRules::FindGroundPoint(*GetWorld(), def.shopLocation, basis);
    return basis.position;
}

Entity* LastHitChallengeWorldScript::GetRecallAbility() const
{
    // A mode without a usable recall ability gives null, which callers must expect.
    if (def.recallAbility.IsEmpty() || !def.recallAbility.IsValid())
        return nullptr;
    return def.recallAbility.GetProxyAbility();
}

const BrushId* LastHitChallengeWorldScript::GetSignificantUnitIcon(int32_t unitIndex) const
{
    const LastHitChallengeData* data = ChallengeData();
    if (data == nullptr ||
        !ASSERT_AS(data->unitLastHitData.IsIndexValid(unitIndex),
                   "g_worldConst->challenge._lastHitChallenge._unitLastHitDatas.IsIndexValid(unitIndex)"))
        return nullptr;
    // Points into the world constants, so it must not be kept beyond them.
    return &data->unitLastHitData[unitIndex].statisticIcon;
}

const char* LastHitChallengeWorldScript::GetSignificantUnitName(int32_t unitIndex) const
{
    const LastHitChallengeData* data = ChallengeData();
    // Unlike GetSignificantUnitIcon, an index out of range is not reported here; it gives an empty
    // name, as does a kind without a valid definition.
    if (data == nullptr || unitIndex < 0 || unitIndex >= data->unitLastHitData.Count())
        return "";
    const LastHitChallengeUnitData& unit = data->unitLastHitData[unitIndex];
    if (unit.unitDef.IsEmpty() || !unit.unitDef.IsValid())
        return "";
    return unit.unitName.GetText();
}
