/*
 * Checks what a team keeps and derives: its players, the lists and lane slots its units are sorted
 * into, its archive form, its checksum and its target mark. The main fixture starts a small match
 * on a server world and leaves a client world free for reading damaged states. Tests make units
 * that belong to no side, register them with team 0 by hand and then query the team; the units
 * must be off the team again before the world goes, which the fixture sees to. A second fixture on
 * another map does the same for wave spawners. Some tests change constants or definitions shared
 * by the whole process and put them back.
 */
#include "Game/Entity/Team/ITeam.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenMatch.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ITeamTest : public FenMatch
{
protected:
    // Fills seats 0 and 1 on team 0 and seat 3 on team 1, leaving seat 2 empty. Seat numbers are
    // not entity ids: the teams are entities 0 and 1, and the players in those seats are 2, 3 and
    // 4. The expected archive values and checksums below rest on these ids.
    ITeamTest()
    {
        OutputCapture capture;
        EXPECT_TRUE(server.LoadWorld("Fen_Open"));
        EXPECT_TRUE(client.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Easy);
        SeatHuman(seats.Slot(0), "Ada");
        SeatAi(seats.Slot(1));
        SeatHuman(seats.Slot(3), "Bo");
        EXPECT_TRUE(server.StartNewGame(4711, seats, DebugWorldState(), "Fen_Open"));
        EXPECT_TRUE(capture.IsClean());
    }

    // Runs before the base fixture is destroyed, so the server and its team still exist while the
    // units are taken off the list.
    ~ITeamTest() override
    {
        for (Entity* unit : registered)
            Team(0).RemoveUnit(unit);
    }

    ITeam& Team(int32_t index) { return *server.Teams().GetTeam(index)->ITeam(); }

    // A unit of the shipped definition that no side holds, with a spawn record on the lane
    // unless it has none.
    Entity* Loose(const char* name, int32_t laneIndex = -1, bool hasSpawnRecord = true)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(), Matrix33());
        // Creating, killing and releasing units counts as simulation here, so each helper opens
        // this scope around the call; it ends with the function.
        World::RandModifiableScope simulating(server);
        Entity* unit = server.Entities().CreateUnit(params);
        EXPECT_NE(unit, nullptr);
        // No record and a record with lane -1 are different cases: a tower with lane -1 goes to
        // the non-lane towers, one without a record to no tower list.
        if (hasSpawnRecord)
            unit->IUnit()->CreateMetaData().laneIndex = laneIndex;
        return unit;
    }

    // Registered with team 0 for the test; the fixture lets it go again.
    Entity* OnTeam(const char* name, int32_t laneIndex = -1, bool hasSpawnRecord = true)
    {
        // The spawn record must be in place before AddUnit, because the team picks the lane list
        // or slot while it registers the unit.
        Entity* unit = Loose(name, laneIndex, hasSpawnRecord);
        Team(0).AddUnit(unit);
        registered.push_back(unit);
        return unit;
    }

    // Takes the unit off the team and off the fixture's list before it is released; otherwise the
    // destructor would hand a released unit to RemoveUnit.
    void Release(Entity* unit)
    {
        Team(0).RemoveUnit(unit);
        std::erase(registered, unit);
        World::RandModifiableScope simulating(server);
        server.Entities().PrepareUnitRelease(unit);
        server.Entities().ReleaseEntity(unit);
    }

    // The unit dies but stays registered, so the team's lists still hold it. That is how the tests
    // tell dead from gone.
    void Kill(Entity* unit)
    {
        World::RandModifiableScope simulating(server);
        unit->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuff);
    }

    // Turns a list into ids as text, in list order, so a comparison checks the order and repeated
    // entries too.
    static Strings Ids(const EntityList& list)
    {
        Strings ids;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            ids.push_back(std::to_string((*i)->GetId()));
        return ids;
    }
    static std::string Id(const Entity* unit) { return std::to_string(unit->GetId()); }

    // The units registered through OnTeam and not yet released. The destructor walks this list, so
    // a released unit must not stay on it.
    std::vector<Entity*> registered;

    // The server's state as text, for tests that damage it.
    std::string StateText()
    {
        OutputCapture capture;
        WorldStateRecord state(server);
        return RoundTrip::Write(RoundTrip::Form::Text, state);
    }
};
} // namespace

