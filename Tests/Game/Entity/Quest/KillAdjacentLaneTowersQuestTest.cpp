/*
 * Checks the quest that a team wins when a marked tower of the other team falls. TowersDef builds
 * a definition in code, the fixture loads it as text and lays out two identical worlds, and
 * StartQuest lets the behaviour pick the first standing tower of each lane and the weakest of each
 * team. Kills, damage and triggers then reach the behaviour through the world's ticks or by direct
 * calls, and tests compare its team states, buffs, kits and winner. Most tests run both worlds in
 * step, so each tick also compares their checksums.
 */
#include "Game/Entity/Quest/KillAdjacentLaneTowersQuest.h"

#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitMetaData.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ScopedStringSystem.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gives "Towers-1-2-A" for team 1, lane 2, rank 'A'. The definition and the units placed in the
// world both take their labels from here, so the two always match.
std::string TowerLabel(int32_t team, int32_t lane, char rank)
{
    return "Towers-" + std::to_string(team) + "-" + std::to_string(lane) + "-" + rank;
}

// Per team: lane 0 has towers "A" then "B", lanes 1 and 2 only "A"; the shipped tower abilities;
// Creep_Bogwolf kills yield two Item_VericPelt kits (dropped as Pickup_VericPelt); the siege units
// are StoneEye_Hill; the wood-imp camp carries the label "ImpCamp"; the reward is Item_VericCharm.
KillLaneTowersQuestDef TowersDef()
{
    KillLaneTowersQuestDef def;
    def.attackDefendTowersInstruction.SetId("Towers_Attack");
    def.woodImpsSiegeKitInstruction.SetId("Towers_Imps");
    for (int32_t team = 0; team < 2; ++team)
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            // The records of both teams lie in one array, three lanes to a team: team 1, lane 2 is
            // record 1 * 3 + 2 = 5.
            auto& labels = def.orderedTowerLabels[team * 3 + lane].towerLabels;
            // "A" goes in before "B", and that order decides which tower is marked first.
            labels.PushBack(TowerLabel(team, lane, 'A').c_str());
            if (lane == 0)
                labels.PushBack(TowerLabel(team, lane, 'B').c_str());
        }
    def.friendlyLowestHealthMiniMapOverlay.SetName("Mark_Friendly");
    def.miniMapOverlaySize = Point{24, 16};
    def.towerPassiveDefenseBonusAbilityDefId.SetName("Ability_LaneTowers_Defense");
    def.lowestTowerRewardTriggerAbilityDefId.SetName("Ability_LaneTowers_HealthWatch");
    def.nearLowestTowerRewardAbilityDefId.SetName("Ability_LaneTowers_WeakestReward");
    def.advancedSiegeUnitDefId.SetName("StoneEye_Hill");
    def.advancedSiegeKitItemDefId.SetName("Item_VericPelt");
    def.advancedSiegeKitUnitDefId.SetName("Pickup_VericPelt");
    def.woodImpCreepCampSpawnerLabels.PushBack("ImpCamp");
    WoodImpDropOffDef& dropOff = def.woodImpDropOffDefs.PushBack();
    dropOff.unitDefId.SetName("Creep_Bogwolf");
    // A single kill of this kind is worth two kits, the source of the values 2 and 4 in the tests
    // below.
    dropOff.dropOffValue = 2;
    def.perPlayerValueIcon.SetName("Icon_Kit");
    def.activeHeroMainViewOverlay.textFormat.SetId("Towers_KitCount");
    def.activeHeroMainViewOverlay.normalTextColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    def.rewardItemDefId.SetName("Item_VericCharm");
    def.showObjectiveSummaryHealthAsPercentage = true;
    def.teamSummaryValueFormat.SetId("Towers_TeamHealth");
    return def;
}

// The quest's own voice lines the client was asked to play.
std::vector<FakeWorldClient::Dialog> QuestDialogs(const FakeWorldClient& client)
{
    // Keeps the order in which the lines were requested, so tests can pick one by its index.
    std::vector<FakeWorldClient::Dialog> lines;
    for (const FakeWorldClient::Dialog& dialog : client.dialogs)
        if (dialog.type == UnitDialogType::QuestUnderway_Generic ||
            dialog.type == UnitDialogType::QuestUnderway_AttackTower)
            lines.push_back(dialog);
    return lines;
}

// The assertions of the capture beside the team AI's missing missions and beside those of the
// fixture's hero-less humans at seats 0 and 5, whom a fallen structure's experience and the reward
// items cannot reach.
Strings QuestAsserts(const OutputCapture& capture)
{
    // Goes by exact text, wherever an assertion came from. An empty result therefore speaks only
    // for assertions worded differently from these two.
    Strings others;
    for (const std::string& text : AssertsBesideMissingMissions(capture))
        if (text != "false" && text != "proxyItem != NULL && itemAbilityOwner != NULL")
            others.push_back(text);
    return others;
}

// The name is resolved to its proxy entity, and only a buff active at this moment counts.
bool HasBuff(const Entity* unit, const char* buffName)
{
    EntityDefId id;
    id.SetName(buffName);
    return unit->IUnit()->buffs.FindActiveBuff(id.GetProxyEntity()) != nullptr;
}

