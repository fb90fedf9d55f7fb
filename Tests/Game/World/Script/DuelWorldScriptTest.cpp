/*
 * Checks the duel script, which ends a match when a team reaches a kill limit: enough kills of
 * units with a trait, or the death of one labelled enemy unit. Fixture tests give their limits to
 * StartDuel, which puts a fresh script into the world, and then drive it through its hooks or a
 * world tick. Each team keeps its own state for each limit, so results are read from
 * GetKillLimits(team) and from the world's game-over record. Other tests pass definitions and
 * saved states through archives, and the last two run the shipped duel, one of them as a full
 * match between bots with a replay.
 */
#include "Game/World/Script/DuelWorldScript.h"

#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldTeams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeadlessMatch.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RunAsSimulation.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A limit that counts: the team wins at killThreshold kills and is warned once its count is at
// least warningKillCountThreshold, so a warning threshold of 0 is met before the first kill.
WorldScriptKillLimitDef TraitLimit(UnitTrait trait, int32_t killThreshold, int32_t warningKillCountThreshold,
                                   WorldGameOverType gameOverType)
{
    WorldScriptKillLimitDef def;
    def.killFilterType = WorldScriptKillLimitFilterType::UnitTraits;
    def.filterUnitTrait = trait;
    def.killThreshold = killThreshold;
    def.warningKillCountThreshold = warningKillCountThreshold;
    def.gameOverType = gameOverType;
    def.scoreWindowRenderType = DuelScoreRenderType::PipBar;
    return def;
}

// A limit on a single unit, whose death ends the match, so no kill threshold is set. The warning
// threshold is a fraction of hit points: 1.0 is met by an unhurt unit, 0.5 is not.
WorldScriptKillLimitDef LabelLimit(const char* label, float warningHitPointPercentThreshold,
                                   WorldGameOverType gameOverType)
{
    WorldScriptKillLimitDef def;
    def.killFilterType = WorldScriptKillLimitFilterType::ScriptLabel;
    def.filterScriptLabel = label;
    def.warningHitPointPercentThreshold = warningHitPointPercentThreshold;
    def.gameOverType = gameOverType;
    def.scoreWindowRenderType = DuelScoreRenderType::LowestHealth;
    return def;
}

// Writes both records through the float-bits text; equal texts are equal records.
template <typename T>
bool SameText(const T& a, const T& b)
{
    T left = a;
    T right = b;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
           RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
}

// Systems and entity contents both count here, so two worlds agree only if their entities match as
// well.
WorldChecksumParams FullParams()
{
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    return params;
}

// The shipped map's open match with a human hero on each side, run by a duel script of the test's
// kill limits.
class DuelWorldScriptTest : public HighmoorHeroesMatch
{
protected:
    // Team index -1 puts this hero on neither side, for the cases with a neutral victim.
    DuelWorldScriptTest() { neutralHero = CreateUnit("Hero_Marrowind", -1, 95.0f, 25.0f); }

    // Replaces target's script with a duel of the limits and starts it as a new game does.
    static DuelWorldScript& StartDuel(World& target, const std::vector<WorldScriptKillLimitDef>& limits,
                                      bool isStarted = true)
    {
        // Nothing here deletes the script, as ReplaceScript hands it to the world. Treat the
        // reference returned for a world as dead once StartDuel is called on that world again.
        DuelWorldScript* script = new DuelWorldScript();
        for (const WorldScriptKillLimitDef& limit : limits)
            script->GetDef().killLimitDefs.PushBack() = limit;
        // The limits are filled in before the world gets the script, so whatever is set up from
        // the definition sees them all.
        target.ReplaceScript(script);
        // Tests start several duels in one world. Without the reset, a match ended by one case
        // would still be over in the next.
        target.GetGameOver().Reset();
        // Left out when a saved state is to be read into the script, since that state takes the
        // place of a new game's start.
        if (isStarted)
            RunAsSimulation(target, [&] { script->OnNewGameStarted(); });
        return *script;
    }
    DuelWorldScript& StartDuel(const std::vector<WorldScriptKillLimitDef>& limits) { return StartDuel(world, limits); }

    static Entity* KeepOf(World& target, int32_t teamIndex)
    {
        return target.Teams().GetTeam(teamIndex)->ITeam()->GetKeep(true);
    }

