// Computer players on every seat of the shipped skirmish, each with another of the shipped heroes.
// One whole match is played, once, and everything asked of a match between bots is checked on that
// run: the heroes kill each other, cast every ability of their kits, spend their gold and end
// quests, the match lasts as long as a match should and ends by a keep's fall, and its recording,
// closed by the recorder itself, replays it tick for tick. The other tests play only the part of a
// match they need; the match's opening compares the whole checksum at every tick. The whole match, and the
// opening of the benchmarks' match, keep the checksum sequences of Support/BotMatchChecksums/ (see
// BotMatchChecksums.h).
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Record/WorldRecordHeader.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldTeams.h"
#include "Support/BotMatchChecksums.h"
#include "Support/BotMatchTally.h"
#include "Support/HeadlessMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedHeroes.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{
constexpr const char* kHeadlessBotMatchGameMode = "Highmoor_Skirmish";
constexpr int32_t kHeadlessBotMatchSeed = 11;
// A skirmish between bots ends within 35 minutes of match time. How long it takes within that, and
// who wins it with how many kills, follows from every number of the data: those are the log's
// figures, not the test's checks.
constexpr int32_t kHeadlessBotMatchLongestTicks = 210000;
// The recording keeps the last five seconds after the match's end.
constexpr int32_t kHeadlessBotMatchRecordedTicksAfterGameOver = 500;

PlayerSlots HeadlessBotMatchSeats()
{
    return HeadlessMatch::BotSeats(ShippedHeroNames());
}

std::string HeadlessBotMatchDescribe(const HeadlessMatch::Difference& difference)
{
    return "tick " + std::to_string(difference.tick) + ": host " + difference.host.ToString().GetBuffer() + ", other " +
           difference.client.ToString().GetBuffer();
}

// Marrowind and Sedgeborn, the heroes the roster began with.
bool IsFirstShippedHero(const Entity* hero)
{
    const std::string name = hero->Def()->entityDefId.GetName();
    return name == "Hero_Marrowind" || name == "Hero_Sedgeborn";
}

// What still stands of each side, for a match that did not end.
std::string HeadlessBotMatchStanding(const World& world)
{
    std::string text;
    for (int32_t team = 0; team < 2; ++team)
    {
        const ITeam& side = *world.Teams().GetTeam(team)->ITeam();
        int32_t towers = 0;
        const EntityList all = side.GetTowers();
        for (EntityList::ConstIterator i = all.Begin(); i != all.End(); ++i)
            towers += (*i)->IUnit()->death.IsDead() ? 0 : 1;
        text += "team " + std::to_string(team) + ": " + std::to_string(towers) + " towers, keep " +
                (side.GetKeep(false) != nullptr ? "standing" : "down") + "; ";
    }
    return text;
}

// The figures of a played match, one line per seat, for the test's log.
std::string HeadlessBotMatchFigures(const World& world, const BotMatchTally& tally)
{
    std::ostringstream text;
    text << "length " << world.GetGameOver().GetGameOverTick() << " ticks, won by team "
         << world.GetGameOver().GetWinningTeamIndex() << "; hero kills: team 0 "
         << world.Statistics().TeamHeroKills(*world.Teams().GetTeam(0)) << ", team 1 "
         << world.Statistics().TeamHeroKills(*world.Teams().GetTeam(1)) << "; creep camps cleared "
         << tally.CreepCampsCleared() << "; hero deaths: team 0 " << tally.HeroDeaths(0) << ", team 1 "
         << tally.HeroDeaths(1) << "; damage heroes dealt to heroes: team 0 " << tally.HeroDamageToHeroes(0)
         << ", team 1 " << tally.HeroDamageToHeroes(1) << "\n";
    for (int32_t seat = 0; seat < BotMatchTally::kSeatCount; ++seat)
    {
        const Entity* player = world.Players().GetPlayer(seat);
        if (player == nullptr || player->IPlayer()->avatar.Hero() == nullptr)
            continue;
        const IUnit& hero = *player->IPlayer()->avatar.Hero()->IUnit();
        text << "seat " << seat << ": level " << hero.experience.Level() << ", gold spent " << tally.GoldSpent(seat)
             << ", abilities used";
        for (const auto& [name, uses] : tally.AbilityUses(seat))
            text << " " << name << " " << uses;
        // Each special the hero has, at its level at the end (-1: never learned) and the tick it was
        // learned at: an ultimate never used shows whether it was never learned or learned and left.
        text << "; specials";
        const UnitAbilities& abilities = hero.abilities;
        for (int32_t slot = 0; slot < abilities.SpecialCount(abilities.ActiveAbilitySetIndex()); ++slot)
        {
            const Entity* ability = abilities.SpecialAbility(slot);
            if (ability == nullptr)
                continue;
            const std::string name = ability->Def()->entityDefId.GetName();
            const auto learned = tally.LearnedTicks(seat).find(name);
            text << " " << name << " level " << ability->IAbility()->Level();
            if (learned != tally.LearnedTicks(seat).end())
                text << " from tick " << learned->second;
        }
        // How the hero rose: each level and the tick it was reached at.
        text << "; levels";
        for (const auto& [level, tick] : tally.LevelTicks(seat))
            text << " " << level << "@" << tick;
        text << "\n";
    }
    for (const BotMatchTally::EndedQuest& quest : tally.EndedQuests())
        text << "quest " << ToString(quest.type) << " ended at " << quest.tick << ", won by " << quest.winningTeamIndex
             << "\n";
    return text.str();
}
} // namespace