// One quest "Quest_Towers" (60 s at most) on "Fen". Each world has heroes at seat 2 on team 0 and
// seat 7 on team 1, a sanctuary per team, the labelled towers (inert structures, so that nothing
// fights) of both teams far apart, a wood-imp camp labelled "ImpCamp" and one unlabelled camp.
class KillLaneTowersQuestTest : public QuestWorlds
{
protected:
    // Takes the definition as a parameter so that a derived fixture can change a single field and
    // keep the same map.
    explicit KillLaneTowersQuestTest(const KillLaneTowersQuestDef& def = TowersDef())
        : QuestWorlds(1, TowersText(def), {"Quest_Towers"})
    {
        // The towers' abilities are cast by the world's agent.
        systems.EntitySystems().Constants().unit.worldAbilityAgent.SetName("Agent_WorldAbility");
        // Both worlds are filled by the same steps in the same order, which the checksum
        // comparisons depend on.
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 2, 0);
            AddHeroPlayer(*each, 7, 1);
            // CreateUnit opens a scope of its own inside this one, so the scopes nest.
            World::RandModifiableScope simulating(*each);
            Hero(*each, 2)->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(2.0f, 0.0f, 8.0f)));
            Hero(*each, 7)->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(14.0f, 0.0f, 8.0f)));
            for (int32_t team = 0; team < 2; ++team)
            {
                const float z = team == 0 ? 1.5f : 14.5f;
                CreateUnit(*each, "Sanctuary_Highmoor", team, Vector3(8.0f, 0.0f, z));
                // Rank 'B' exists in lane 0 only. Along x the towers stand at 1.5 and 3.0 for lane
                // 0, 4.5 for lane 1 and 7.5 for lane 2. The slots for 'B' in lanes 1 and 2 stay
                // null.
                for (int32_t lane = 0; lane < 3; ++lane)
                    for (char rank : {'A', 'B'})
                        if (rank == 'A' || lane == 0)
                            towers[each == &world ? 0 : 1][team][lane][rank - 'A'] =
                                CreateLabelled(*each, "Inhibitor_Highmoor", team, lane, TowerLabel(team, lane, rank),
                                               Vector3(1.5f + 3.0f * lane + (rank - 'A') * 1.5f, 0.0f, z));
            }
            CreateLabelled(*each, "CreepCampSpawner_Bogwolf", -1, -1, "ImpCamp", Vector3(8.0f, 0.0f, 6.0f));
            // The same kind of camp without a label; the quest must pass it over and find just the
            // one above.
            CreateUnit(*each, "CreepCampSpawner_Bogwolf", -1, Vector3(8.0f, 0.0f, 10.0f));
        }
    }

    // Static because it runs while the arguments of the base constructor are being built, before
    // the fixture exists. Takes the definition by value, as writing it needs a modifiable object.
    static std::string TowersText(KillLaneTowersQuestDef def)
    {
        return QuestEntityText("Quest_Towers", "KillLaneTowers", 0, -1, 60.0f) +
               NestedRecordText("killLaneTowersQuestDef", def);
    }

    static Entity* CreateUnit(World& target, const char* name, int32_t team, const Vector3& position)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), position, Matrix33());
        params.teamIndex = team;
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }

    static Entity* CreateLabelled(World& target, const char* name, int32_t team, int32_t lane, const std::string& label,
                                  const Vector3& position)
    {
        // The label is attached after creation, so the quest may only start once this has
        // returned; it finds its towers and its camp by these labels.
        Entity* unit = CreateUnit(target, name, team, position);
        UnitMetaData& metaData = unit->IUnit()->CreateMetaData();
        metaData.laneIndex = lane;
        metaData.questLabel = label.c_str();
        metaData.hasQuestLabel = true;
        return unit;
    }

    // Accepts 'A' or 'B' as rank and gives null for a 'B' outside lane 0.
    Entity* Tower(World& target, int32_t team, int32_t lane, char rank = 'A')
    {
        return towers[&target == &world ? 0 : 1][team][lane][rank - 'A'];
    }

    // The quest starts at the tick after 10 s, once the code has run in the world.
    void StartQuest(
        World& target, const std::function<void(World&)>& before = [](World&) {})
    {
        {
            // The changes come before the quest is created, so the behaviour sees them when it
            // picks its towers. The scope closes before the tick runs.
            World::RandModifiableScope simulating(target);
            before(target);
        }
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({"Quest_Towers"}));
        RunTickAt(target, 1001);
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
    }

    // Goes through the quest list and not through the active quest, so it also works once the
    // quest has ended. The cast is unchecked and holds because the fixture schedules no other type
    // of quest.
    static KillAdjacentLaneTowersQuest& Behavior(World& target)
    {
        return *static_cast<KillAdjacentLaneTowersQuest*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    // Setting none reports that the world had one.
    static void DetachClient(World& target)
    {
        // Catches the report made here, so that it stays out of the list the calling test compares
        // at its end.
        OutputCapture detaching;
        target.SetWorldClient(nullptr, nullptr);
    }

    static IQuest& QuestOf(World& target) { return *target.Quests().Quests().First()->IQuest(); }

    static Entity* Hero(World& target, int32_t seat)
    {
        return target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    // Killer unit and killing player are separate arguments, which lets a test name a player
    // without a unit, as the kit rules require.
    static void Kill(World& target, Entity& unit, Entity* killer, int32_t killerPlayerIndex)
    {
        World::RandModifiableScope simulating(target);
        unit.IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, killerPlayerIndex, DamageInfo(), nullptr, nullptr);
    }

    // Sets a share of the maximum directly, without dealing damage: 0.25 leaves a quarter of the
    // hit points.
    static void SetHealth(World& target, Entity* unit, float fraction)
    {
        World::RandModifiableScope simulating(target);
        unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints() * fraction, false);
    }

    // [world or other][team][lane][rank]
    Entity* towers[2][2][3][2] = {};
};
} // namespace

