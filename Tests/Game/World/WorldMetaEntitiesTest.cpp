/*
 * Follows units placed on a map from their stored records to the entities of a running game.
 * Records are written as package items before LoadWorld reads them; StartNewGame then creates the
 * units whose whitelist admits the game mode, and the resulting list is archived, checksummed and
 * emptied with the world state. Positions are worked out from the terrain and an optional anchor
 * point. The small Fen map serves for hand-made placements, while the shipped Highmoor map is
 * checked for consistent names, counts and equal results in two worlds.
 */
#include "Game/World/WorldMetaEntities.h"

#include "Core/String/StringLib.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestSeats.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A text package item: the archive's header, then the record.
std::string PackageItem(Archivable& record)
{
    // RoundTrip::Write gives the bare record, starting at its first key, so the header has to be
    // put in front before the package can load it as a file.
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, record);
}

// Compares without a tolerance and per component, so a failure names the axis. Expected values
// must therefore be built from the same arithmetic as the code under test.
void ExpectPosition(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// Tests of this fixture change the Fen package through systems.Data(), which has an effect only if
// it happens before the world is loaded.
class WorldMetaEntitiesTest : public FenMatch
{
protected:
    // Loads "Fen" with an anchor point "Gate" at (1, 1), turned a quarter about the up axis, on a
    // grid of spacing 2.
    void LoadWithAnchor()
    {
        WorldPoints points;
        WorldPoint gate;
        gate.name = "Gate";
        gate.position = Vector2(1.0f, 1.0f);
        // The rows are where the axes end up: x goes to (0, 0, -1) and z goes to (1, 0, 0), while
        // the up axis stays. A point (1, y, 0) thus becomes (0, y, -1).
        gate.rotation.Set(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        gate.gridSpacing = 2.0f;
        points.Add(gate);
        systems.Data().Write("World/Fen/WorldPoints.worldPoints", PackageItem(points));
        OutputCapture capture;
        ASSERT_TRUE(server.LoadWorld("Fen_Open"));
        // Confirms that the written file was really read; without the point, the anchored checks
        // would fail for a misleading reason.
        ASSERT_EQ(server.GetWorldPoints().Count(), 1);
    }

    // Asks the surface for its own height, so the tests hold for whatever terrain the map has.
    float GroundHeight(float x, float z) const
    {
        return server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z).y;
    }
};
} // namespace

TEST_F(WorldMetaEntitiesTest, KeysAndDefaults)
{
    WorldMetaEntity entity;
    // The labels are taken while the entity is still untouched. Its whitelist is empty, so the
    // count is the last key and no ids follow it.
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, entity)),
              (Strings{"uid",
                       "entityDefId",
                       "effectId",
                       "soundId",
                       "canPlayIfNotDetected",
                       "boundingRadiusOverride",
                       "teamIndex",
                       "laneIndex",
                       "position",
                       "rotation",
                       "yOffset",
                       "visibleDuringDay",
                       "visibleDuringNight",
                       "pointGroupName",
                       "anchorPointName",
                       "skinGroupName",
                       "unitSpawnerSkinGroupNameUsePercentage",
                       "scriptLabel",
                       "questLabel",
                       "whiteListedGameModeIdCount"}));
    EXPECT_EQ(entity.teamIndex, -1);
    EXPECT_EQ(entity.laneIndex, -1);
    EXPECT_EQ(entity.boundingRadiusOverride, -1.0f);
    EXPECT_TRUE(entity.visibleDuringDay && entity.visibleDuringNight);
    EXPECT_TRUE(entity.rotation.IsEqual(Matrix33()));

    WorldMetaEntities entities;
    // From here the same entity gets values unlike its defaults, so a field lost on the way would
    // not pass unnoticed.
    entity.uid = 12;
    entity.entityDefId.SetName("Player");
    entity.teamIndex = 1;
    entity.anchorPointName = "Gate";
    entity.whiteListedGameModeId.PushBack() = "Fen_Open";
    entities.metaEntities.PushBack(entity);
    // Stored as a value of its own beside the list, and set here to one above the uid in use.
    entities.nextUid = 13;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // A new object for each form, so nothing read from one form can stand in for a value
        // missing in the next.
        WorldMetaEntities read;
        EXPECT_TRUE(RoundTrip::Read(form, RoundTrip::Write(form, entities), read).IsClean());
        ASSERT_EQ(read.metaEntities.Count(), 1);
        EXPECT_EQ(read.nextUid, 13);
        const WorldMetaEntity& back = read.metaEntities[0];
        EXPECT_EQ(back.uid, 12);
        EXPECT_STREQ(back.entityDefId.GetName(), "Player");
        EXPECT_EQ(back.teamIndex, 1);
        EXPECT_STREQ(back.anchorPointName, "Gate");
        ASSERT_EQ(back.whiteListedGameModeId.Count(), 1);
        EXPECT_STREQ(back.whiteListedGameModeId[0], "Fen_Open");
    }
}