TEST_F(ITeamTest, ATeamWritesItsIndexItsPlayersInSeatOrderAndItsUnits)
{
    OutputCapture capture;
    RecordingArchive archive;
    // The team is written between the begin and end calls of the entity container, as a part of
    // its content, because it refers to its players and units by entity id.
    server.Entities().BeginWriteContent(archive);
    Team(0).Write(archive);
    server.Entities().EndWriteContent(archive);
    Strings labels;
    Strings values;
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        labels.push_back(entry.label);
        values.push_back(entry.value);
    }
    EXPECT_EQ(labels, (Strings{"teamIndex",
                               "playerCount",
                               "player",
                               "player",
                               "units",
                               "heroes",
                               "abilityTargetLocations",
                               "laneInhibitor",
                               "laneInhibitor",
                               "laneInhibitor",
                               "waveSpawner",
                               "waveSpawner",
                               "waveSpawner",
                               "laneTowers",
                               "laneTowers",
                               "laneTowers",
                               "nonLaneTowers",
                               "ai",
                               "mission",
                               "ai"}));
    // Read alongside the labels: index 0, two players with ids 2 and 3, three empty lists, then -1
    // for each of the six empty lane slots and 0 for each empty tower list. The AI's block holds a
    // mission count of 0.
    EXPECT_EQ(values, (Strings{"0",  "2",  "2",  "3", "0", "0", "0", "-1", "-1", "-1",
                               "-1", "-1", "-1", "0", "0", "0", "0", "{",  "0",  "}"}));
    EXPECT_TRUE(capture.IsClean());
}

// Each entry of a list adds its index plus its id times index + 1, and empty lists add nothing.
// Team 0 gives 0 + 2 + 7 + 6 = 15, and team 1 gives 1 + 4 + 6 = 11. The last 6 comes from two slot
// arrays, inhibitors and wave spawners.
TEST_F(ITeamTest, TheChecksumAddsTheIndexThePlayersAndTheEmptyLaneSlots)
{
    const struct
    {
        int32_t teamIndex;
        int32_t expected;
    } cases[] = {
        // Players 2 and 3 on team 0; player 4 on team 1; each empty lane slot array adds its
        // indices 0 + 1 + 2.
        {0, 0 + (0 + 1 * 2) + (1 + 2 * 3) + 2 * 3},
        {1, 1 + (0 + 1 * 4) + 2 * 3},
    };
    for (const auto& c : cases)
    {
        int32_t checksum = 0;
        Team(c.teamIndex).GetChecksum(checksum);
        EXPECT_EQ(checksum, c.expected) << c.teamIndex;
    }
}

// AddPlayer returns the seat taken. Two seats are in use, so three more calls give 2, 3 and 4, and
// the next finds all five full, reports it and returns -1. The same player may be added
// repeatedly, so one is enough to fill the side.
TEST_F(ITeamTest, AFullSideTakesNoFurtherPlayer)
{
    Entity* ada = server.Players().GetPlayer(0);
    OutputCapture capture;
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Team(0).AddPlayer(ada), 2 + i);
    EXPECT_EQ(Team(0).AddPlayer(ada), -1);
    EXPECT_EQ(capture.Asserts(), Strings{"CanPushBack()"});
    // One removal for each addition that worked, so the side is not left full for the teardown.
    for (int32_t i = 0; i < 3; ++i)
        Team(0).RemovePlayer(ada);
}