TEST(KillLaneTowersQuestDefTest, RoundTripsAndRefusesAFourthLabelOfOneLane)
{
    IQuestDef def;
    def.questType = QuestType::KillLaneTowers;
    def.killLaneTowersQuestDef = TowersDef();
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    KillLaneTowersQuestDef record = TowersDef();
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, record);
    // Fixes the layout of the text: each lane record is indented by a tab, lanes follow in order
    // and the labels within a lane keep theirs.
    EXPECT_NE(text.find("team0-Lane0-OrderedTowerLabels\r\n\ttowerLabelCount 2\r\n\ttowerLabel \"Towers-0-0-A\"\r\n"
                        "\ttowerLabel \"Towers-0-0-B\"\r\nteam0-Lane1-OrderedTowerLabels"),
              std::string::npos);
    EXPECT_NE(text.find("woodImpCreepCampSpawnerLabelCount 1\r\nlabel \"ImpCamp\"\r\nwoodImpDropOffDefCount 1"),
              std::string::npos);

    // Team 1's lane 2 names four towers: that record is refused and keeps its labels, the five
    // before it are read.
    const std::string last = "team1-Lane2-OrderedTowerLabels\r\n\ttowerLabelCount 1\r\n\ttowerLabel \"Towers-1-2-A\"";
    std::string edited = text;
    const size_t at = edited.find(last);
    ASSERT_NE(at, std::string::npos);
    // A lane holds at most three labels, so four is the smallest count that is refused.
    edited.replace(at, last.size(),
                   "team1-Lane2-OrderedTowerLabels\r\n\ttowerLabelCount 4\r\n\ttowerLabel \"W\"\r\n\ttowerLabel "
                   "\"X\"\r\n\ttowerLabel \"Y\"\r\n\ttowerLabel \"Z\"");
    KillLaneTowersQuestDef read;
    // A label set beforehand tells a record that is left alone from one that is emptied or partly
    // read.
    read.orderedTowerLabels[5].towerLabels.PushBack("Kept");
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, edited, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("towerLabelCount exceeds the maximum allowed. 4 requested but only 3 allowed."),
              std::string::npos);
    // These five records come earlier in the text and are complete before the refused one is
    // reached.
    for (int32_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(read.orderedTowerLabels[i].towerLabels.Count(), record.orderedTowerLabels[i].towerLabels.Count());
        EXPECT_STREQ(read.orderedTowerLabels[i].towerLabels[0].GetBuffer(),
                     record.orderedTowerLabels[i].towerLabels[0].GetBuffer());
    }
    ASSERT_EQ(read.orderedTowerLabels[5].towerLabels.Count(), 1);
    EXPECT_STREQ(read.orderedTowerLabels[5].towerLabels[0].GetBuffer(), "Kept");
}

TEST(KillLaneTowersQuestDefTest, ValidationNamesEveryDefinitionThatDoesNotResolve)
{
    KillLaneTowersQuestDef def;
    def.towerPassiveDefenseBonusAbilityDefId.SetName("Missing_Defense");
    def.rewardItemDefId.SetName("Missing_Reward");
    def.advancedSiegeKitUnitDefId.SetName("Missing_KitUnit");
    OutputCapture capture;
    def.Validate(nullptr);
    // The whole list becomes one string, so the searches do not depend on the number or order of
    // the errors.
    const std::string errors = testing::PrintToString(capture.Errors());
    EXPECT_NE(errors.find("Missing_Defense"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Missing_Reward"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Missing_KitUnit"), std::string::npos) << "the dropped kit is not resolved: " << errors;
    // The per-team and per-lane records only for teams 0 and 1 and lanes 0 to 2.
    EXPECT_EQ(def.TowerLabels(2, 0), nullptr);
    EXPECT_EQ(def.TowerLabels(0, 3), nullptr);
    // Comparing addresses shows that the stored record itself is returned and not a copy: 1 * 3 +
    // 2 = 5.
    EXPECT_EQ(def.TowerLabels(1, 2), &def.orderedTowerLabels[5]);
}