// An empty whitelist admits every game mode, even an empty id. Otherwise one entry must equal the
// id in full: a different case, a trailing space or a mere prefix is no match.
TEST_F(WorldMetaEntitiesTest, TheWhitelistMatchesGameModesExactly)
{
    const struct
    {
        std::vector<const char*> whitelist;
        const char* gameModeId;
        bool expected;
    } cases[] = {
        {{}, "Fen_Open", true},
        {{}, "", true},
        {{"Fen_Open"}, "Fen_Open", true},
        {{"Fen_Duel", "Fen_Open"}, "Fen_Open", true},
        {{"Fen_Duel"}, "Fen_Open", false},
        {{"Fen_Open"}, "fen_open", false},
        {{"Fen_Open"}, "Fen_Open ", false},
        {{"Fen_Open"}, "Fen", false},
    };
    for (const auto& c : cases)
    {
        // Created anew for each case, since ids are only ever added to the whitelist and would
        // otherwise pile up.
        WorldMetaEntity entity;
        for (const char* id : c.whitelist)
            entity.whiteListedGameModeId.PushBack() = id;
        EXPECT_EQ(entity.IsInGameMode(c.gameModeId), c.expected)
            << c.gameModeId << " among " << testing::PrintToString(c.whitelist);
    }
}