// The mark must not outlive the unit's place on the side, or the team would keep pointing at a
// unit it no longer holds.
TEST_F(ITeamTest, AUnitLeavingTheSideStopsBeingItsTarget)
{
    Entity* bo = server.Players().GetPlayer(3);
    Team(1).AddUnit(bo);
    Team(1).SetTargetHero(bo, 1.5f);
    Team(1).RemoveUnit(bo);
    EXPECT_TRUE(Team(1).Units().IsEmpty());
    EXPECT_EQ(Team(1).GetTargetHero(), nullptr);
    // A unit the side does not hold changes nothing.
    Team(1).RemoveUnit(bo);
    EXPECT_TRUE(Team(1).Units().IsEmpty());
}

// Each case changes one number in a valid state: a count of 6 where a side has five seats, or an
// id that names the wrong kind of entity or a player of the other side. The read must fail with an
// error, and what was read up to then must still be torn down without a report.
TEST_F(ITeamTest, DamagedSeatsOfAStateFailTheReadAndTearDownCleanly)
{
    const std::string text = StateText();
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
    } cases[] = {
        {"more seats than a side has", "playerCount 2\r\n", "playerCount 6\r\n"},
        {"a seat holding the other team", "playerCount 2\r\n\t\tplayer 2\r\n", "playerCount 2\r\n\t\tplayer 1\r\n"},
        {"a seat holding a player of the other side", "playerCount 1\r\n\t\tplayer 4\r\n",
         "playerCount 1\r\n\t\tplayer 2\r\n"},
        {"a team entry holding a player", "\tteam 1\r\n", "\tteam 2\r\n"},
        {"a player entry holding a team", "\tplayer 2\r\n\tplayer 3\r\n", "\tplayer 0\r\n\tplayer 3\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        // The pattern has to match to the tab and line end. Without this check a change in the
        // text format would leave the state undamaged and the case would test nothing.
        ASSERT_NE(at, std::string::npos) << text;
        damaged.replace(at, c.from.size(), c.to);
        WorldStateRecord state(client);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, damaged, state);
        EXPECT_FALSE(state.isRead) << testing::PrintToString(result.errors);
        EXPECT_FALSE(result.errors.empty());
        // Starts after the failed read, so the errors expected there do not count against the
        // teardown.
        OutputCapture capture;
        client.TeardownState();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        // The same client reads every case, so each one has to leave it without entities for the
        // next.
        EXPECT_EQ(client.Entities().EntityCount(), 0);
    }
}

// The player's side wins over the team index: seat 3 gives team 1 even when team 0 is named. The
// index counts only without a player, and an empty seat with index -1 leaves the unit on no side.
TEST_F(ITeamTest, AUnitJoinsTheTeamOfItsPlayerWhateverTeamItsParametersName)
{
    EntityDefId minion;
    minion.SetName("Minion_Fenguard");
    const struct
    {
        int32_t playerIndex;
        int32_t teamIndex;
        int32_t expectedTeam;
    } cases[] = {
        {3, 0, 1},
        {3, -1, 1},
        {0, 1, 0},
        {-1, 1, 1},
        // No player sits at seat 7.
        {7, -1, -1},
    };
    OutputCapture capture;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.playerIndex);
        CreateUnitParams params(minion.GetProxyUnit(), Vector3(), Matrix33());
        params.playerIndex = c.playerIndex;
        params.teamIndex = c.teamIndex;
        Entity* unit = nullptr;
        {
            World::RandModifiableScope simulating(server);
            unit = server.Entities().CreateUnit(params);
        }
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->IUnit()->ownership.TeamIndex(), c.expectedTeam);
        // With an expected team of -1 the comparison is false for both teams, so this also checks
        // that neither list holds the unit.
        for (int32_t team : {0, 1})
            EXPECT_EQ(Team(team).Units().Contains(unit), team == c.expectedTeam) << team;
        // Unlike the units registered by hand, this one joined its side on creation, and the
        // world's release takes it off again; there is no RemoveUnit here.
        server.Entities().PrepareUnitRelease(unit);
        server.Entities().ReleaseEntity(unit);
        EXPECT_TRUE(Team(0).Units().IsEmpty() && Team(1).Units().IsEmpty());
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