TEST_F(KillLaneTowersQuestTest, TheFirstMarkedTowerToFallDecidesAndTheEndLeavesNothing)
{
    // The client is attached to the second world alone and before the start, since the alerts are
    // raised as the quest begins.
    client.activeTeamIndex = 1;
    other.SetWorldClient(&client, nullptr);
    OutputCapture capture;
    StartQuest(world);
    StartQuest(other);
    // Only one of the worlds has a client at this point, so equal sums also show that serving a
    // client leaves the simulation unchanged.
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    DetachClient(other);
    // Stays valid to the end of the test, as the quest and its behaviour remain in the list after
    // the finish.
    KillAdjacentLaneTowersQuest& quest = Behavior(world);
    for (int32_t team = 0; team < 2; ++team)
    {
        SCOPED_TRACE(team);
        const KillLaneTowersTeamState& state = quest.teamStates[team];
        ASSERT_EQ(state.laneStates[0].ownedTowers.Count(), 2);
        EXPECT_EQ(state.laneStates[0].ownedTowers.GetAt(0), Tower(world, team, 0, 'A'));
        EXPECT_EQ(state.laneStates[0].ownedTowers.GetAt(1), Tower(world, team, 0, 'B'));
        for (int32_t lane = 0; lane < 3; ++lane)
            EXPECT_EQ(state.laneStates[lane].lossConditionTower, Tower(world, team, lane));
        EXPECT_EQ(state.lowestLossConditionTower, Tower(world, team, 0)) << "all whole: the lowest lane";
    }
    ASSERT_EQ(quest.woodImpCreepCampSpawners.Count(), 1);
    Entity* impCamp = quest.woodImpCreepCampSpawners.First();
    // The quest keeps this camp's portrait hidden while it runs; the same question is answered
    // with true after the end.
    EXPECT_FALSE(quest.ShowsPortraitUnit(*impCamp));
    // Team 0's marked towers are the objectives of the client seated on team 1.
    std::vector<Entity*> alerted;
    for (const FakeWorldClient::UnitAlert& alert : client.unitAlerts)
        if (alert.type == WorldClientAlertType::QuestObjectiveUnit)
            alerted.push_back(alert.unit);
    // One alert for each lane's marked tower. Tower "B" of lane 0 is missing because "A" still
    // stands in front of it.
    EXPECT_EQ(alerted, (std::vector<Entity*>{Tower(other, 0, 0), Tower(other, 0, 1), Tower(other, 0, 2)}));

    // The abilities' buffs arrive with their casts.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 0));
    // The second tick is there for the casts to land before the buffs are looked up.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1));
    for (int32_t team = 0; team < 2; ++team)
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            SCOPED_TRACE(testing::Message() << "team " << team << " lane " << lane);
            EXPECT_TRUE(HasBuff(Tower(world, team, lane), "Buff_LaneTowers_Defense"));
            EXPECT_TRUE(HasBuff(Tower(world, team, lane), "Buff_LaneTowers_HealthWatch"));
            EXPECT_EQ(HasBuff(Tower(world, team, lane), "Buff_LaneTowers_WeakestReward"), lane == 0);
        }
    EXPECT_FALSE(HasBuff(Tower(world, 0, 0, 'B'), "Buff_LaneTowers_Defense")) << "only the marked tower";

    // A wood imp killed by seat 2's hero gives it two kits; the kits make a participant.
    for (World* each : {&world, &other})
    {
        // Created and killed in both worlds, because a change made to one of them alone would make
        // the next tick's comparison fail.
        Entity* imp = CreateUnit(*each, "Creep_Bogwolf", -1, Vector3(8.0f, 0.0f, 7.0f));
        Kill(*each, *imp, Hero(*each, 2), 2);
    }
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 2));
    EXPECT_EQ(quest.PerPlayerValue(2), 2);
    EXPECT_EQ(quest.PerPlayerValue(7), 0);
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[2]);
    // Both kits are held as one item, so the watcher counts 1 where the player's value is 2.
    EXPECT_EQ(quest.advancedSiegeKitWatcher.items.Count(), 1);
    QuestBehavior::ValueText count;
    quest.PerPlayerValueText(count, 2);
    EXPECT_STREQ(count.GetBuffer(), "2");
    EXPECT_STREQ(quest.PerPlayerValueIcon()->GetName(), "Icon_Kit");
    Entity* siegeUnit = CreateUnit(world, "StoneEye_Hill", 0, Vector3(6.0f, 0.0f, 4.0f));
    CreateUnit(other, "StoneEye_Hill", 0, Vector3(6.0f, 0.0f, 4.0f));
    // The unit is taken up as soon as it is created, with no tick in between.
    EXPECT_EQ(quest.advancedSiegeUnits.Count(), 1);

    // Team 1's lane 2 tower loses most of its health: its watch tells the quest, and the reward
    // of team 1's weakest moves over from lane 0.
    for (World* each : {&world, &other})
        SetHealth(*each, Tower(*each, 1, 2), 0.25f);
    // SetHealth deals no damage, so the quest has not yet looked at this tower again. One point of
    // pure damage sent through the normal path sets off the tower's watch.
    for (World* each : {&world, &other})
    {
        World::RandModifiableScope simulating(*each);
        DamageInfo info;
        info.damageType = DamageType::Pure;
        PendingDamage hit;
        hit.SetDamage(info, 1.0f, *each);
        hit.SetDealer(Hero(*each, 2));
        Tower(*each, 1, 2)->IUnit()->damage.AddPendingDamage(hit);
    }
    // Three ticks leave time for the damage, the trigger it raises and the cast that moves the
    // reward.
    for (int32_t tick = 3; tick < 6; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    EXPECT_EQ(quest.teamStates[1].lowestLossConditionTower, Tower(world, 1, 2));
    EXPECT_TRUE(HasBuff(Tower(world, 1, 2), "Buff_LaneTowers_WeakestReward"));
    // The reward moves and is not duplicated: the former weakest tower of the same team loses it.
    EXPECT_FALSE(HasBuff(Tower(world, 1, 0), "Buff_LaneTowers_WeakestReward"));
    EXPECT_TRUE(HasBuff(Tower(world, 0, 0), "Buff_LaneTowers_WeakestReward")) << "team 0 keeps its own";

    // The hit and the ticks since may have moved the health, and the text below expects exactly a
    // quarter.
    for (World* each : {&world, &other})
        SetHealth(*each, Tower(*each, 1, 2), 0.25f);
    {
        ScopedStringSystem strings;
        strings.LoadTable({{"Towers_TeamHealth", "{0} standing"}});
        QuestBehavior::ValueText health;
        quest.TeamSummaryValueText(health, 1);
        // The value is the share of the team's weakest marked tower, 0.25 shown as "25%" and put
        // in place of {0}. The next call reuses the same text object and must replace what it
        // holds.
        EXPECT_STREQ(health.GetBuffer(), "25% standing");
        quest.TeamSummaryValueText(health, 0);
        EXPECT_STREQ(health.GetBuffer(), "100% standing");
    }

    // Mid-way, a copy of the state agrees.
    World reader{"Reader"};
    ASSERT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
    const KillAdjacentLaneTowersQuest& copy = Behavior(reader);
    int32_t copied = 0;
    int32_t original = 0;
    copy.GetChecksum(copied);
    quest.GetChecksum(original);
    EXPECT_EQ(copied, original);
    // The copy has units of its own, so the towers are compared by id and not by address.
    EXPECT_EQ(copy.teamStates[1].lowestLossConditionTower->GetId(), Tower(world, 1, 2)->GetId());
    reader.TeardownState();
    reader.Teardown();

    // Seat 2's hero fells team 1's lane 1 tower: team 0 wins at the tick's quest update.
    for (World* each : {&world, &other})
        Kill(*each, *Tower(*each, 1, 1), Hero(*each, 2), 2);
    // The kill itself only names the winner; it takes this tick's quest update to finish the
    // quest, pay the reward and clean up.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 6));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    EXPECT_FALSE(HasBuff(Tower(world, 0, 0), "Buff_LaneTowers_Defense")) << "the quest's buffs end with it";
    EXPECT_FALSE(HasBuff(Tower(world, 1, 2), "Buff_LaneTowers_WeakestReward"));
    // Siege units do not outlive the quest: the cleanup kills them and empties the list.
    EXPECT_TRUE(siegeUnit->IUnit()->death.IsDead());
    EXPECT_EQ(quest.advancedSiegeUnits.Count(), 0);
    EXPECT_TRUE(quest.advancedSiegeKitWatcher.IsEmpty());
    EXPECT_EQ(quest.woodImpCreepCampSpawners.Count(), 0);
    // The winning lane is forgotten at the finish, while the winning team stays on the quest.
    EXPECT_EQ(quest.winningLaneIndex, -1);
    for (int32_t team = 0; team < 2; ++team)
    {
        EXPECT_EQ(quest.teamStates[team].lowestLossConditionTower, nullptr);
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            EXPECT_EQ(quest.teamStates[team].laneStates[lane].ownedTowers.Count(), 0);
            EXPECT_EQ(quest.teamStates[team].laneStates[lane].lossConditionTower, nullptr);
        }
    }
    EXPECT_EQ(quest.PerPlayerValue(2), 0) << "the kits go with the quest";
    EXPECT_TRUE(quest.ShowsPortraitUnit(*impCamp));
    // The capture has been open since before the start, so this covers both worlds from the start
    // of the quest to its cleanup.
    EXPECT_EQ(QuestAsserts(capture), Strings{});
}