TEST_F(WorldMetaEntitiesTest, APositionStandsOnTheGroundInItsAnchorsGrid)
{
    LoadWithAnchor();
    WorldMetaEntity entity;
    entity.position = Vector2(0.5f, 0.0f);
    entity.yOffset = 1.0f;
    OutputCapture capture;
    // Without an anchor the second coordinate of the flat position becomes z, and the height is
    // the ground at that spot plus yOffset.
    const Vector3 free = entity.GetWorldPosition(server);
    ExpectPosition(free, Vector3(0.5f, GroundHeight(0.5f, 0.0f) + 1.0f, 0.0f));

    // Scaled by 2 to (1, 2h + 2, 0), turned to (0, 2h + 2, -1), moved by the anchor.
    entity.anchorPointName = "Gate";
    const Vector3 anchored = entity.GetWorldPosition(server);
    // The ground under the unanchored spot (0.5, 0) is part of the height and is doubled with it;
    // the ground at the anchor (1, 1) is then added unscaled. In the plane, (0, -1) moved by (1,
    // 1) ends at (1, 0).
    ExpectPosition(anchored, Vector3(1.0f, 2.0f * free.y + GroundHeight(1.0f, 1.0f), 0.0f));
    Matrix33 turned;
    turned.Set(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    // The entity has no turn of its own, so its world rotation is exactly the anchor's.
    EXPECT_TRUE(entity.GetWorldRotation(server).IsEqual(turned));
    EXPECT_TRUE(capture.IsClean());

    // An unknown anchor is reported but not fatal: position and rotation fall back to the values
    // without an anchor. Each of the two calls looks the name up again, hence two equal errors.
    entity.anchorPointName = "Gone";
    ExpectPosition(entity.GetWorldPosition(server), free);
    EXPECT_TRUE(entity.GetWorldRotation(server).IsEqual(Matrix33()));
    EXPECT_EQ(capture.Errors(), (Strings{"WorldPoint not found: Gone", "WorldPoint not found: Gone"}));
}

TEST_F(WorldMetaEntitiesTest, ThePackagesPlacedEntitiesPointsAndGroupsLeaveWithIt)
{
    LoadWithAnchor();
    OutputCapture capture;
    // The world lets go of the package before its file is removed, and the load that follows shows
    // that a missing item is not an error.
    server.Teardown();
    EXPECT_EQ(server.GetWorldPoints().Count(), 0);
    // A package without the items still loads, with none of them.
    std::filesystem::remove(systems.Data().Path("World/Fen/WorldPoints.worldPoints"));
    ASSERT_TRUE(server.LoadWorld("Fen_Open"));
    EXPECT_EQ(server.GetWorldPoints().Count(), 0);
    EXPECT_EQ(server.GetWorldPointGroups().Count(), 0);
    EXPECT_EQ(server.GetWorldMetaEntities().metaEntities.Count(), 0);
    EXPECT_TRUE(capture.IsClean());
}

// Works on the real map instead of the fixture's. Places refer to each other by name only, so a
// misspelt name would otherwise come to light when a game runs.
TEST(WorldShippedPlacesTest, TheShippedMapsPlacesNameEachOther)
{
    ScopedWorldSystems systems;
    World world{"Server"};
    OutputCapture capture;
    ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
    PlayerSlots seats;
    // The number of seats and their sides come from the package, so the loop below follows the
    // map's own configuration.
    seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration("Highmoor_Open"), PlayerAiDifficulty::Easy);
    const WorldPoints& points = world.GetWorldPoints();
    // A spawn point for every seat, on the seat's side, and a shop point for each side.
    for (int32_t seat = 0; seat < seats.Count(); ++seat)
    {
        // Spawn points are named by seat and shop points by team, so seat 7 needs a point called
        // Spawn-7.
        const WorldPoint* spawn = points.FindPoint(("Spawn-" + std::to_string(seat)).c_str());
        ASSERT_NE(spawn, nullptr) << seat;
        EXPECT_EQ(spawn->pointType, static_cast<int32_t>(WorldPointType::HeroSpawn));
        EXPECT_EQ(spawn->ownerTeam, seats.Slot(seat).GetTeamIndex());
        // A player can shop where it first stands.
        const WorldPoint* shop = points.FindPoint(("Shop-" + std::to_string(spawn->ownerTeam)).c_str());
        ASSERT_NE(shop, nullptr) << seat;
        ASSERT_NE(g_worldConst, nullptr);
        // The limit is the shop range of the world constants, so lowering that range can fail this
        // check although the map has not changed.
        EXPECT_LE((spawn->position - shop->position).Length(), g_worldConst->economy.shopRange) << seat;
    }
    // Each of the three lanes has its path from either base.
    for (const char* name : {"TopLane", "TopLane-Base1", "MidLane", "MidLane-Base1", "BottomLane", "BottomLane-Base1"})
    {
        const WorldPointGroup* lane = world.GetWorldPointGroups().FindGroup(name);
        ASSERT_NE(lane, nullptr) << name;
        // A path needs a start and an end. The loop below then checks that each name in the group
        // belongs to an existing point.
        EXPECT_GE(lane->GetPointNameCount(), 2) << name;
        for (int32_t i = 0; i < lane->GetPointNameCount(); ++i)
            EXPECT_NE(points.FindPoint(lane->GetPointName(i)), nullptr) << lane->GetPointName(i);
    }

    // Per side a keep, a shop keeper, a sanctuary, towers along the lanes and a gate, each on the map and its
    // anchor found.
    const Size tiles = world.GetTerrainSurface().GetTileCounts();
    // Counted by team and definition name while the loop runs, and compared once all entities have
    // been seen. Neutral entities are counted under team -1.
    std::map<std::pair<int32_t, std::string>, int32_t> counts;
    for (const WorldMetaEntity& entity : world.GetWorldMetaEntities().metaEntities)
    {
        ++counts[{entity.teamIndex, entity.entityDefId.GetName()}];
        const Vector3 position = entity.GetWorldPosition(world);
        // World coordinates are compared directly with the tile counts, so a tile counts as one
        // unit, and a place exactly on the border is refused.
        EXPECT_TRUE(position.x > 0.0f && position.x < tiles.width && position.z > 0.0f && position.z < tiles.height)
            << entity.uid;
        // The last-hit challenge plays on the places of every mode, the challenger's shop and its own
        // limited barracks, which no other mode has.
        const bool isChallengeBarracks = StringCompare(entity.entityDefId.GetName(), "Barracks_LastHitChallenge") == 0;
        const bool isChallengersShop =
            StringCompare(entity.entityDefId.GetName(), "ShopKeeper_Highmoor") == 0 && entity.teamIndex == 0;
        EXPECT_EQ(entity.IsInGameMode("Highmoor_LastHitChallenge"),
                  entity.whiteListedGameModeId.Count() == 0 || isChallengeBarracks || isChallengersShop)
            << entity.uid;
        if (isChallengeBarracks)
        {
            for (const char* mode : {"Highmoor_Open", "Highmoor_Skirmish", "Highmoor_Duel", "Highmoor_TryHero"})
                EXPECT_FALSE(entity.IsInGameMode(mode)) << mode;
            EXPECT_EQ(entity.teamIndex, 1);
            EXPECT_STREQ(entity.scriptLabel.GetBuffer(), "LastHitChallenge-Barracks");
            EXPECT_NE(world.GetWorldPointGroups().FindGroup(entity.pointGroupName), nullptr) << entity.uid;
            // The checks below expect each remaining entity in the skirmish, and would fail for
            // this barracks, which belongs to the challenge alone.
            continue;
        }
        // The skirmish mode adds its lane inhibitors, barracks and creep camp spawners (the wood imps'
        // for its lane towers quest) to the free game's places.
        const bool isSkirmishOnly = StringCompare(entity.entityDefId.GetName(), "Inhibitor_Highmoor") == 0 ||
                                    StringCompare(entity.entityDefId.GetName(), "Barracks_Highmoor") == 0 ||
                                    StringCompare(entity.entityDefId.GetName(), "CreepCampSpawner_Bogwolf") == 0 ||
                                    StringCompare(entity.entityDefId.GetName(), "CreepCampSpawner_WoodImp") == 0;
        // Taken together, the checks from here on give each kind its modes. An inhibitor is in
        // skirmish, duel and try-hero; a Bogwolf camp in skirmish and try-hero; a WoodImp camp in
        // the skirmish alone; a tower in all four.
        EXPECT_EQ(entity.IsInGameMode("Highmoor_Open"), !isSkirmishOnly) << entity.uid;
        EXPECT_TRUE(entity.IsInGameMode("Highmoor_Skirmish")) << entity.uid;
        // The duel plays the lanes of the skirmish without its creep camps.
        const bool isCreepCamp = StringCompare(entity.entityDefId.GetName(), "CreepCampSpawner_Bogwolf") == 0 ||
                                 StringCompare(entity.entityDefId.GetName(), "CreepCampSpawner_WoodImp") == 0;
        EXPECT_EQ(entity.IsInGameMode("Highmoor_Duel"), !isCreepCamp) << entity.uid;
        // The try-hero mode has the lanes' places but not the camps of the skirmish's quest.
        const bool isQuestCamp = StringCompare(entity.entityDefId.GetName(), "CreepCampSpawner_WoodImp") == 0;
        EXPECT_EQ(entity.IsInGameMode("Highmoor_TryHero"), !isQuestCamp) << entity.uid;
        if (StringCompare(entity.entityDefId.GetName(), "Tower_Highmoor") == 0 ||
            StringCompare(entity.entityDefId.GetName(), "Barracks_Highmoor") == 0)
        {
            // The group is found by name, so renaming a lane's group on the map means changing the
            // entities that refer to it too.
            EXPECT_NE(world.GetWorldPointGroups().FindGroup(entity.pointGroupName), nullptr) << entity.uid;
        }
    }
    for (int32_t team : {0, 1})
    {
        // A key that was never counted is created with 0, so a missing building fails the
        // comparison and does not throw. The extra parentheses keep the comma inside the braces
        // from splitting the macro's arguments.
        EXPECT_EQ((counts[{team, "Keep_Highmoor"}]), 1) << team;
        EXPECT_EQ((counts[{team, "ShopKeeper_Highmoor"}]), 1) << team;
        EXPECT_EQ((counts[{team, "Sanctuary_Highmoor"}]), 1) << team;
        // An outer and an inner tower, an inhibitor and a barracks on each of the three lanes.
        EXPECT_EQ((counts[{team, "Tower_Highmoor"}]), 6) << team;
        EXPECT_EQ((counts[{team, "Gate_Highmoor"}]), 1) << team;
        EXPECT_EQ((counts[{team, "Inhibitor_Highmoor"}]), 3) << team;
        EXPECT_EQ((counts[{team, "Barracks_Highmoor"}]), 3) << team;
    }
    // A camp in each half of the jungle.
    EXPECT_EQ((counts[{-1, "CreepCampSpawner_Bogwolf"}]), 2);
    EXPECT_EQ((counts[{1, "Barracks_LastHitChallenge"}]), 1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    world.Teardown();
}

namespace
{
// Gives each entity the same position, since these tests look at which units are created and in
// what order. Without game modes the entity belongs to every mode.
WorldMetaEntity Placed(const char* defId, int32_t teamIndex, std::initializer_list<const char*> gameModes = {})
{
    WorldMetaEntity entity;
    entity.entityDefId.SetName(defId);
    entity.teamIndex = teamIndex;
    entity.position = Vector2(1.0f, 0.5f);
    for (const char* mode : gameModes)
        entity.whiteListedGameModeId.PushBack() = mode;
    return entity;
}

// Keeps the order of the list, so comparing the names also compares the order in which the units
// stand in it.
std::vector<std::string> DefNamesOf(const EntityList& units)
{
    std::vector<std::string> names;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        names.push_back((*i)->Def()->entityDefId.GetName());
    return names;
}
} // namespace

TEST_F(WorldMetaEntitiesTest, ANewGameCreatesThePlacedUnitsOfItsGameModeInListOrder)
{
    // Each entry meets a different fate in Fen_Open: the tower, the second keep and the minion are
    // created; the empty and the unknown name are errors; Player has a definition but is no unit;
    // the first keep is left out by its whitelist.
    WorldMetaEntities placed;
    placed.metaEntities.PushBack(Placed("Tower_Highmoor", 1));
    placed.metaEntities.PushBack(Placed("", 0));
    placed.metaEntities.PushBack(Placed("Nowhere", 0));
    placed.metaEntities.PushBack(Placed("Player", 0));
    placed.metaEntities.PushBack(Placed("Keep_Highmoor", 0, {"Fen_Duel"}));
    placed.metaEntities.PushBack(Placed("Keep_Highmoor", 0, {"Fen_Duel", "Fen_Open"}));
    placed.metaEntities.PushBack(Placed("Minion_Fenguard", -1));
    systems.Data().Write("World/Fen/WorldMetaEntities.worldMetaEntities", PackageItem(placed));
    OutputCapture capture;
    ASSERT_TRUE(server.LoadWorld("Fen_Open"));
    ASSERT_TRUE(server.StartNewGame(5, server.GetPlayerSlots(), DebugWorldState(), "Fen_Open"));
    // A bad entry does not stop the ones after it. The keep left out by its whitelist is not
    // reported, as that is a normal outcome.
    EXPECT_EQ(capture.Errors(),
              (Strings{"metaEntity->entityDefId is invalid : ", "metaEntity->entityDefId is invalid : Nowhere"}));
    EXPECT_EQ(capture.Asserts(), Strings{"proxy->IUnit() != NULL"});

    // A reference to the world's own list and not a copy, so the release further down shows in it
    // without asking again.
    const EntityList& units = server.GetMetaEntitiesState().Units();
    EXPECT_EQ(DefNamesOf(units), (Strings{"Tower_Highmoor", "Keep_Highmoor", "Minion_Fenguard"}));
    // Created after the two teams, in list order; the tower's attack ability takes the id after it.
    std::vector<int32_t> ids;
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        ids.push_back((*i)->GetId());
    // The teams take 0 and 1, the tower 2 and its ability 3, so the keep gets 4 and the minion 5.
    // The refused entries leave no gap in the ids.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 5}));
    const Entity* tower = units.First();
    EXPECT_EQ(tower->IUnit()->ownership.TeamIndex(), 1);
    // Ownership is held on both sides: the unit knows its team index, and the team has the unit in
    // its list. The cast is needed because First was kept as a pointer to const.
    EXPECT_TRUE(server.Teams().GetTeam(1)->ITeam()->Units().Contains(const_cast<Entity*>(tower)));
    EXPECT_EQ(server.Teams().GetTeam(0)->ITeam()->Units().Count(), 1);
    // Team index -1 is kept as it is, so the unit belongs to neither team.
    EXPECT_EQ(units.GetAt(2)->IUnit()->ownership.TeamIndex(), -1);

    // A released placed unit leaves the list; the teardown empties it.
    capture.Clear();
    Entity* keep = units.GetAt(1);
    // The unit is prepared first and released second, and the pointer is not used after that. The
    // release has to take it out of the placed units as well as its team's list.
    server.Entities().PrepareUnitRelease(keep);
    server.Entities().ReleaseEntity(keep);
    EXPECT_EQ(DefNamesOf(units), (Strings{"Tower_Highmoor", "Minion_Fenguard"}));
    EXPECT_TRUE(server.Teams().GetTeam(0)->ITeam()->Units().IsEmpty());
    server.TeardownState();
    EXPECT_TRUE(server.GetMetaEntitiesState().Units().IsEmpty());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldMetaEntitiesTest, PlacedUnitsGoWithTheWorldStateAndItsChecksum)
{
    WorldMetaEntities placed;
    placed.metaEntities.PushBack(Placed("Tower_Highmoor", 1));
    placed.metaEntities.PushBack(Placed("Keep_Highmoor", 0));
    systems.Data().Write("World/Fen/WorldMetaEntities.worldMetaEntities", PackageItem(placed));
    OutputCapture capture;
    // Both worlds load the map, but only the server starts a game; the client gets its units from
    // the archive alone.
    for (World* world : {&server, &client})
        ASSERT_TRUE(world->LoadWorld("Fen_Open"));
    ASSERT_TRUE(server.StartNewGame(5, server.GetPlayerSlots(), DebugWorldState(), "Fen_Open"));
    int32_t checksum = 0;
    server.GetMetaEntitiesState().GetChecksum(checksum);
    // The tower 2 (its attack ability 3), then the keep 4.
    EXPECT_EQ(checksum, (0 + 1 * 2) + (1 + 2 * 4));

    WorldStateRecord written(server);
    WorldStateRecord read(client);
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, written), read).IsClean());
    // Without a completed read the client would have no units to compare, so the test ends here in
    // that case.
    ASSERT_TRUE(read.isRead);
    EXPECT_EQ(DefNamesOf(client.GetMetaEntitiesState().Units()), (Strings{"Tower_Highmoor", "Keep_Highmoor"}));
    // The grids are rebuilt from the units' bases, as a loaded game does, and the whole checksum compared.
    EXPECT_TRUE(client.RestoreNonArchivableState(server.CalculateChecksum(FullParams()), true));
}