// Registers one unit for each place a team can sort it into, plus two that must be kept out: a
// tower without a record and a second inhibitor for lane 2. Both are still found among the units.
TEST_F(ITeamTest, UnitsAreSortedIntoTheSidesListsAsTheyRegister)
{
    OutputCapture capture;
    Entity* laneTower = OnTeam("Tower_Highmoor", 1);
    Entity* nonLaneTower = OnTeam("Tower_Highmoor", -1);
    Entity* unplacedTower = OnTeam("Tower_Highmoor", 0, false);
    Entity* inhibitor = OnTeam("Inhibitor_Highmoor", 2);
    Entity* secondInhibitor = OnTeam("Inhibitor_Highmoor", 2);
    Entity* keep = OnTeam("Keep_Highmoor");
    Entity* hero = OnTeam("Hero_Marrowind");
    // The second inhibitor for the lane is reported and does not replace the first, so the slot
    // still gives the first one below.
    EXPECT_EQ(capture.Asserts(), Strings{"laneInhibitors.At(laneIndex) == NULL"});

    const ITeam& team = Team(0);
    EXPECT_EQ(Ids(team.Units()), (Strings{Id(laneTower), Id(nonLaneTower), Id(unplacedTower), Id(inhibitor),
                                          Id(secondInhibitor), Id(keep), Id(hero)}));
    EXPECT_EQ(Ids(team.Heroes()), Strings{Id(hero)});
    EXPECT_EQ(Ids(team.GetLaneTowers(1)), Strings{Id(laneTower)});
    EXPECT_EQ(Ids(team.NonLaneTowers()), Strings{Id(nonLaneTower)});
    // A tower without a spawn record is in no tower list.
    EXPECT_EQ(Ids(team.GetTowers()), (Strings{Id(laneTower), Id(nonLaneTower)}));
    EXPECT_EQ(team.GetLaneInhibitor(2), inhibitor);
    EXPECT_EQ(Ids(team.GetLaneInhibitors()), Strings{Id(inhibitor)});
    EXPECT_TRUE(team.IsLaneInhibitorAlive(2));
    EXPECT_FALSE(team.IsLaneInhibitorAlive(0));
    EXPECT_EQ(team.GetKeep(false), keep);
    EXPECT_EQ(team.GetSanctuary(), nullptr);

    // Registering a tower again lists it once.
    Team(0).AddUnit(laneTower);
    EXPECT_EQ(Ids(team.GetLaneTowers(1)), Strings{Id(laneTower)});
    EXPECT_EQ(capture.Asserts().back(), "laneTowers.At(laneIndex).Find(unit) == laneTowers.At(laneIndex).End()");
    // The tower was registered twice, so it is taken off here and again by the destructor. A
    // removal that finds nothing changes nothing.
    Team(0).RemoveUnit(laneTower);
}

// The flag of GetKeep says whether a dead keep may be returned. GetLaneInhibitors has no such
// choice and lists the dead one too; only IsLaneInhibitorAlive tells the difference.
TEST_F(ITeamTest, ADeadKeepOrInhibitorCountsOnlyWhenAskedFor)
{
    Entity* keep = OnTeam("Keep_Highmoor");
    Entity* inhibitor = OnTeam("Inhibitor_Highmoor", 0);
    Kill(keep);
    Kill(inhibitor);
    EXPECT_EQ(Team(0).GetKeep(false), nullptr);
    EXPECT_EQ(Team(0).GetKeep(true), keep);
    EXPECT_FALSE(Team(0).IsLaneInhibitorAlive(0));
    EXPECT_EQ(Ids(Team(0).GetLaneInhibitors()), Strings{Id(inhibitor)});
    OutputCapture capture;
    // Lane 3 lies outside the three slots. The query reports the index and answers false instead
    // of reading past the array.
    EXPECT_FALSE(Team(0).IsLaneInhibitorAlive(3));
    EXPECT_EQ(capture.Asserts(), Strings{"laneInhibitors.IsIndexValid(laneIndex)"});
}