namespace
{
struct StartCase
{
    const char* name;
    // Team 0's towers to fell and the shares of health to set before the start: lane, rank, share
    // (0 to fell).
    std::vector<std::tuple<int32_t, char, float>> changes;
    // The marked rank of team 0's lane 0 ('-' for none) and team 0's weakest lane and rank.
    char lane0Rank;
    int32_t weakestLane;
    char weakestRank;
};

// GoogleTest finds this by its name and prints a failing parameter through it; without it the case
// would show up as raw bytes.
void PrintTo(const StartCase& each, std::ostream* out)
{
    *out << each.name;
}

class KillLaneTowersStartTest : public KillLaneTowersQuestTest, public testing::WithParamInterface<StartCase>
{
};

// The weakest is the smallest share of health, and a later lane must be strictly lower to take
// over. In the last case the lanes stand at 1.0, 0.5 and 0.25, so lane 2 wins; in the third all
// are at 0.5 and lane 0 stays. A lane with no tower left is skipped, which makes lane 1 the
// weakest in the second case.
const StartCase kStartCases[] = {
    {"the first tower dead marks the next in label order", {{0, 'A', 0.0f}}, 'B', 0, 'B'},
    {"every tower of a lane dead marks none there", {{0, 'A', 0.0f}, {0, 'B', 0.0f}}, '-', 1, 'A'},
    {"equal health keeps the lower lane", {{0, 'A', 0.5f}, {1, 'A', 0.5f}, {2, 'A', 0.5f}}, 'A', 0, 'A'},
    {"a smaller share in a later lane", {{1, 'A', 0.5f}, {2, 'A', 0.25f}}, 'A', 2, 'A'},
};
} // namespace