    Entity* neutralHero;
};
} // namespace

TEST(DuelWorldScriptDefTest, ADefinitionRoundTripsWithOnlyTheKeysOfEachFilter)
{
    DuelWorldScriptDef def;
    def.killLimitDefs.PushBack() = TraitLimit(UnitTrait::Hero, 5, 3, WorldGameOverType::HeroKills);
    def.killLimitDefs.PushBack() = LabelLimit("Keep", 0.25f, WorldGameOverType::KeepKill);
    def.killLimitDefs[1].infoCardDescriptionIncludesThreshold = true;
    // A single entry in the middle of the list is set, so a value read back into the wrong slot
    // would change the text.
    def.basePlayerRespawnTime[3] = 12.0f;
    def.laneCount = 1;
    def.playerSpawnLocations.PushBack() = "Spawn-0";
    def.teamShopLocations.PushBack() = "Shop-0";
    def.validLoadingScreenTipTypes.PushBack() = LoadingScreenTipType::Duel;
    ExpectRoundTrip(def, SameText<DuelWorldScriptDef>);

    DuelWorldScriptDef copy = def;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, copy);
    EXPECT_NE(text.find("filterScriptLabel \"Keep\""), std::string::npos);
    // The trait limit writes no label and the labelled one no trait: one of each key.
    for (const char* key : {"filterScriptLabel", "warningHitPointPercentThreshold", "filterUnitTrait", "killThreshold",
                            "warningKillCountThreshold"})
    {
        // The search is case-sensitive and matches parts of words, so no key listed here may occur
        // inside another: "killThreshold" is not found in "warningKillCountThreshold". A key
        // written for both limits would turn up a second time.
        const size_t first = text.find(key);
        ASSERT_NE(first, std::string::npos) << key;
        EXPECT_EQ(text.find(key, first + 1), std::string::npos) << key;
    }
}

TEST(DuelWorldScriptDefTest, BadCountsAndNamesAreReported)
{
    DuelWorldScriptDef source;
    // Three limits are the most a definition may hold, so the source is valid and a count of 4 is
    // the first one refused. Their thresholds are 1, 2 and 3.
    for (int32_t i = 0; i < 3; ++i)
        source.killLimitDefs.PushBack() = TraitLimit(UnitTrait::Hero, i + 1, 0, WorldGameOverType::HeroKills);
    source.laneCount = 1;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
    const std::string limitRecord =
        text.substr(text.find("killLimitDef\r\n"), text.find("killLimitDef\r\n", 20) - text.find("killLimitDef\r\n"));
    // Each case swaps one piece of the valid text for a bad one and names the first error
    // expected.
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    } cases[] = {
        {"four kill limits", "killLimitDefCount 3\r\n", "killLimitDefCount 4\r\n" + limitRecord,
         "killLimitDefCount exceeds the maximum allowed. 4 requested but only 3 allowed."},
        {"an unknown filter type", "killFilterType \"UnitTraits\"", "killFilterType \"Neither\"",
         "Invalid Enum String found: Neither"},
        {"fourteen respawn times", "basePlayerRespawnTimeCount 15", "basePlayerRespawnTimeCount 14",
         "basePlayerRespawnTimeCount does not have correct count. 14 specified but 15 required."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string changed = text;
        // Only the first match is changed, so the unknown filter type lands in the first limit and
        // the others stay valid.
        const size_t at = changed.find(c.from);
        // Stops a case whose text is no longer written, as replace throws on a position past the
        // end.
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.from.size(), c.to);
        DuelWorldScriptDef def;
        // The target already holds a limit, so a list left alone can be told from one that was
        // cleared or half filled.
        def.killLimitDefs.PushBack() = LabelLimit("Kept", 0.5f, WorldGameOverType::KeepKill);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, changed, def);
        ASSERT_FALSE(result.errors.empty());
        // Only the first report is compared, as one bad value may lead to further errors.
        EXPECT_EQ(result.errors[0], c.error);
        if (std::string(c.name) == "four kill limits")
        {
            // The refused list keeps what it held.
            ASSERT_EQ(def.killLimitDefs.Count(), 1);
            EXPECT_STREQ(def.killLimitDefs[0].filterScriptLabel, "Kept");
        }
        if (std::string(c.name) == "an unknown filter type")
        {
            // No filter key is read.
            EXPECT_EQ(def.killLimitDefs[0].killFilterType, WorldScriptKillLimitFilterType::Invalid);
            // The text gives the first limit a threshold of 1, so 0 here shows that the key was
            // passed over.
            EXPECT_EQ(def.killLimitDefs[0].killThreshold, 0);
        }
    }
}