// The three units cover the three places a structure can be kept in: a lane's tower list, the
// non-lane list and an inhibitor slot. The slot must read null again, so that a later inhibitor
// can take it.
TEST_F(ITeamTest, AReleasedTowerOrInhibitorLeavesItsListAndSlot)
{
    Entity* tower = OnTeam("Tower_Highmoor", 0);
    Entity* otherTower = OnTeam("Tower_Highmoor", -1);
    Entity* inhibitor = OnTeam("Inhibitor_Highmoor", 1);
    Release(tower);
    Release(otherTower);
    Release(inhibitor);
    EXPECT_TRUE(Team(0).GetTowers().IsEmpty());
    EXPECT_EQ(Team(0).GetLaneInhibitor(1), nullptr);
    EXPECT_FALSE(Team(0).IsLaneInhibitorAlive(1));
    EXPECT_TRUE(Team(0).GetLaneInhibitors().IsEmpty());
}

TEST_F(ITeamTest, DeadStructuresComeBackOnceTheirRespawnTimeIsOver)
{
    Entity* inhibitor = OnTeam("Inhibitor_Highmoor", 0);
    Entity* tower = OnTeam("Tower_Highmoor", 1);
    Kill(inhibitor);
    Kill(tower);
    {
        World::RandModifiableScope simulating(server);
        // A single call at the same tick is enough, because with no respawn time the inhibitor's
        // wait is over as soon as it is dead.
        Team(0).UpdateDeadStructures();
    }
    // The base rules give structures no respawn time; a tower stays dead, as it never respawns.
    EXPECT_FALSE(inhibitor->IUnit()->death.IsDead());
    EXPECT_TRUE(tower->IUnit()->death.IsDead());
}

TEST_F(ITeamTest, TheTargetHeroMarkHoldsThenFades)
{
    // The mark holds 4 s and fades over the last 0.5 s.
    HeroConstData& constants = g_worldConst->hero;
    // The constants are shared by the whole process, so the old values are kept and put back at
    // the end. The checks in between do not stop the test, so the last lines are reached even when
    // one fails.
    const float keptThreshold = constants.teamTargetHeroTimeThreshold;
    const float keptFade = constants.teamTargetHeroFadeDuration;
    constants.teamTargetHeroTimeThreshold = 4.0f;
    constants.teamTargetHeroFadeDuration = 0.5f;
    Team(0).SetTargetHero(nullptr, 10.0f);
    const struct
    {
        int32_t tick;
        float expected;
    } cases[] = {{1000, 1.0f}, {1350, 1.0f}, {1375, 0.5f}, {1400, 0.0f}, {2000, 0.0f}};
    // A second has 100 ticks, so the mark set at 10 s starts at tick 1000 and ends at 1400. The
    // fade begins 0.5 s earlier, at 1350. At 1375, 0.25 s of the 0.5 s are left, which gives 0.5.
    for (const auto& c : cases)
    {
        server.SetTick(c.tick);
        EXPECT_NEAR(Team(0).GetTargetHeroFade(), c.expected, 1e-4f) << c.tick;
    }
    // Without a fade the mark holds fully to its end.
    constants.teamTargetHeroFadeDuration = 0.0f;
    EXPECT_EQ(Team(0).GetTargetHeroFade(), 1.0f);
    constants.teamTargetHeroTimeThreshold = keptThreshold;
    constants.teamTargetHeroFadeDuration = keptFade;
}

TEST_F(ITeamTest, TheNameIsTheWorldsTeamName)
{
    EXPECT_STREQ(Team(1).GetName(), server.GetWorldMetaData().teams[1].name.GetText());
}