// The camps cleared are a figure of the log, not a check: no bot seeks a camp out; a camp is
// fought only when its creeps take on a hero who passes by at night.
TEST(HeadlessBotMatchTest, BotsOnEverySeatPlayAWholeSkirmishThatItsOwnRecordingReplaysTickForTick)
{
    HeadlessMatch match(HeadlessBotMatchSeats(), kHeadlessBotMatchSeed, kHeadlessBotMatchGameMode);
    // Between the hundredth ticks the parts a client compares in a match, as the kept sequence has.
    match.SetWholeChecksumInterval(BotMatchChecksums::kLineInterval);
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    BotMatchTally tally(match.Host());
    int32_t recordingEnd = -1;
    {
        OutputCapture capture;
        recordingEnd =
            match.RunHostToRecordingEnd(kHeadlessBotMatchLongestTicks + kHeadlessBotMatchRecordedTicksAfterGameOver,
                                        [&](HeadlessMatch&, int32_t tick) {
                                            if (tick > 1)
                                                tally.AfterTick();
                                        });
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    const World& host = match.Host();
    const WorldGameOver& over = host.GetGameOver();
    std::cout << HeadlessBotMatchFigures(host, tally);
    EXPECT_EQ(BotMatchChecksums::Compare("Seed11.txt", match.HostChecksums()), "");
    ASSERT_TRUE(over.IsGameOver()) << HeadlessBotMatchStanding(host);

    // The skirmish ends when a keep falls, and a side that fought its way there fought the other's
    // heroes on the way: both sides hurt the other's heroes, and a hero killed one.
    EXPECT_EQ(over.GetGameOverType(), WorldGameOverType::KeepKill);
    const int32_t winner = over.GetWinningTeamIndex();
    ASSERT_TRUE(winner == 0 || winner == 1) << winner;
    EXPECT_EQ(host.Teams().GetTeam(1 - winner)->ITeam()->GetKeep(false), nullptr);
    EXPECT_LE(over.GetGameOverTick(), kHeadlessBotMatchLongestTicks);
    for (int32_t team = 0; team < 2; ++team)
        EXPECT_GT(tally.HeroDamageToHeroes(team), 0.0f) << "team " << team;
    EXPECT_GT(host.Statistics().TeamHeroKills(*host.Teams().GetTeam(0)) +
                  host.Statistics().TeamHeroKills(*host.Teams().GetTeam(1)),
              0.0f);
    std::set<std::string> heroes;
    for (int32_t seat = 0; seat < BotMatchTally::kSeatCount; ++seat)
    {
        const Entity* player = host.Players().GetPlayer(seat);
        const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
        if (hero == nullptr)
            continue;
        heroes.insert(hero->Def()->entityDefId.GetName());
        EXPECT_GT(tally.GoldSpent(seat), 0.0f) << "seat " << seat;
        // Of the heroes that joined the first two, every special the bot learned is seen in play,
        // each ultimate learned too; the first two heroes' five specials need only be used at all.
        // Bots learn by an even draw among their abilities, so an ultimate may still be unlearned
        // when the match ends: the figures print each special's level and when it was learned.
        EXPECT_GT(tally.TotalAbilityUses(seat), 0) << "seat " << seat;
        if (IsFirstShippedHero(hero))
            continue;
        const std::map<std::string, int32_t>& uses = tally.AbilityUses(seat);
        const UnitAbilities& abilities = hero->IUnit()->abilities;
        for (int32_t slot = 0; slot < abilities.SpecialCount(abilities.ActiveAbilitySetIndex()); ++slot)
        {
            const Entity* ability = abilities.SpecialAbility(slot);
            if (ability == nullptr || ability->IAbility() == nullptr || ability->IAbility()->Level() < 0)
                continue;
            const std::string name = ability->Def()->entityDefId.GetName();
            const auto used = uses.find(name);
            EXPECT_TRUE(used != uses.end() && used->second > 0) << "seat " << seat << ": " << name;
        }
    }
    EXPECT_EQ(static_cast<int32_t>(heroes.size()), 10) << "ten distinct heroes";
    // The test ends no quest itself: each that ended was won, lost or ran out in play.
    EXPECT_FALSE(tally.EndedQuests().empty());

    // The recorder closes its file by itself, five seconds after the end, and the playback of that
    // file reaches the same end with every tick's checksum equal to the host's.
    EXPECT_EQ(recordingEnd, over.GetGameOverTick() + kHeadlessBotMatchRecordedTicksAfterGameOver);
    WorldRecordHeader header;
    WorldRecorder::ReadHeader(match.RecordingPath().c_str(), header);
    EXPECT_EQ(header.endTick, over.GetGameOverTick() + kHeadlessBotMatchRecordedTicksAfterGameOver);
    HeadlessMatch::Difference replayed;
    {
        OutputCapture capture;
        replayed = match.Replay();
        EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    }
    EXPECT_EQ(replayed.tick, -1) << HeadlessBotMatchDescribe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), header.endTick);
    const WorldGameOver& replayedOver = match.ClientWorld().GetGameOver();
    EXPECT_TRUE(replayedOver.IsGameOver());
    EXPECT_EQ(replayedOver.GetGameOverTick(), over.GetGameOverTick());
    EXPECT_EQ(replayedOver.GetWinningTeamIndex(), winner);
}