TEST_P(KillLaneTowersStartTest, MarksTheFirstStandingTowerAndTheTeamsWeakest)
{
    const StartCase& each = GetParam();
    OutputCapture capture;
    for (World* target : {&world, &other})
        StartQuest(*target, [&](World& inWorld) {
            // Applied before the quest exists, so these deaths count as no one's win and only
            // shape the choice of towers.
            for (const auto& [lane, rank, share] : each.changes)
            {
                Entity* tower = Tower(inWorld, 0, lane, rank);
                if (share == 0.0f)
                    tower->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
                else
                    SetHealth(inWorld, tower, share);
            }
        });
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 0));
    const KillLaneTowersTeamState& state = Behavior(world).teamStates[0];
    // The '-' must not reach Tower, where it would give the rank index '-' - 'A', which is -20.
    EXPECT_EQ(state.laneStates[0].lossConditionTower,
              each.lane0Rank == '-' ? nullptr : Tower(world, 0, 0, each.lane0Rank));
    EXPECT_EQ(state.lowestLossConditionTower, Tower(world, 0, each.weakestLane, each.weakestRank));
    // The mark is already set a tick earlier; the buff needs this further tick for its cast to
    // land.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1));
    EXPECT_TRUE(HasBuff(Tower(world, 0, each.weakestLane, each.weakestRank), "Buff_LaneTowers_WeakestReward"));
    EXPECT_EQ(QuestAsserts(capture), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Cases, KillLaneTowersStartTest, testing::ValuesIn(kStartCases));

namespace
{
// A list of kills made between two updates, and the winner that the next update settles on, or -1
// if the quest goes on.
struct KillCase
{
    const char* name;
    // In order, before the next quest update: the team, lane and rank of the tower, and the seat
    // of the killing player (-1 for none, whose kill has no killer either).
    std::vector<std::tuple<int32_t, int32_t, char, int32_t>> kills;
    int32_t winningTeam;
};

void PrintTo(const KillCase& each, std::ostream* out)
{
    *out << each.name;
}

class KillLaneTowersKillTest : public KillLaneTowersQuestTest, public testing::WithParamInterface<KillCase>
{
};

// In the second case team 1's tower falls first and makes team 0 the winner, then team 0's tower
// falls and makes it team 1; the update sees only the last. In the third case "B" falls while "A"
// still stands, so no marked tower is lost.
const KillCase kKillCases[] = {
    {"a kill without a killing player still decides", {{1, 0, 'A', -1}}, 0},
    {"a second marked tower before the update overwrites the first", {{1, 2, 'A', 2}, {0, 1, 'A', 7}}, 1},
    {"an unmarked tower decides nothing", {{0, 0, 'B', 7}}, -1},
};
} // namespace

TEST_P(KillLaneTowersKillTest, TheLastMarkedTowerFallenBeforeTheUpdateDecides)
{
    const KillCase& each = GetParam();
    OutputCapture capture;
    world.SetWorldClient(&client, nullptr);
    StartQuest(world);
    StartQuest(other);
    // The kills run in the listed order in both worlds, since that order settles the winner.
    for (World* target : {&world, &other})
        for (const auto& [team, lane, rank, seat] : each.kills)
            Kill(*target, *Tower(*target, team, lane, rank), seat == -1 ? nullptr : Hero(*target, seat), seat);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 0));
    DetachClient(world);
    // The quest must have ended exactly when a winner is expected; for -1 it has to be still
    // running.
    EXPECT_EQ(world.Quests().ActiveQuest() == nullptr, each.winningTeam != -1);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, each.winningTeam);
    for (int32_t seat : {2, 7})
        EXPECT_EQ(world.Players().GetPlayer(seat)->IPlayer()->items.questItems.ItemAt(0), nullptr)
            << "towers yield no kits";
    // The client object keeps its record after being detached, so this still covers the whole run.
    // Felling a tower prompts no quest line.
    EXPECT_TRUE(QuestDialogs(client).empty());
    EXPECT_EQ(QuestAsserts(capture), Strings{});
}

INSTANTIATE_TEST_SUITE_P(Cases, KillLaneTowersKillTest, testing::ValuesIn(kKillCases));