TEST_F(ITeamTest, TheChecksumCountsEveryListAndSlot)
{
    int32_t before = 0;
    Team(0).GetChecksum(before);
    Entity* tower = OnTeam("Tower_Highmoor", 2);
    int32_t after = 0;
    Team(0).GetChecksum(after);
    // The unit joins "units" and lane 2's towers, each at index 0.
    EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), 2u * static_cast<uint32_t>(tower->GetId()));
    // The kept sums of the lists follow the unit out again.
    Team(0).RemoveUnit(tower);
    int32_t removed = 0;
    Team(0).GetChecksum(removed);
    // Equality with the first sum shows that removal undoes exactly what the registration added.
    EXPECT_EQ(removed, before);
}

namespace
{
// Team 0 of the shipped map's match, with units registered as wave spawners of lanes.
class ITeamWaveSpawnerTest : public HighmoorMatch
{
protected:
    // The units leave while the definition still calls them wave spawners, as it did when they
    // joined. The flag is then cleared because the definition is shared and would turn the minions
    // of later tests into spawners.
    ~ITeamWaveSpawnerTest() override
    {
        for (Entity* unit : spawners)
            Team().RemoveUnit(unit);
        spawnerDef().waveSpawner.isWaveSpawner = false;
    }

    ITeam& Team() { return *world.Teams().GetTeam(0)->ITeam(); }
    // The minion's definition stands in for a spawner's for the test's length.
    IUnitDef& spawnerDef() { return *proxy->IUnit()->Def(); }

    Entity* Spawner(int32_t laneIndex, const char* pointGroupName)
    {
        // The flag, the lane and the path name all have to be set before AddUnit, which reads them
        // to choose the slot. The unit is created with team -1, so it joins the side only through
        // that call.
        spawnerDef().waveSpawner.isWaveSpawner = true;
        Entity* unit = CreateUnit("Minion_Fenguard", -1, 95.0f, 25.0f);
        UnitMetaData& record = unit->IUnit()->CreateMetaData();
        record.laneIndex = laneIndex;
        record.pointGroupName = pointGroupName;
        Team().AddUnit(unit);
        spawners.push_back(unit);
        return unit;
    }

    // Looked up anew for each test. Members are initialised after the base class, so the match of
    // the base fixture is already set up by then.
    Entity* proxy = [] {
        EntityDefId id;
        id.SetName("Minion_Fenguard");
        return id.GetProxyUnit();
    }();
    // Also holds spawners that the team kept out of a lane slot, so the destructor takes them off
    // as well.
    std::vector<Entity*> spawners;
};
} // namespace

TEST_F(ITeamWaveSpawnerTest, TheNearestSpawnerIsFoundAlongTheLanePathsThatExist)
{
    EXPECT_EQ(Team().FindNearestWaveSpawner(Vector3()), nullptr);
    OutputCapture capture;
    // This spawner gets its lane slot although its path does not exist. Only the search for the
    // nearest one skips it, with a report, and so finds nothing while it stands alone.
    Entity* withoutPath = Spawner(2, "NoSuchPath");
    EXPECT_EQ(Team().FindNearestWaveSpawner(Vector3()), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"pointGroup != NULL"});
    Entity* mid = Spawner(1, "MidLane");
    EXPECT_EQ(Team().FindNearestWaveSpawner(Vector3(40.0f, 0.0f, 40.0f)), mid);
    EXPECT_EQ(Team().GetWaveSpawnerLaneIndex(mid), 1);
    EXPECT_EQ(Team().GetWaveSpawnerLaneIndex(withoutPath), 2);
    // A null unit belongs to no lane and gives -1, even though the slot of lane 0 is empty.
    EXPECT_EQ(Team().GetWaveSpawnerLaneIndex(nullptr), -1);
    // A second spawner for a lane is reported and left out.
    Spawner(1, "MidLane");
    // Only the last report is compared, because the capture still holds the earlier one about the
    // missing path.
    EXPECT_EQ(capture.Asserts().back(), "waveSpawners.At(laneIndex) == NULL");
    EXPECT_EQ(Team().GetWaveSpawner(1), mid);
}