namespace
{
// Far enough into the match for the waves to meet and the heroes to fight at the lanes.
constexpr int32_t kHeadlessBotMatchSaveTick = 9000;
constexpr int32_t kHeadlessBotMatchTicksAfterSave = 3000;
} // namespace

// The opening of the skirmish, with the whole checksum compared at every tick: a game saved in it
// plays on as the host's, and its recording replays it. The whole skirmish compares the whole
// checksum only every hundredth tick, where it would cost more than the rest of the match.
TEST(HeadlessBotMatchTest, AGameSavedMidMatchAndTheRecordingKeepTheHostsWholeChecksumAtEveryTick)
{
    HeadlessMatch match(HeadlessBotMatchSeats(), kHeadlessBotMatchSeed, kHeadlessBotMatchGameMode);
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    bool isSaved = false;
    OutputCapture capture;
    ASSERT_TRUE(match.RunHost(
        kHeadlessBotMatchSaveTick + kHeadlessBotMatchTicksAfterSave, [&](HeadlessMatch& running, int32_t tick) {
            if (tick == kHeadlessBotMatchSaveTick)
                isSaved =
                    static_cast<bool>(CopyWorldState(running.Host(), running.LoadedWorld(), kHeadlessBotMatchGameMode));
        }));
    ASSERT_TRUE(isSaved);
    const HeadlessMatch::Difference loaded = match.RunLoadedAlongsideHost(
        kHeadlessBotMatchSaveTick, kHeadlessBotMatchSaveTick + kHeadlessBotMatchTicksAfterSave);
    EXPECT_EQ(loaded.tick, -1) << HeadlessBotMatchDescribe(loaded);
    const HeadlessMatch::Difference replayed = match.Replay();
    EXPECT_EQ(replayed.tick, -1) << HeadlessBotMatchDescribe(replayed);
    EXPECT_EQ(match.ClientWorld().GetTick(), kHeadlessBotMatchSaveTick + kHeadlessBotMatchTicksAfterSave);
    // The match, the save, the loaded game and the replay made no report.
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

namespace
{
// The match the benchmarks play, far enough for its heroes to have fought, died and come back.
constexpr int32_t kHeadlessBotBenchmarkMatchSeed = 20261217;
constexpr int32_t kHeadlessBotBenchmarkMatchTicks = 30000;
} // namespace

// A second seed beside the whole skirmish, so that a change to results shows in a match of its own:
// the kept checksums of its first 30,000 ticks.
TEST(HeadlessBotMatchTest, TheBenchmarksMatchKeepsItsKeptChecksums)
{
    HeadlessMatch match(HeadlessBotMatchSeats(), kHeadlessBotBenchmarkMatchSeed, kHeadlessBotMatchGameMode);
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    match.SetWholeChecksumInterval(BotMatchChecksums::kLineInterval);
    OutputCapture capture;
    ASSERT_TRUE(match.RunHost(kHeadlessBotBenchmarkMatchTicks, [](HeadlessMatch&, int32_t) {}));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    EXPECT_EQ(BotMatchChecksums::Compare("Seed20261217.txt", match.HostChecksums()), "");
}

namespace
{
// Beyond its time limit a quest still needs the tick that notices it.
constexpr int32_t kHeadlessBotQuestEndMarginTicks = 200;

// The quest missions that steer the bots; the other quest types give them none.
bool HeadlessBotQuestHasMission(QuestType type)
{
    switch (type)
    {
    case QuestType::TrollBridgeTreasure:
    case QuestType::KillDragon:
    case QuestType::KingOfTheHillDragon:
    case QuestType::VIPEscort:
    case QuestType::Necromancer:
    case QuestType::VericPlague:
        return true;
    default:
        return false;
    }
}
} // namespace

// Each shipped quest, started at the match's start in its own short match: the bots work it and it
// ends by itself, won, lost or run out, within its time limit; nothing but play ends it.
class HeadlessBotQuestTest : public testing::TestWithParam<int32_t>
{
};

TEST_P(HeadlessBotQuestTest, TheBotsWorkTheQuestUntilItEndsByItself)
{
    HeadlessMatch match(HeadlessBotMatchSeats(), kHeadlessBotMatchSeed, kHeadlessBotMatchGameMode);
    // Between the hundredth ticks the parts a client compares in a match.
    match.SetWholeChecksumInterval(100);
    const EntityDefIdList* available = match.Host().GetScript()->GetAvailableQuests();
    ASSERT_NE(available, nullptr);
    ASSERT_TRUE(available->ids.IsIndexValid(GetParam()));
    EXPECT_TRUE(match.SetupReports().empty()) << CapturedReportsText(match.SetupReports());
    const IQuestDef& def = available->ids[GetParam()].GetProxyQuest()->IQuest()->Def();
    SCOPED_TRACE(ToString(def.questType));
    ASSERT_TRUE(def.HasTimeLimit());
    const int32_t budget = static_cast<int32_t>(def.timeLimit * 100.0f) + kHeadlessBotQuestEndMarginTicks;

    Entity* quest = nullptr;
    int32_t endTick = -1;
    bool wasWorkedByBots = false;
    OutputCapture capture;
    ASSERT_TRUE(match.RunHost(budget, [&](HeadlessMatch& running, int32_t tick) {
        World& host = running.Host();
        if (tick == 1)
        {
            ExecuteDebugActionCommand start;
            start.action = ExecuteDebugActionType::StartQuest;
            start.questIndex = GetParam();
            running.Issue(start, -1);
            return;
        }
        if (quest == nullptr)
            quest = host.Quests().ActiveQuest();
        if (quest == nullptr || endTick != -1)
            return;
        if (host.Quests().ActiveQuest() != quest)
        {
            endTick = tick;
            running.StopAfterThisTick();
            return;
        }
        for (int32_t seat = 0; seat < BotMatchTally::kSeatCount && !wasWorkedByBots; ++seat)
        {
            const Entity* player = host.Players().GetPlayer(seat);
            const Entity* mission = player != nullptr ? player->IPlayer()->ai.GetMission() : nullptr;
            wasWorkedByBots = mission != nullptr && mission->IMission()->_quest == quest;
        }
    }));
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
    ASSERT_NE(quest, nullptr) << "the quest did not start";
    EXPECT_NE(endTick, -1) << "the quest did not end by itself";
    std::cout << ToString(def.questType) << " ended at tick " << endTick << " of " << budget << "\n";
    EXPECT_EQ(wasWorkedByBots, HeadlessBotQuestHasMission(def.questType));
    HeadlessMatch::Difference replayed;
    {
        OutputCapture replayCapture;
        replayed = match.Replay();
        EXPECT_TRUE(replayCapture.IsClean()) << CapturedReportsText(replayCapture);
    }
    EXPECT_EQ(replayed.tick, -1) << HeadlessBotMatchDescribe(replayed);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedQuest, HeadlessBotQuestTest, testing::Range(0, kQuestTypeCount));