TEST_F(KillLaneTowersQuestTest, KitsGoOnlyToAKillingPlayerAndAttackersOfTowersSpeak)
{
    OutputCapture capture;
    world.SetWorldClient(&client, nullptr);
    StartQuest(world);
    KillAdjacentLaneTowersQuest& quest = Behavior(world);
    // Without a killing player nothing is given and nobody speaks; an unlisted kind gives nothing.
    Kill(world, *CreateUnit(world, "Creep_Bogwolf", -1, Vector3(8.0f, 0.0f, 7.0f)), nullptr, -1);
    // Here a player and a killer unit are both given, but this kind of unit is not among the
    // drop-offs.
    Kill(world, *CreateUnit(world, "StoneEye_Hill", -1, Vector3(8.0f, 0.0f, 7.0f)), Hero(world, 7), 7);
    RunTickAt(world, 1002);
    EXPECT_EQ(quest.PerPlayerValue(2) + quest.PerPlayerValue(7), 0);
    EXPECT_TRUE(QuestDialogs(client).empty());
    // With a killing player but no killer unit the kits come without a voice line.
    Kill(world, *CreateUnit(world, "Creep_Bogwolf", -1, Vector3(8.0f, 0.0f, 7.0f)), nullptr, 7);
    RunTickAt(world, 1003);
    // The player alone is enough for the kits; the voice line also needs a unit to speak it.
    EXPECT_EQ(quest.PerPlayerValue(7), 2);
    EXPECT_TRUE(QuestDialogs(client).empty());
    Kill(world, *CreateUnit(world, "Creep_Bogwolf", -1, Vector3(8.0f, 0.0f, 7.0f)), Hero(world, 7), 7);
    RunTickAt(world, 1004);
    // Kits add up over kills: two from before and two more.
    EXPECT_EQ(quest.PerPlayerValue(7), 4);
    ASSERT_EQ(QuestDialogs(client).size(), 1u);
    EXPECT_EQ(QuestDialogs(client)[0].unit, Hero(world, 7));
    EXPECT_EQ(QuestDialogs(client)[0].type, UnitDialogType::QuestUnderway_Generic);

    // Damage to a tower makes its attacker speak; to another unit, or without an attacker, not.
    Entity* tower = CreateUnit(world, "Tower_Highmoor", 0, Vector3(2.0f, 0.0f, 10.0f));
    // The handler is called directly, so no health is lost and each call differs in its arguments
    // alone.
    quest.OnUnitDamaged(Hero(world, 7), *tower);
    quest.OnUnitDamaged(nullptr, *tower);
    quest.OnUnitDamaged(Hero(world, 7), *Tower(world, 0, 1));
    // One line from the kill above and one from the first of the three calls. The marked structure
    // of the third call does not count as a tower here.
    ASSERT_EQ(QuestDialogs(client).size(), 2u);
    EXPECT_EQ(QuestDialogs(client)[1].type, UnitDialogType::QuestUnderway_AttackTower);
    DetachClient(world);

    // Only seats 0 to 15 are asked; an empty seat holds nothing.
    EXPECT_EQ(quest.PerPlayerValue(16), 0);
    EXPECT_EQ(quest.PerPlayerValue(9), 0);
    // Just one report, for seat 16. Seat 9 is a valid index with nobody in it and answers 0
    // quietly.
    EXPECT_EQ(QuestAsserts(capture), Strings{"players.IsIndexValid(i)"});
}