// Each case runs in a fresh duel: its kills are reported to the script one by one, then the
// winner, the type of ending and team 0's counts are compared.
TEST_F(DuelWorldScriptTest, KillLimits)
{
    enum class Victim
    {
        EnemyHero,
        OwnHero,
        NeutralHero,
        EnemyKeep,
    };
    struct Kill
    {
        Victim victim;
        bool isCredited;
    };
    struct Case
    {
        const char* name;
        std::vector<WorldScriptKillLimitDef> limits;
        std::vector<Kill> kills;
        // -1: the match goes on.
        int32_t winner;
        WorldGameOverType type;
        // Team 0's counts of its trait limits, in order.
        std::vector<int32_t> counts;
    };
    // Won at three kills. The warning threshold of 2 has no effect here, as the script is never
    // updated.
    const WorldScriptKillLimitDef heroes3 = TraitLimit(UnitTrait::Hero, 3, 2, WorldGameOverType::HeroKills);
    const Kill heroKill{Victim::EnemyHero, true};
    // Some cases turn on order. Three uncredited kills add nothing, so the credited fourth makes
    // the count 1, not 4. When one kill reaches two limits, the first in the list ends the match
    // and the second stays at 0, hence {1, 0}. A labelled unit needs no credited killer: the
    // keep's death alone wins for team 0. After team 0 has won, the kill of its own hero leaves
    // the winner as it was.
    const Case cases[] = {
        {"two credited hero kills", {heroes3}, {heroKill, heroKill}, -1, WorldGameOverType::Invalid, {2}},
        {"the third credited hero kill",
         {heroes3},
         {heroKill, heroKill, heroKill},
         0,
         WorldGameOverType::HeroKills,
         {3}},
        {"kills without a credited killer",
         {heroes3},
         {{Victim::EnemyHero, false}, {Victim::EnemyHero, false}, {Victim::EnemyHero, false}, heroKill},
         -1,
         WorldGameOverType::Invalid,
         {1}},
        {"a unit without the trait", {heroes3}, {{Victim::EnemyKeep, true}}, -1, WorldGameOverType::Invalid, {0}},
        {"the other side's kills",
         {heroes3},
         {{Victim::OwnHero, true}, {Victim::OwnHero, true}, {Victim::OwnHero, true}},
         1,
         WorldGameOverType::HeroKills,
         {0}},
        {"a neutral victim", {heroes3}, {{Victim::NeutralHero, true}}, -1, WorldGameOverType::Invalid, {0}},
        {"a neutral victim, then an enemy",
         {heroes3},
         {{Victim::NeutralHero, true}, heroKill},
         -1,
         WorldGameOverType::Invalid,
         {1}},
        {"the labelled enemy unit",
         {LabelLimit("Keep-1", 0.0f, WorldGameOverType::KeepKill)},
         {{Victim::EnemyKeep, false}},
         0,
         WorldGameOverType::KeepKill,
         {}},
        {"an unreachable label",
         {LabelLimit("NoSuchUnit", 0.0f, WorldGameOverType::KeepKill), heroes3},
         {{Victim::EnemyKeep, true}, heroKill},
         -1,
         WorldGameOverType::Invalid,
         {1}},
        {"two limits reached by one kill",
         {TraitLimit(UnitTrait::Hero, 1, 0, WorldGameOverType::HeroKills),
          TraitLimit(UnitTrait::Hero, 1, 0, WorldGameOverType::TowerKills)},
         {heroKill},
         0,
         WorldGameOverType::HeroKills,
         {1, 0}},
        {"a kill after the end counts but changes no end",
         {TraitLimit(UnitTrait::Hero, 1, 0, WorldGameOverType::HeroKills)},
         {heroKill, {Victim::OwnHero, true}},
         0,
         WorldGameOverType::HeroKills,
         {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DuelWorldScript& script = StartDuel(c.limits);
        for (const Kill& kill : c.kills)
        {
            Entity* victim = kill.victim == Victim::EnemyHero     ? enemyHero
                             : kill.victim == Victim::OwnHero     ? hero
                             : kill.victim == Victim::NeutralHero ? neutralHero
                                                                  : KeepOf(world, 1);
            // The credit goes to the side opposing the victim, so the death of team 0's hero
            // counts for team 1. A neutral victim is credited to team 0's player and must still
            // count for nothing.
            Entity* credited = kill.victim == Victim::OwnHero ? enemyPlayer : player;
            // The second argument is null throughout, so the counts rest on the credited player
            // alone.
            RunAsSimulation(world,
                            [&] { script.OnUnitKilled(*victim, nullptr, kill.isCredited ? credited : nullptr); });
        }
        const WorldGameOver& over = world.GetGameOver();
        EXPECT_EQ(over.IsGameOver(), c.winner != -1);
        if (c.winner != -1)
        {
            EXPECT_EQ(over.GetWinningTeamIndex(), c.winner);
            EXPECT_EQ(over.GetGameOverType(), c.type);
        }
        std::vector<int32_t> counts;
        const DuelWorldScriptTeamState::KillLimits& limits = script.GetKillLimits(0);
        ASSERT_EQ(limits.Count(), static_cast<int32_t>(c.limits.size()));
        for (int32_t i = 0; i < limits.Count(); ++i)
        {
            // GetKillCount asserts on a limit with a label filter, so those are skipped. The case
            // with an unreachable label thus has two limits but expects one count.
            if (limits[i].Def().killFilterType == WorldScriptKillLimitFilterType::UnitTraits)
                counts.push_back(limits[i].GetKillCount());
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(DuelWorldScriptTest, ALabelledTargetIsTheFirstEnemyUnitWithTheLabelAndItsDeathEndsTheMatch)
{
    DuelWorldScript& script = StartDuel({LabelLimit("Keep-1", 0.0f, WorldGameOverType::KeepKill)});
    Entity* keep = KeepOf(world, 1);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(script.GetKillLimits(0)[0].GetLabeledTarget(), keep);
    // Labels are a side's own: team 1 finds no "Keep-1" among team 0's units.
    EXPECT_EQ(script.GetKillLimits(1)[0].GetLabeledTarget(), nullptr);
    // The keep really dies here, by no one's hand, instead of being reported through OnUnitKilled
    // as in the table above. The script can learn of it only from the world.
    RunAsSimulation(world, [&] { keep->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff); });
    // The world hands the death to its script as it processes its deaths in the tick.
    world.SetTick(0);
    world.ExecuteTick();
    ASSERT_TRUE(world.GetGameOver().IsGameOver());
    EXPECT_EQ(world.GetGameOver().GetWinningTeamIndex(), 0);
    EXPECT_EQ(world.GetGameOver().GetGameOverType(), WorldGameOverType::KeepKill);
    EXPECT_FALSE(script.CanStructuresRespawn(*keep));
}

TEST_F(DuelWorldScriptTest, EachWarningGoesOutOnceToTheTeamItNames)
{
    FakeWorldClient client;
    world.SetWorldClient(&client, nullptr);
    // At the first update both teams have 0 kills. A warning threshold of 0 is met by both, giving
    // {0, 1}, and a threshold of 1 by neither. A label limit warns the side that owns the target:
    // team 0's limit watches team 1's unhurt keep, so team 1 is warned. Team 1's limit finds no
    // target under that label and stays silent.
    const struct
    {
        const char* name;
        WorldScriptKillLimitDef limit;
        // The warned teams of team 0's limit and then team 1's, at the first update.
        std::vector<int32_t> warned;
    } cases[] = {
        {"a kill warning at 0 warns the own team",
         TraitLimit(UnitTrait::Hero, 3, 0, WorldGameOverType::HeroKills),
         {0, 1}},
        {"a kill warning not yet met", TraitLimit(UnitTrait::Hero, 3, 1, WorldGameOverType::HeroKills), {}},
        {"a target at its threshold warns its own side", LabelLimit("Keep-1", 1.0f, WorldGameOverType::KeepKill), {1}},
        {"a target above its threshold", LabelLimit("Keep-1", 0.5f, WorldGameOverType::KeepKill), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DuelWorldScript& script = StartDuel({c.limit});
        // Made after StartDuel, so only signals raised from here on are looked at.
        RecordingGameSlots slots;
        RunAsSimulation(world, [&] {
            script.Update(0.01f);
            // The threshold is still met at the second update, so a repeated warning would show up
            // as an extra entry in the list.
            script.Update(0.01f);
        });
        std::vector<int32_t> warned;
        for (const GameSignal& signal : slots.signals)
        {
            // The alert is recognised by the address of this script's own definition, which leaves
            // out other signals.
            if (signal.majorAlertDef == &script.GetDef().killLimitDefs[0].warningAlertDef)
                warned.push_back(signal.teamIndex);
        }
        EXPECT_EQ(warned, c.warned);
        // Team 0's limit warns in each case that warns at all.
        EXPECT_EQ(script.GetKillLimits(0)[0].IsMajorAlertSpawned(), !c.warned.empty());
    }
    // The client is a local and dies before the fixture's world does, so the world must let go of
    // it here.
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(DuelWorldScriptTest, OnlyTheAceAndTowerAlertsAreOff)
{
    DuelWorldScript& script = StartDuel({});
    // Going through the whole range means that a newly added alert type is expected to be on
    // unless it is named here.
    for (int32_t i = 0; i < kMajorAlertTypeCount; ++i)
    {
        const MajorAlertType type = static_cast<MajorAlertType>(i);
        const bool isOff = type == MajorAlertType::Ace || type == MajorAlertType::TowerKilled;
        EXPECT_EQ(script.IsMajorAlertTypeEnabled(type), !isOff) << ToString(type);
    }
    EXPECT_FALSE(script.IsMajorAlertTypeEnabled(MajorAlertType::Invalid));
    OutputCapture capture;
    // One past the last type is not a valid value: it must raise an assert and still answer false.
    EXPECT_FALSE(script.IsMajorAlertTypeEnabled(static_cast<MajorAlertType>(kMajorAlertTypeCount)));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST_F(DuelWorldScriptTest, TheAccessorsAskForTheirFilterAndAReleasedUnitIsForgotten)
{
    DuelWorldScript& script = StartDuel({LabelLimit("Keep-1", 0.0f, WorldGameOverType::KeepKill),
                                         TraitLimit(UnitTrait::Hero, 3, 3, WorldGameOverType::HeroKills)});
    const WorldScriptKillLimit& label = script.GetKillLimits(0)[0];
    const WorldScriptKillLimit& trait = script.GetKillLimits(0)[1];
    {
        // Each accessor is asked of the wrong kind of limit, and then a team index of 2 is used
        // where only 0 and 1 exist. The asserts do not stop the run, so all three are collected in
        // call order.
        OutputCapture capture;
        label.GetKillCount();
        trait.GetLabeledTarget();
        script.GetKillLimits(2);
        EXPECT_EQ(capture.Asserts(),
                  (Strings{"_def->_killFilterType == WorldScriptKillLimitFilterType::UnitTraits",
                           "_def->_killFilterType == WorldScriptKillLimitFilterType::ScriptLabel", "IsIndexValid(i)"}));
    }
    Entity* keep = KeepOf(world, 1);
    script.SetAfterVictoryFocusUnit(keep);
    // Another unit goes first, to show that only the released unit's own references are cleared.
    script.OnUnitReleased(*hero);
    EXPECT_EQ(label.GetLabeledTarget(), keep);
    EXPECT_EQ(script.GetAfterVictoryFocusUnit(), keep);
    // The target and the focus unit are the same keep, so one release must clear both. A pointer
    // left behind would refer to a unit that is gone.
    script.OnUnitReleased(*keep);
    EXPECT_EQ(label.GetLabeledTarget(), nullptr);
    EXPECT_EQ(script.GetAfterVictoryFocusUnit(), nullptr);
}

TEST_F(DuelWorldScriptTest, ASavedDuelReloadsToTheSameChecksumAndAStateOfOtherLimitsIsRefused)
{
    const std::vector<WorldScriptKillLimitDef> limits = {
        LabelLimit("Keep-1", 0.0f, WorldGameOverType::KeepKill),
        TraitLimit(UnitTrait::Hero, 3, 1, WorldGameOverType::HeroKills)};
    DuelWorldScript& script = StartDuel(limits);
    RunAsSimulation(world, [&] {
        // The kill has to come before the update: the warning threshold is 1, so without it no
        // warning is raised and the checksum below would be too small.
        script.OnUnitKilled(*enemyHero, nullptr, player);
        script.Update(0.01f);
    });
    // Team 0's keep, not the labelled one, so the two references add different ids to the
    // checksum. With ids 40 and 41 it would be 1 + 1 + 41 + 40 = 83.
    script.SetAfterVictoryFocusUnit(KeepOf(world, 0));
    int32_t checksum = 0;
    script.GetChecksum(checksum);
    // A kill, a warning, the target's and the focus unit's ids.
    EXPECT_EQ(checksum, 1 + 1 + KeepOf(world, 1)->GetId() + KeepOf(world, 0)->GetId());
    WorldStateRecord written(world);
    // Written once and read in both cases, so the limits of the reading script are the only
    // difference.
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, written);

    const struct
    {
        const char* name;
        std::vector<WorldScriptKillLimitDef> limits;
        bool isAccepted;
    } cases[] = {
        {"the same limits", limits, true},
        {"one limit fewer", {limits[0]}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            OutputCapture capture;
            // The world may still hold a match or a map from before. The match state goes first,
            // then the loaded world, and only then is the map loaded afresh.
            if (other.IsStateValid())
                other.TeardownState();
            if (other.IsWorldLoaded())
                other.Teardown();
            ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
        }
        // The script is not started, but its limits must be in place before the read, which
        // compares the saved number of limits with the definition's.
        DuelWorldScript& read = StartDuel(other, c.limits, false);
        WorldStateRecord record(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, record);
        if (!c.isAccepted)
        {
            EXPECT_TRUE(result.failed);
            ASSERT_FALSE(result.asserts.empty());
            // The saved state has two limits and this script one. The read must stop at that
            // mismatch rather than take the bytes that follow for something else.
            EXPECT_EQ(result.asserts[0], "killLimitStateCount == _script->GetDef()._killLimitDefs.Count()");
            EXPECT_FALSE(record.isRead);
            continue;
        }
        EXPECT_TRUE(result.IsClean());
        ASSERT_TRUE(record.isRead);
        // Reading alone is not enough: what the archive does not hold is rebuilt here and checked
        // against the stored checksum, before the two worlds are compared.
        EXPECT_TRUE(other.RestoreNonArchivableState(record.storedChecksum, true));
        EXPECT_TRUE(HaveEqualChecksums(world, other, FullParams()));
        ASSERT_EQ(read.GetKillLimits(0).Count(), 2);
        EXPECT_EQ(read.GetKillLimits(0)[1].GetKillCount(), 1);
        // The addresses are compared because each limit must point into the reading script's own
        // definition, not merely at one with equal values.
        EXPECT_EQ(&read.GetKillLimits(0)[1].Def(), &read.GetDef().killLimitDefs[1]);
        ASSERT_NE(read.GetKillLimits(0)[0].GetLabeledTarget(), nullptr);
        // The two worlds hold separate entities, so the target is matched by id and not by
        // pointer.
        EXPECT_EQ(read.GetKillLimits(0)[0].GetLabeledTarget()->GetId(), KeepOf(world, 1)->GetId());
        int32_t readChecksum = 0;
        read.GetChecksum(readChecksum);
        EXPECT_EQ(readChecksum, checksum);
    }
}

namespace
{
constexpr const char* kDuelMode = "Highmoor_Duel";
// Twelve minutes of match: the bots reach one of the shipped duel's limits before, its minion limit
// at about nine minutes.
constexpr int32_t kDuelTickBudget = 72000;

// Every seat of the shipped duel a computer player's.
PlayerSlots DuelBotSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    const char* const heroes[] = {"Hero_Marrowind", "Hero_Sedgeborn"};
    for (int32_t seat = 0; seat < seats.Count(); ++seat)
    {
        SeatAi(seats.Slot(seat));
        // The heroes alternate by seat, and the remainder keeps the index inside the two names
        // however many seats there are.
        seats.Slot(seat)._heroState._heroDefId.SetName(heroes[seat % 2]);
    }
    return seats;
}

// Loads the shipped duel mode, so the script and its limits come from the game's data and not from
// StartDuel.
class DuelWorldScriptShippedTest : public HighmoorMatch
{
protected:
    DuelWorldScriptShippedTest()
        : HighmoorMatch(kDuelMode)
    {
    }
};
} // namespace

TEST_F(DuelWorldScriptShippedTest, TheShippedDuelRunsItsScriptWithThreeKillLimitsForEachTeam)
{
    ASSERT_TRUE(world.IsStateValid());
    // The general script gives access to its duel form, and the null check below must pass before
    // the definition is read.
    DuelWorldScript* script = world.GetScript()->GetDuelWorldScript();
    ASSERT_NE(script, nullptr);
    const DuelWorldScriptDef& def = script->GetDef();
    ASSERT_EQ(def.killLimitDefs.Count(), 3);
    EXPECT_EQ(def.killLimitDefs[0].filterUnitTrait, UnitTrait::Hero);
    EXPECT_EQ(def.killLimitDefs[2].gameOverType, WorldGameOverType::MinionKills);
    // The last key of the file loaded too.
    EXPECT_EQ(def.teamSurrenderDef.victoryAfterVoteSuccessDelay, 5.0f);
    ASSERT_NE(script->GetRecallAbility(), nullptr);
    for (int32_t team : {0, 1})
        EXPECT_EQ(script->GetKillLimits(team).Count(), 3) << team;
    EXPECT_TRUE(script->IsLoadingScreenTipTypeValid(LoadingScreenTipType::Duel));
}

// Bots on both seats of the shipped duel play until a kill limit ends it; the recording replays the
// match tick for tick.
TEST(DuelWorldScriptHeadlessTest, BotsPlayTheShippedDuelToAKillLimitThatTheRecordingReplaysTickForTick)
{
    HeadlessMatch match(DuelBotSeats(), 17, kDuelMode);
    match.SetWholeChecksumInterval(100);
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    // Stays -1 if no limit is reached within the tick budget.
    int32_t end = -1;
    {
        OutputCapture capture;
        end = match.RunHostToGameOver(kDuelTickBudget, [](HeadlessMatch&, int32_t) {});
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    // Fatal, because the winner and the type read next mean something only once the match is over.
    ASSERT_NE(end, -1);
    const WorldGameOver& over = match.Host().GetGameOver();
    const WorldGameOverType type = over.GetGameOverType();
    EXPECT_TRUE(type == WorldGameOverType::HeroKills || type == WorldGameOverType::TowerKills ||
                type == WorldGameOverType::MinionKills)
        << ToString(type);
    const int32_t winner = over.GetWinningTeamIndex();
    // Also fatal, as the winner is used as a team index below.
    ASSERT_TRUE(winner == 0 || winner == 1) << winner;
    // The winner's limit of that type is reached.
    const DuelWorldScript& script = *match.Host().GetScript()->GetDuelWorldScript();
    bool isReached = false;
    for (int32_t i = 0; i < script.GetKillLimits(winner).Count(); ++i)
    {
        const WorldScriptKillLimit& limit = script.GetKillLimits(winner)[i];
        // This relies on the duel having one limit for each type of ending: if two shared a type,
        // the last would decide.
        if (limit.Def().gameOverType == type)
            isReached = limit.GetKillCount() >= limit.Def().killThreshold;
    }
    EXPECT_TRUE(isReached);
    HeadlessMatch::Difference replayed;
    {
        OutputCapture capture;
        replayed = match.Replay();
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    // A tick of -1 means that no tick of the replay differed from the host's match.
    EXPECT_EQ(replayed.tick, -1);
    // Agreement alone would not show that the replay ran to its end, so the client world must also
    // stop at the host's last tick with the same type of ending.
    EXPECT_EQ(match.ClientWorld().GetTick(), end);
    EXPECT_TRUE(match.ClientWorld().GetGameOver().IsGameOver());
    EXPECT_EQ(match.ClientWorld().GetGameOver().GetGameOverType(), type);
}