// Runs the same start and the same ticks in two separate worlds, so anything that depends on more
// than the arguments and the map shows as a checksum difference.
TEST(WorldShippedPlacesTest, ANewGameOnTheShippedMapCreatesItsTeamsPlayersAndPlacedUnitsAlikeInTwoWorlds)
{
    ScopedWorldSystems systems;
    World server{"Server"};
    World client{"Client"};
    PlayerSlots seats;
    seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration("Highmoor_Open"),
                g_worldPackageSystem->GetAiDifficulty("Highmoor_Open"));
    // Four seats are taken, a human and an AI on each side, and the others stay empty on purpose
    // for the seat check below.
    SeatHuman(seats.Slot(0), "Ada");
    SeatAi(seats.Slot(1));
    SeatHuman(seats.Slot(5), "Bo");
    SeatAi(seats.Slot(9));
    for (World* world : {&server, &client})
    {
        SCOPED_TRACE(world->GetName());
        OutputCapture capture;
        ASSERT_TRUE(world->LoadWorld("Highmoor_Open"));
        ASSERT_TRUE(world->StartNewGame(2026, seats, DebugWorldState(), "Highmoor_Open"));
        for (int32_t tick = 1; tick <= 20; ++tick)
        {
            // The tick is set before it is executed, and both worlds go through the same numbers
            // from 1 to 20.
            world->SetTick(tick);
            world->ExecuteTick();
        }
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                       << testing::PrintToString(capture.Asserts());
        for (int32_t team : {0, 1})
        {
            const ITeam& side = *world->Teams().GetTeam(team)->ITeam();
            // Seats 0 and 1 are on one side and 5 and 9 on the other, which gives two players
            // each.
            EXPECT_EQ(side.GetPlayerCount(), 2) << team;
            // A keep, a shop keeper, a sanctuary, two towers on each of the three lanes and the gate.
            EXPECT_EQ(side.Units().Count(), 10) << team;
        }
        // An empty seat must have no player at all, so code that walks the seats has to expect
        // null.
        for (int32_t seat = 0; seat < seats.Count(); ++seat)
            EXPECT_EQ(world->Players().GetPlayer(seat) != nullptr, seats.Slot(seat).IsOccupiedWithHumanOrAi()) << seat;
        // Both sides' units, then the neutral shrine and relic shard.
        EXPECT_EQ(world->GetMetaEntitiesState().Units().Count(), 22);
        // Two sides of 10 and the 2 neutral units make 22. The same number for all units of the
        // world means that nothing else was added as a unit during these ticks.
        EXPECT_EQ(world->Entities().Units().Count(), 22);
    }
    // Compared while both games still stand, since the loop below tears their state down.
    EXPECT_TRUE(HaveEqualChecksums(server, client));
    for (World* world : {&server, &client})
    {
        // A new capture for each world, so the check covers the teardown alone. The match state
        // goes first, then the loaded world.
        OutputCapture capture;
        world->TeardownState();
        world->Teardown();
        EXPECT_TRUE(capture.IsClean());
    }
}
