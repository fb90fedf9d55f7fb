#include "Game/World/WorldMetaEntities.h"

#include "Core/String/StringLib.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TextArchiveLabels.h"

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
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, record);
}

void ExpectPosition(const Vector3& actual, const Vector3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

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
        gate.rotation.Set(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        gate.gridSpacing = 2.0f;
        points.Add(gate);
        systems.Data().Write("World/Fen/WorldPoints.worldPoints", PackageItem(points));
        OutputCapture capture;
        ASSERT_TRUE(server.LoadWorld("Fen_Open"));
        ASSERT_EQ(server.GetWorldPoints().Count(), 1);
    }

    float GroundHeight(float x, float z) const
    {
        return server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z).y;
    }
};
} // namespace

TEST_F(WorldMetaEntitiesTest, KeysAndDefaults)
{
    WorldMetaEntity entity;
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
    entity.uid = 12;
    entity.entityDefId.SetName("Player");
    entity.teamIndex = 1;
    entity.anchorPointName = "Gate";
    entity.whiteListedGameModeId.PushBack() = "Fen_Open";
    entities.metaEntities.PushBack(entity);
    entities.nextUid = 13;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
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
    const Vector3 free = entity.GetWorldPosition(server);
    ExpectPosition(free, Vector3(0.5f, GroundHeight(0.5f, 0.0f) + 1.0f, 0.0f));

    // Scaled by 2 to (1, 2h + 2, 0), turned to (0, 2h + 2, -1), moved by the anchor.
    entity.anchorPointName = "Gate";
    const Vector3 anchored = entity.GetWorldPosition(server);
    ExpectPosition(anchored, Vector3(1.0f, 2.0f * free.y + GroundHeight(1.0f, 1.0f), 0.0f));
    Matrix33 turned;
    turned.Set(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(entity.GetWorldRotation(server).IsEqual(turned));
    EXPECT_TRUE(capture.IsClean());

    entity.anchorPointName = "Gone";
    ExpectPosition(entity.GetWorldPosition(server), free);
    EXPECT_TRUE(entity.GetWorldRotation(server).IsEqual(Matrix33()));
    EXPECT_EQ(capture.Errors(), (Strings{"WorldPoint not found: Gone", "WorldPoint not found: Gone"}));
}

TEST_F(WorldMetaEntitiesTest, ThePackagesPlacedEntitiesPointsAndGroupsLeaveWithIt)
{
    LoadWithAnchor();
    OutputCapture capture;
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

TEST(WorldShippedPlacesTest, TheShippedMapsPlacesNameEachOther)
{
    ScopedWorldSystems systems;
    World world{"Server"};
    OutputCapture capture;
    ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
    PlayerSlots seats;
    seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration("Highmoor_Open"), PlayerAiDifficulty::Easy);
    const WorldPoints& points = world.GetWorldPoints();
    // A spawn point for every seat, on the seat's side, and a shop point for each side.
    for (int32_t seat = 0; seat < seats.Count(); ++seat)
    {
        const WorldPoint* spawn = points.FindPoint(("Spawn-" + std::to_string(seat)).c_str());
        ASSERT_NE(spawn, nullptr) << seat;
        EXPECT_EQ(spawn->pointType, static_cast<int32_t>(WorldPointType::HeroSpawn));
        EXPECT_EQ(spawn->ownerTeam, seats.Slot(seat).GetTeamIndex());
    }
    for (const char* shop : {"Shop-0", "Shop-1"})
        EXPECT_NE(points.FindPoint(shop), nullptr) << shop;
    const WorldPointGroup* lane = world.GetWorldPointGroups().FindGroup("MidLane");
    ASSERT_NE(lane, nullptr);
    EXPECT_GE(lane->GetPointNameCount(), 2);
    for (int32_t i = 0; i < lane->GetPointNameCount(); ++i)
        EXPECT_NE(points.FindPoint(lane->GetPointName(i)), nullptr) << lane->GetPointName(i);

    // Per side a keep, a shop keeper and towers along the lane, each on the map and its anchor found.
    const Size tiles = world.GetTerrainSurface().GetTileCounts();
    std::map<std::pair<int32_t, std::string>, int32_t> counts;
    for (const WorldMetaEntity& entity : world.GetWorldMetaEntities().metaEntities)
    {
        ++counts[{entity.teamIndex, entity.entityDefId.GetName()}];
        const Vector3 position = entity.GetWorldPosition(world);
        EXPECT_TRUE(position.x > 0.0f && position.x < tiles.width && position.z > 0.0f && position.z < tiles.height)
            << entity.uid;
        EXPECT_TRUE(entity.IsInGameMode("Highmoor_Open")) << entity.uid;
        if (StringCompare(entity.entityDefId.GetName(), "Tower") == 0)
        {
            EXPECT_NE(world.GetWorldPointGroups().FindGroup(entity.pointGroupName), nullptr) << entity.uid;
        }
    }
    for (int32_t team : {0, 1})
    {
        EXPECT_EQ((counts[{team, "Keep"}]), 1) << team;
        EXPECT_EQ((counts[{team, "ShopKeeper"}]), 1) << team;
        EXPECT_EQ((counts[{team, "Tower"}]), 2) << team;
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    world.Teardown();
}