TEST_F(KillLaneTowersQuestTest, AFallenMarkedTowerNamesItsLaneUntilTheFinish)
{
    StartQuest(world);
    KillAdjacentLaneTowersQuest& quest = Behavior(world);
    // A direct call names the winner while the tower itself stays standing. Team 1's loss in lane
    // 2 gives winner 0 and lane 2, and the next call overwrites both values.
    quest.OnUnitKilled(*Tower(world, 1, 2), nullptr, nullptr, nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    EXPECT_EQ(quest.winningLaneIndex, 2);
    quest.OnUnitKilled(*Tower(world, 0, 1), nullptr, nullptr, nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 1);
    EXPECT_EQ(quest.winningLaneIndex, 1);
    // The update in this tick finishes the quest, which resets the lane to -1.
    RunTickAt(world, 1002);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(quest.winningLaneIndex, -1);
}

TEST_F(KillLaneTowersQuestTest, TheTimeLimitEndsWithoutAWinnerButStripsTheTowers)
{
    OutputCapture capture;
    StartQuest(world);
    RunTickAt(world, 1002);
    // Makes sure that there is a buff to strip, or the checks after the end would prove nothing.
    ASSERT_TRUE(HasBuff(Tower(world, 1, 0), "Buff_LaneTowers_WeakestReward"));
    // 6099 ticks after the start at 1001 are 60.99 s, past the limit of 60 s.
    RunTickAt(world, 7100);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    for (int32_t team = 0; team < 2; ++team)
        for (int32_t lane = 0; lane < 3; ++lane)
        {
            EXPECT_FALSE(HasBuff(Tower(world, team, lane), "Buff_LaneTowers_Defense"));
            EXPECT_FALSE(HasBuff(Tower(world, team, lane), "Buff_LaneTowers_WeakestReward"));
        }
    // The first slot for quest items is empty, since an expired quest has no winning team to
    // reward.
    EXPECT_EQ(world.Players().GetPlayer(2)->IPlayer()->items.questItems.ItemAt(0), nullptr) << "no reward";
    EXPECT_EQ(QuestAsserts(capture), Strings{});
}

TEST_F(KillLaneTowersQuestTest, OnlyTeamsZeroAndOneAndLanesZeroToTwoAreAnswered)
{
    StartQuest(world);
    KillAdjacentLaneTowersQuest& quest = Behavior(world);
    OutputCapture capture;
    // Text put in beforehand shows that a refused team clears the value and does not leave the old
    // one standing.
    QuestBehavior::ValueText text("stale");
    quest.TeamSummaryValueText(text, 2);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(quest.TeamState(-1), nullptr);
    EXPECT_EQ(quest.LaneState(0, 3), nullptr);
    EXPECT_EQ(quest.LaneState(2, 0), nullptr);
    EXPECT_EQ(quest.WeakestLossConditionTower(2), nullptr);
    EXPECT_EQ(quest.LaneState(1, 2), &quest.teamStates[1].laneStates[2]);
    // Five refused calls give five reports. LaneState(2, 0) stops at the team and never gets to
    // check the lane, and the valid LaneState(1, 2) adds nothing.
    EXPECT_EQ(capture.Asserts(), (Strings{"teamStates.IsIndexValid(teamIndex)", "teamStates.IsIndexValid(teamIndex)",
                                          "laneStates.IsIndexValid(laneIndex)", "teamStates.IsIndexValid(teamIndex)",
                                          "teamStates.IsIndexValid(teamIndex)"}));
}

TEST_F(KillLaneTowersQuestTest, ABehaviourDestroyedStillHoldingUnitsReportsThem)
{
    OutputCapture capture;
    {
        // Built without a quest entity. Its destructor runs at the closing brace, before the
        // reports are compared, and finds both lists filled. The units belong to the world and
        // outlive it.
        KillAdjacentLaneTowersQuest quest(nullptr);
        quest.advancedSiegeUnits.PushBack(Tower(world, 0, 0));
        quest.woodImpCreepCampSpawners.PushBack(Tower(world, 0, 1));
    }
    {
        KillAdjacentLaneTowersQuest emptied(nullptr);
        emptied.woodImpCreepCampSpawners.PushBack(Tower(world, 0, 1));
        // Cleanup empties the lists, so this destructor has nothing to report and the total stays
        // at two.
        emptied.Cleanup();
    }
    EXPECT_EQ(capture.Asserts(), (Strings{"advancedSiegeUnits.Count() == 0", "woodImpCreepCampSpawners.Count() == 0"}));
}

namespace
{
// The weakest tower's reward is an ability that applies no buff.
KillLaneTowersQuestDef RewardWithoutBuffDef()
{
    KillLaneTowersQuestDef def = TowersDef();
    def.nearLowestTowerRewardAbilityDefId.SetName("Ability_TrollBridge_Spoils");
    return def;
}

class KillLaneTowersRewardWithoutBuffTest : public KillLaneTowersQuestTest
{
protected:
    KillLaneTowersRewardWithoutBuffTest()
        : KillLaneTowersQuestTest(RewardWithoutBuffDef())
    {
    }
};
} // namespace

TEST_F(KillLaneTowersRewardWithoutBuffTest, ARewardWithoutABuffIsReportedAndStillMoves)
{
    StartQuest(world);
    KillAdjacentLaneTowersQuest& quest = Behavior(world);
    RunTickAt(world, 1002);
    // Lane 1 is now the weakest, but the quest does not notice until a trigger names that tower.
    SetHealth(world, Tower(world, 0, 1), 0.5f);
    // Opened after the start, so that reports from giving out the first rewards are not counted.
    OutputCapture capture;
    World::RandModifiableScope simulating(world);
    // Not the marked tower of its team: nothing happens.
    quest.OnTrigger("TowerDamaged", Tower(world, 0, 0, 'B'), WorldActionParams(), 0.0f);
    quest.OnTrigger("TowerDamaged", nullptr, WorldActionParams(), 0.0f);
    EXPECT_EQ(quest.teamStates[0].lowestLossConditionTower, Tower(world, 0, 0));
    // Not the weakest: nothing happens.
    quest.OnTrigger("TowerDamaged", Tower(world, 0, 2), WorldActionParams(), 0.0f);
    // The trigger weighs only the tower it is given: lane 1 is already at half health, yet a
    // trigger for lane 2 does not bring it up.
    EXPECT_EQ(quest.teamStates[0].lowestLossConditionTower, Tower(world, 0, 0));
    quest.OnTrigger("TowerDamaged", Tower(world, 0, 1), WorldActionParams(), 0.0f);
    // At 0.5 against 1.0 the named tower takes over, even though its reward applies no buff.
    EXPECT_EQ(quest.teamStates[0].lowestLossConditionTower, Tower(world, 0, 1));
    // The single report belongs to the move; the calls that changed nothing add none.
    EXPECT_EQ(QuestAsserts(capture), Strings{"query.wasPropertyFound"});
}
