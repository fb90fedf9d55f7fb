// The minimap: its map rectangle fitted to square, wide and tall terrains; the two portrait lists of
// a Highmoor match (the heroes over the rest, each by ascending sort value with equal values in the
// order the units were met, undetected units and other teams' spawners left out, a dead Portrait
// unit gone and a dead DynamicPortrait unit kept); the world alerts' ring sizes over time and with
// a zero duration; a running map event's marks between the two lists and its participants' glows;
// the viewport and the paint queue left alone without alerts; a camera drag that
// stops while the cursor is off the map and goes on when it returns; and the HUD's answers.
#include "Game/Window/Hud/MiniMapWindow/MiniMapWindow.h"

#include "Core/Math/Size.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeCursor.h"
#include "Support/FakeRenderDevice.h"
#include "Support/HighmoorHeroInputs.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingQuestBehavior.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// FitToTerrain keeps the terrain's width to height ratio by filling the longer side of the area,
// shrinking the other and splitting the spare space evenly. A square terrain fills this square
// area, and a terrain without tiles gets the whole area too.
TEST(MapPanelRect, IsFittedToTheTerrainsAspectAndCentred)
{
    struct Case
    {
        Size tiles;
        Rect fitted;
    };
    // The sides are 201 pixels, an odd number, so rounding shows. For 128x64 tiles the height is
    // 201 * 64 / 128 = 100 and the top 50 + (201 - 100) / 2 = 100. For 40x120 tiles the width is
    // 201 * 40 / 120 = 67 and the left 100 + (201 - 67) / 2 = 167.
    const Rect area(100, 50, 301, 251);
    for (const Case& each : {Case{Size(64, 64), area}, Case{Size(0, 0), area},
                             // Twice as wide as high: the full width, half the height, centred.
                             Case{Size(128, 64), Rect(100, 100, 301, 200)},
                             // Three times as high as wide: a third of the width, centred.
                             Case{Size(40, 120), Rect(167, 50, 234, 251)}})
    {
        SCOPED_TRACE(testing::PrintToString(each.tiles.width) + "x" + testing::PrintToString(each.tiles.height));
        const Rect fitted = MapPanel::FitToTerrain(area, each.tiles);
        EXPECT_EQ(fitted, each.fitted);
    }
}

// RingRect moves each side in a straight line from the first size to the second as age runs to
// duration, and keeps the rectangle centred. The sizes here shrink: halfway from 80x40 to 20x20 is
// 50x30.
TEST(MapPanelRing, GrowsFromItsStartSizeOverItsDurationAndAZeroDurationDrawsTheEndSize)
{
    struct Case
    {
        float age;
        float duration;
        Size size;
    };
    const Point centre(100, 100);
    // An age past the duration stays at the end size instead of running on: 5 of 2 seconds still
    // gives 20x20. A duration of zero or below goes straight to the end size, so no division by it
    // shows in the result.
    for (const Case& each :
         {Case{0.0f, 2.0f, Size(80, 40)}, Case{1.0f, 2.0f, Size(50, 30)}, Case{2.0f, 2.0f, Size(20, 20)},
          Case{5.0f, 2.0f, Size(20, 20)}, Case{0.0f, 0.0f, Size(20, 20)}, Case{1.0f, -1.0f, Size(20, 20)}})
    {
        SCOPED_TRACE(testing::PrintToString(each.age) + " of " + testing::PrintToString(each.duration));
        const Rect ring = MapPanel::RingRect(centre, Size(80, 40), Size(20, 20), each.age, each.duration);
        EXPECT_EQ(ring.right - ring.left, each.size.width);
        EXPECT_EQ(ring.bottom - ring.top, each.size.height);
        // All the sizes are even, so halving loses nothing: a width of 80 around x = 100 starts at
        // 60.
        EXPECT_EQ(ring.left, centre.x - each.size.width / 2);
        EXPECT_EQ(ring.top, centre.y - each.size.height / 2);
    }
}

TEST(MiniMapPortraitData, EveryPortraitTheShippedUnitsNameIsAShippedBrushListedInTheManifest)
{
    const std::string data = TestPaths::DataDir();
    std::istringstream units(ReadWholeFile(data + "/Entity/Units.entity"));
    const std::string brushes = ReadWholeFile(data + "/Brush/MiniMapPortraits.brush");
    int32_t portraits = 0;
    for (std::string line; std::getline(units, line);)
    {
        // The opening quote is part of the search, so only a quoted value that begins with the
        // prefix counts. The first such value on a line is the one checked.
        const size_t at = line.find("\"MiniMap_");
        if (at == std::string::npos)
            continue;
        // The name runs from behind the opening quote to before the closing one. With quotes at 5
        // and 15 it starts at 6 and is 15 - 5 - 1 = 9 characters long.
        const std::string name = line.substr(at + 1, line.find('"', at + 1) - at - 1);
        ++portraits;
        // The closing quote belongs to the searched text, so a brush whose name merely begins with
        // this one does not count as a match.
        EXPECT_NE(brushes.find("\tid \"" + name + "\""), std::string::npos) << name;
    }
    // Without this, a units file that came back empty or held no such names would pass the loop
    // without checking anything.
    EXPECT_GT(portraits, 0);
    EXPECT_NE(ReadWholeFile(data + "/Brush/_BrushManifest.brushManifest").find("manifestItem \"MiniMapPortraits\""),
              std::string::npos);
}

// Each test gets a seated hero, a client that has detected every potentially visible unit, known
// sort values and a panel with a fixed area. The sort values live in the global world constants,
// so the constructor changes shared state that the destructor has to put back.
class MiniMapWindowTest : public HighmoorHeroInputs
{
protected:
    MiniMapWindowTest()
        : savedSortValues(g_worldConst->miniMap)
    {
        SeatHero();
        MiniMapConstData& values = g_worldConst->miniMap;
        // Heroes get one value for every relation, so their order rests on the tie rule alone.
        // Structures get a different value for each relation, so a wrong choice of relation shows
        // up in the sort value.
        SetValues(values.heroSortValues, 50, 50, 50, 50);
        SetValues(values.structureSortValues, 10, 20, 30, 40);
        for (MiniMapSortValues* each : {&values.petSortValues, &values.standardMinionSortValues,
                                        &values.priorityMinionSortValues, &values.creepCampSpawnerSortValues})
            SetValues(*each, 0, 0, 0, 0);
        // The list has to be built before it is copied into detectedUnits. With each listed unit
        // detected, a unit's place on the map depends on its kind, life and team until a test
        // takes it out again.
        client.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        for (Entity* unit : client.GetPotentiallyVisibleUnits().Units())
            client.detectedUnits.push_back(unit);
        panel.SetArea(Rect(1000, 600, 1200, 800));
    }
    ~MiniMapWindowTest() override
    {
        // The suite's world outlives this client: its units forget the build that listed them, so
        // that the next test's client lists them again.
        for (Entity* unit : client.GetPotentiallyVisibleUnits().Units())
            unit->IUnit()->potentiallyVisibleMark = PotentiallyVisibleUnits::kNeverListed;
        // The list is emptied only after the loop above, which needs it to find the units whose
        // marks it resets.
        client.GetPotentiallyVisibleUnits().Clear();
        // The six tables written back are the same six that the constructor overwrote; the other
        // minimap constants were not touched by the fixture.
        g_worldConst->miniMap.heroSortValues = savedSortValues.heroSortValues;
        g_worldConst->miniMap.petSortValues = savedSortValues.petSortValues;
        g_worldConst->miniMap.structureSortValues = savedSortValues.structureSortValues;
        g_worldConst->miniMap.standardMinionSortValues = savedSortValues.standardMinionSortValues;
        g_worldConst->miniMap.priorityMinionSortValues = savedSortValues.priorityMinionSortValues;
        g_worldConst->miniMap.creepCampSpawnerSortValues = savedSortValues.creepCampSpawnerSortValues;
    }

    // The arguments follow the viewer's relation to the unit: owned by the active player,
    // friendly, enemy, neutral. SetValues(values, 10, 20, 30, 40) therefore gives a neutral unit
    // 40.
    static void SetValues(MiniMapSortValues& values, int32_t owned, int32_t friendly, int32_t enemy, int32_t neutral)
    {
        values.ActivePlayer = owned;
        values.Friendly = friendly;
        values.Enemy = enemy;
        values.Neutral = neutral;
    }

    // The position of the unit in the client's list of potentially visible units.
    int32_t ListedIndex(const Entity* unit) const
    {
        // The index serves as the order in which the units were met, the tie-breaker for equal
        // sort values. A unit that is not listed gives -1.
        const DynamicVector<Entity*>& units = client.GetPotentiallyVisibleUnits().Units();
        for (int32_t i = 0; i < units.Count(); ++i)
        {
            if (units[i] == unit)
                return i;
        }
        return -1;
    }

    // The names of every portrait the listed units may show, and more, for a recording painter.
    std::vector<std::string> PortraitBrushNames(std::vector<std::string> names) const
    {
        for (const Entity* unit : client.GetPotentiallyVisibleUnits().Units())
        {
            const UnitUserInterfaceDef::MiniMapDef& icon = unit->IUnit()->Def()->ui.miniMap;
            // Both lists are gathered whatever the viewer's team, as the choice between them
            // depends on whose view is drawn. Looping over pointers avoids copying the lists.
            for (const UnitUserInterfaceDef::MiniMapDef::Portraits* list : {&icon.portraits, &icon.enemyPortraits})
            {
                for (const UnitMiniMapPortraitDef& portrait : *list)
                    names.push_back(portrait.icon.GetName());
            }
            names.push_back(icon.activePlayerPortrait.GetName());
            names.push_back(icon.deadPortrait.GetName());
        }
        // Sorting comes first because std::unique drops only neighbouring duplicates. The empty
        // names of portraits that a unit does not set are removed last.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
        return names;
    }

    // Compares by address, so it finds this very unit and not another one of the same kind.
    static bool Holds(const MapPanel::PortraitList& list, const Entity* unit)
    {
        for (int32_t i = 0; i < list.Count(); ++i)
        {
            if (list[i].unit == unit)
                return true;
        }
        return false;
    }

    // Whether the unit's kind and life show it as a portrait.
    static bool IsPortraitKind(const Entity& unit)
    {
        // This states the expected rule apart from the panel's own code. The visibility flag comes
        // first; then a DynamicPortrait counts dead or alive, while a Portrait counts only alive.
        // Detection and the spawners' team flags are left to the tests.
        const UnitUserInterfaceDef& ui = unit.IUnit()->Def()->ui;
        using Type = UnitUserInterfaceDef::MiniMapIconType;
        return ui.isVisibleOnMiniMap && (ui.miniMap.iconType == Type::DynamicPortrait ||
                                         (ui.miniMap.iconType == Type::Portrait && !unit.IUnit()->death.IsDead()));
    }

    MiniMapConstData savedSortValues;
    // The panel is built from the hud, and members are constructed in the order they are declared,
    // so hud has to stay above panel.
    Hud hud{&client};
    MapPanel panel{hud};
};

TEST_F(MiniMapWindowTest, HeroesAreDrawnOverTheRestEachListByAscendingValueAndEqualValuesInTheirListedOrder)
{
    panel.BuildPortraitLists();
    const MapPanel::PortraitList& first = panel.FirstPortraits();
    const MapPanel::PortraitList& second = panel.SecondPortraits();
    // Two entries are the least that give the comparison of neighbours below something to compare.
    ASSERT_GT(first.Count(), 1);
    ASSERT_GT(second.Count(), 0);
    int32_t structures = 0;
    for (const MapPanel::PortraitList* list : {&first, &second})
    {
        for (int32_t i = 0; i < list->Count(); ++i)
        {
            const Entity& unit = *(*list)[i].unit;
            const UnitTraits& traits = unit.IUnit()->traits;
            // The comparison works both ways: a hero or priority minion must be in the second
            // list, and any other unit must be in the first.
            EXPECT_EQ(list == &second, traits.Has(UnitTrait::Hero) || traits.Has(UnitTrait::MiniMapPriorityMinion));
            EXPECT_TRUE(IsPortraitKind(unit));
            if (traits.Has(UnitTrait::Structure))
            {
                ++structures;
                const int32_t team = unit.IUnit()->ownership.TeamIndex();
                // The viewer is on team 0, so a structure of team 0 is friendly (20), one of team
                // -1 neutral (40) and one of any other team an enemy (30). These are the
                // constructor's structure values.
                EXPECT_EQ((*list)[i].sortValue, team == 0 ? 20 : team == -1 ? 40 : 30);
            }
            if (i == 0)
                continue;
            const MapPanel::Portrait& before = (*list)[i - 1];
            EXPECT_LE(before.sortValue, (*list)[i].sortValue);
            // Equal values must keep strictly rising list positions, so the sort has to be stable
            // or compare the positions itself. The heroes, all at 50, fall under this rule.
            if (before.sortValue == (*list)[i].sortValue)
            {
                EXPECT_LT(ListedIndex(before.unit), ListedIndex(&unit)) << "equal values keep the listed order";
            }
        }
    }
    EXPECT_GT(structures, 0);
    // Every listed portrait unit is in one of the lists.
    for (Entity* unit : client.GetPotentiallyVisibleUnits().Units())
    {
        // Spawners are skipped since their place also depends on a flag for the viewer's team,
        // which the next test covers.
        if (IsPortraitKind(*unit) && !unit->IUnit()->Def()->creepCampSpawner.isCreepCampSpawner)
        {
            EXPECT_TRUE(Holds(first, unit) || Holds(second, unit));
        }
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MiniMapWindowTest, UndetectedUnitsAndTheSpawnersOfAnotherTeamsViewAreLeftOut)
{
    Entity* hero = client.heroUnit;
    // The constructor put the listed units into detectedUnits once each, so erasing this single
    // entry makes the hero undetected while it stays potentially visible.
    client.detectedUnits.erase(std::find(client.detectedUnits.begin(), client.detectedUnits.end(), hero));
    panel.BuildPortraitLists();
    EXPECT_FALSE(Holds(panel.SecondPortraits(), hero));
    // A spawner shows only to a player of team 0 or 1 whose team's flag is set.
    int32_t spawners = 0;
    for (int32_t team : {0, 1, -1})
    {
        // The lists do not follow a change of team by themselves; each new viewer needs another
        // BuildPortraitLists before they are read.
        client.activeTeamIndex = team;
        panel.BuildPortraitLists();
        for (Entity* unit : client.GetPotentiallyVisibleUnits().Units())
        {
            const IUnit& iUnit = *unit->IUnit();
            if (!iUnit.Def()->creepCampSpawner.isCreepCampSpawner || !IsPortraitKind(*unit))
                continue;
            ++spawners;
            // Team -1 is tested first, so the flag is asked for teams 0 and 1 alone and a viewer
            // without a team expects no spawner.
            const bool shown = team != -1 && iUnit.creepCampSpawner.IsMinimapIconVisibleToTeam(team);
            EXPECT_EQ(Holds(panel.FirstPortraits(), unit) || Holds(panel.SecondPortraits(), unit), shown) << team;
        }
    }
    client.activeTeamIndex = 0;
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MiniMapWindowTest, ADeadPortraitUnitDisappearsAndADeadDynamicPortraitUnitStays)
{
    Entity* hero = client.heroUnit;
    // This is a reference into the unit's definition, not a copy. Writing iconType changes it for
    // whatever else uses that definition, so the old value is kept and written back.
    UnitUserInterfaceDef::MiniMapDef& icon = hero->IUnit()->Def()->ui.miniMap;
    const UnitUserInterfaceDef::MiniMapIconType kept = icon.iconType;
    World& world = SharedHighmoorWorld::Get();
    // The kill goes through RunAsSimulation, as do the respawn and the quest changes in this file,
    // because it changes the shared world's state.
    RunAsSimulation(world, [&] {
        hero->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
    });
    ASSERT_TRUE(hero->IUnit()->death.IsDead());
    std::vector<bool> shown;
    for (UnitUserInterfaceDef::MiniMapIconType type :
         {UnitUserInterfaceDef::MiniMapIconType::DynamicPortrait, UnitUserInterfaceDef::MiniMapIconType::Portrait,
          UnitUserInterfaceDef::MiniMapIconType::PixelBox})
    {
        // The hero stays dead through all three rounds, so the icon type is the only thing that
        // differs between the results.
        icon.iconType = type;
        panel.BuildPortraitLists();
        shown.push_back(Holds(panel.SecondPortraits(), hero));
    }
    icon.iconType = kept;
    RunAsSimulation(world, [&] { hero->IUnit()->death.RespawnInPlace(); });
    // The results are compared only once the hero lives again and its icon type is back. In order:
    // DynamicPortrait shown, Portrait gone, PixelBox not a portrait at all.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // The same type that hid the dead hero now has to show it, which proves that death and not the
    // type was the reason.
    icon.iconType = UnitUserInterfaceDef::MiniMapIconType::Portrait;
    panel.BuildPortraitLists();
    icon.iconType = kept;
    EXPECT_TRUE(Holds(panel.SecondPortraits(), hero)) << "alive again";
}

namespace
{
// A map event that marks three places (one of an owner outside the objective types) and shows
// which heroes take part.
class MarkingQuestBehavior : public RecordingQuestBehavior
{
public:
    bool HasParticipantUI() const override { return showsParticipants; }
    bool IsParticipant(int32_t playerIndex) const override { return playerIndex == participant; }
    // Makes three calls, of which two should leave a batch: the third owner, 7, is none of the
    // known types and must be skipped without disturbing the others.
    void RenderMinimap(QuestMiniMapMarkers& markers) const override
    {
        markers.RenderQuestMinimapMarker(Vector3(0.0f, 0.0f, 0.0f), QuestObjectiveType::Neutral, true, true);
        markers.RenderQuestMinimapMarker(Vector3(40.0f, 0.0f, 60.0f), QuestObjectiveType::Friendly, false, false);
        markers.RenderQuestMinimapMarker(Vector3(10.0f, 0.0f, 10.0f), static_cast<QuestObjectiveType>(7), true, true);
    }

    bool showsParticipants = true;
    // With -1 no real player matches; the test sets it to the active player so that exactly one
    // hero takes part.
    int32_t participant = -1;
};
} // namespace

TEST_F(MiniMapWindowTest, AMapEventMarksItsPlacesBetweenTheListsAndItsParticipantsGlow)
{
    World& world = SharedHighmoorWorld::Get();
    EntityDefId questId;
    questId.SetName("Quest_Necromancer");
    Entity* quest = nullptr;
    RunAsSimulation(world, [&] { quest = world.Quests().CreateQuest(questId); });
    ASSERT_NE(quest, nullptr);
    MarkingQuestBehavior behavior;
    behavior.Attach(quest);
    behavior.participant = client.activePlayerIndex;
    // The quest is given the address of a local object, so it has to be released before this test
    // returns and the behavior goes away.
    quest->IQuest()->SetBehavior(&behavior);
    UserInterfaceConstData& constants = g_worldConst->userInterface;
    const BrushId savedGlow = constants.questMiniMapFriendlyHeroGlow;
    constants.questMiniMapFriendlyHeroGlow.SetName("Glow");
    panel.GetMapDef().questDataOverlaySize = Point(12, 8);
    // The marks depend on this link between world and client. The end of the test, after the link
    // is cut, expects a mark to draw nothing.
    world.SetWorldClient(&client, nullptr);

    // The batch types in the painter's queue, in order, for each way the event shows itself.
    std::vector<std::vector<std::string>> orders;
    std::vector<size_t> glows;
    for (bool showsParticipants : {true, false})
    {
        behavior.showsParticipants = showsParticipants;
        // The painter is given the names of all portraits the listed units might use, plus the
        // glow set above, so that each brush drawn can be looked up by name.
        RecordingPainter recording{PortraitBrushNames({"Glow"})};
        recording.Start(Rect(0, 0, 1920, 1080));
        WindowRenderContext context;
        context.painter = &recording.painter;
        // This capture hides the fixture's one inside the loop, so each pass is judged on its own
        // output.
        OutputCapture capture;
        panel.RenderPortraitsAndQuestData(context, panel.GetMapRect(), quest->IQuest());
        std::vector<std::string> order;
        // The batches are read between Start and Finish, while they are still queued; the drawn
        // brushes are read after Finish.
        const PaintItems<PaintBatch, 1024>& batches = recording.painter.GetBatches();
        for (int32_t i = 0; i < batches.Count(); ++i)
            order.push_back(batches.At(i).batchType);
        orders.push_back(order);
        recording.Finish();
        // A glowing portrait and a plain one beside it keep their layers in step.
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        glows.push_back(recording.BrushesOf("Glow").size());
        // The second condition protects the [0] below. If the glow is missing, the count in glows
        // reports it after the loop.
        if (showsParticipants && !recording.BrushesOf("Glow").empty())
        {
            // Centred on the active hero's portrait, at the constants' size and the layout scale.
            const Rect glow = recording.BrushesOf("Glow")[0].rect;
            const Point p = panel.PanelPosition(client.heroUnit->IUnit()->basis.Basis().position, panel.GetMapRect());
            // The cast cuts off the fraction, and the halving below rounds down again. A glow size
            // of 45 at a scale of 1.5 gives 67.5, so a width of 67 and a left edge 33 pixels
            // before the hero's position.
            const int32_t width =
                static_cast<int32_t>(static_cast<float>(constants.questMiniMapHeroGlowSize.x) * panel.LayoutScale());
            EXPECT_EQ(glow.right - glow.left, width);
            EXPECT_EQ(glow.left, p.x - width / 2);
        }
    }
    {
        // Taking a client back off a world is reported by the world; the suite's world goes on without.
        OutputCapture clearing;
        // The nested capture takes the world's report, which keeps the fixture's capture clean for
        // the check at the end of the test.
        world.SetWorldClient(nullptr, nullptr);
    }
    constants.questMiniMapFriendlyHeroGlow = savedGlow;
    // The quest goes while behavior is still alive, so it is never left pointing at a destroyed
    // object.
    RunAsSimulation(world, [&] { world.Entities().ReleaseEntity(quest); });

    EXPECT_EQ(glows, (std::vector<size_t>{1, 0})) << "only the participant's hero glows, only while they show";
    const int32_t first = panel.FirstPortraits().Count();
    const int32_t second = panel.SecondPortraits().Count();
    for (const std::vector<std::string>& order : orders)
    {
        // One batch is expected for each portrait: with 3 first and 2 second portraits the order
        // is three portraits, two marks, two portraits. Both passes expect the same order, so the
        // glow must not add a batch of its own.
        std::vector<std::string> expected(first, MapPanel::kPortraitBatch);
        expected.insert(expected.end(), 2, MapPanel::kQuestMarkerBatch);
        expected.insert(expected.end(), second, MapPanel::kPortraitBatch);
        EXPECT_EQ(order, expected) << "two marks of known owners between the lists";
    }

    // Outside a map event's drawing, and without a client on its world, a mark draws nothing.
    RecordingPainter recording{{}};
    recording.Start(Rect(0, 0, 1920, 1080));
    panel.RenderQuestMinimapMarker(Vector3(), QuestObjectiveType::Neutral, true, true);
    EXPECT_EQ(recording.painter.GetBatches().Count(), 0);
    recording.Finish();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MiniMapWindowTest, WithoutAlertsTheViewportAndThePaintQueueAreLeftAlone)
{
    FakeRenderDevice device;
    // The fake device stands in for the global one only within this test's scope. Its viewport
    // gets two odd values, so any write to them during rendering would be noticed.
    ScopedGlobal<RenderDevice> deviceGlobal{g_renderDevice, &device};
    device.viewport.x = 7;
    device.viewport.width = 33;
    // The test is about rendering without alerts, so it stops here if the client already has one.
    ASSERT_EQ(client.GetAlerts().Alerts().Count(), 0);
    RecordingPainter recording{PortraitBrushNames({"Frustum"})};
    MainViewCamera camera(&client, nullptr);
    panel.SetCamera(&camera);
    panel.GetMapDef().frustrumBrush.SetName("Frustum");
    panel.GetMapDef().frustrumSize = Point(20, 10);
    recording.Start(Rect(0, 0, 1920, 1080));
    WindowRenderContext context;
    context.painter = &recording.painter;
    panel.OnRender(context);
    int32_t portraitBatches = 0;
    const PaintItems<PaintBatch, 1024>& batches = recording.painter.GetBatches();
    // Turning the type into a std::string makes this a comparison of characters and not of
    // addresses.
    for (int32_t i = 0; i < batches.Count(); ++i)
        portraitBatches += std::string(batches.At(i).batchType) == MapPanel::kPortraitBatch ? 1 : 0;
    EXPECT_EQ(portraitBatches, panel.FirstPortraits().Count() + panel.SecondPortraits().Count())
        << "nothing was flushed: every portrait still waits in the queue";
    recording.Finish();
    int32_t normalPortraits = 0;
    for (const RecordingPainter::DrawnBrush& drawn : recording.drawnBrushes)
        normalPortraits += drawn.state == static_cast<int32_t>(BrushState::Normal) ? 1 : 0;
    // At least, not exactly: other brushes of the panel may be drawn in the Normal state as well
    // and are counted too.
    EXPECT_GE(normalPortraits, panel.FirstPortraits().Count() + panel.SecondPortraits().Count())
        << "the portraits in their brushes' normal look";
    EXPECT_EQ(device.viewport.x, 7u);
    EXPECT_EQ(device.viewport.width, 33u);
    ASSERT_EQ(recording.BrushesOf("Frustum").size(), 1u);
    const Rect frustum = recording.BrushesOf("Frustum")[0].rect;
    EXPECT_EQ(frustum.right - frustum.left, 20);
    const Point focus = panel.PanelPosition(camera.GetFocusPosition(), panel.GetMapRect());
    // The 20x10 frame is centred on the camera's focus, so its corner lies 10 to the left and 5
    // above. A focus drawn at (1100, 700) gives (1090, 695).
    EXPECT_EQ(frustum.left, focus.x - 10);
    EXPECT_EQ(frustum.top, focus.y - 5);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MiniMapWindowTest, ADragMovesTheCameraOnlyWhileTheCursorIsOverTheMap)
{
    panel.GetMapDef().mapLayout = WholeAreaLayout();
    WindowMargins& margins = panel.GetMapDef().mapLayout.margins;
    // The margins leave a strip that belongs to the panel but not to the map. Without it there
    // would be no point for the border case below.
    margins.left = margins.top = margins.right = margins.bottom = 10;
    MainViewCamera camera(&client, nullptr);
    panel.SetCamera(&camera);
    FakeCursor cursor;
    RecordingPainter recording{PortraitBrushNames({})};
    WindowRenderContext context;
    context.painter = &recording.painter;
    const Rect map = panel.GetMapRect();
    // One frame with the cursor at the given point. The drag follows the cursor while the panel
    // renders, so each move needs a frame. The position comes back by value, so earlier results
    // stay as they were when the camera moves on.
    auto renderAt = [&](const Point& point) {
        cursor.SetPosition(point.x, point.y);
        recording.Start(Rect(0, 0, 1920, 1080));
        panel.OnRender(context);
        recording.Finish();
        return camera.GetFocusPosition();
    };
    // The panel starts at x = 1000, so x = 900 misses it, and a refused press must not begin a
    // drag.
    EXPECT_FALSE(panel.StartPress(Point(900, 700))) << "outside the panel";
    EXPECT_FALSE(panel.IsDraggingCamera());
    // Rendering with the cursor over the map but no press gives the starting position; the later
    // change is then due to the press and not to the cursor.
    const Vector3 before = renderAt(Point(map.left + 20, map.top + 20));
    ASSERT_TRUE(panel.StartPress(Point(map.left + 20, map.top + 20)));
    const Vector3 first = renderAt(Point(map.left + 20, map.top + 20));
    EXPECT_NE(first.x, before.x);
    // x is 1002 here, inside the panel but within its left margin. The press is not cleared, so
    // the drag is only paused.
    const Vector3 onBorder = renderAt(Point(panel.Area().left + 2, map.top + 60));
    EXPECT_EQ(onBorder.x, first.x);
    EXPECT_EQ(onBorder.z, first.z) << "over the panel's border, off the map: the camera stays";
    // No new StartPress comes before this: the same press has to carry on. The opposite corner of
    // the map makes both x and z differ.
    const Vector3 back = renderAt(Point(map.right - 20, map.bottom - 20));
    EXPECT_NE(back.x, first.x) << "back over the map: the drag goes on";
    EXPECT_NE(back.z, first.z);
    panel.ClearPress();
    // The cursor is over the map at a new point, so only the cleared press can keep the camera
    // where it was.
    const Vector3 released = renderAt(Point(map.left + 30, map.top + 30));
    EXPECT_EQ(released.x, back.x);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MiniMapWindowTest, ThePointOnTheMapStandsForTheGroundAndTheHudAnswersWithItsMiniMap)
{
    CursorInputEventParams params;
    // The point lies far outside the panel: the call must say no and leave the location Invalid.
    EXPECT_FALSE(panel.FillCursorParams(Point(10, 10), params));
    EXPECT_EQ(params.GetLocation(), CursorInputEventLocation::Invalid);
    const Rect map = panel.GetMapRect();
    ASSERT_TRUE(panel.FillCursorParams(Point(map.left + 5, map.bottom - 5), params));
    EXPECT_EQ(params.GetLocation(), CursorInputEventLocation::MiniMap);
    ASSERT_TRUE(params.HasTerrainPosition());
    // The lower left of the map is the world's near left corner.
    const Vector3& ground = params.GetTerrainPosition();
    const Size& tiles = SharedHighmoorWorld::Get().GetTerrainSurface().GetTileCounts();
    // Screen y grows downwards while the world's z grows upwards on the map, so a point 5 pixels
    // above the bottom edge has a small z. A quarter of the terrain leaves room for the map's
    // scale.
    EXPECT_LT(ground.x, static_cast<float>(tiles.width) / 4.0f);
    EXPECT_LT(ground.z, static_cast<float>(tiles.height) / 4.0f);
    // The active hero's own icon is never chosen on the map.
    const Point heroPoint = panel.PanelPosition(client.heroUnit->IUnit()->basis.Basis().position, map);
    // The point is exactly where the hero's icon sits, the likeliest place to pick it. Another
    // unit there, or none, is a valid answer.
    EXPECT_NE(panel.UnitUnderPoint(heroPoint), client.heroUnit);
    EXPECT_EQ(hud.GetMiniMap(), &hud.GetMiniMapWindow().GetMapPanel());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}
// The escape menu as the minimap's button reaches it.
class CountingFrontEnd : public FrontEndInputs
{
public:
    bool IsEscapeMenuVisible() const override { return isVisible; }
    // Flips the flag, so an even number of presses ends where it began; the test presses twice to
    // see both directions.
    void ToggleEscapeMenu() override { isVisible = !isVisible; }
    void ShowEscapeMenu() override { isVisible = true; }
    void HideEscapeMenu() override { isVisible = false; }
    bool IsLoadingPanelVisible() const override { return false; }

    bool isVisible = false;
};

TEST_F(MiniMapWindowTest, TheWindowHoldsItsChildrenInOrderTogglesTheMenuAndAnswersTheTipsOfTheMenuButtonAndTheIndicator)
{
    MiniMapWindow& window = hud.GetMiniMapWindow();
    EXPECT_STREQ(window.Name(), "MiniMapWindow");
    std::vector<std::string> children;
    for (const Window* child : window.Children())
        children.push_back(child->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"MapPanel", "GameLengthWindow", "DayNightIndicatorWindow",
                                                  "PingButtonsPanel", "toggleEscapeMenuButton"}));
    ScreenButton& button = window.GetToggleEscapeMenuButton();
    // The hud has no front end yet, so this press has to pass without an assert and without a call
    // through a null pointer.
    window.OnButtonPressed(button, ButtonPressType::Left);
    EXPECT_TRUE(capture.IsClean()) << "no front end: nothing to toggle";
    CountingFrontEnd frontEnd;
    hud.SetFrontEnd(&frontEnd);
    window.OnButtonPressed(button, ButtonPressType::Left);
    EXPECT_TRUE(frontEnd.isVisible);
    window.OnButtonPressed(button, ButtonPressType::Left);
    EXPECT_FALSE(frontEnd.isVisible);
    // The hud is a member of the fixture and outlives the local front end, so the pointer is taken
    // back before it would dangle.
    hud.SetFrontEnd(nullptr);

    // The area is set by hand to values found nowhere else in the test, so the answer can only
    // have come from this button.
    button.SetArea(Rect(5, 6, 25, 30));
    UiTipHighlightAreaQuery menu(UiTipType::HudMenuButton);
    hud.FindUiTipHighlightArea(menu);
    ASSERT_TRUE(menu.HasHighlightArea());
    EXPECT_EQ(menu.HighlightArea(), Rect(5, 6, 25, 30));
    EXPECT_EQ(menu.AnsweringWindow(), &button);
    DayNightIndicatorWindow& indicator = window.GetDayNightIndicatorWindow();
    indicator.SetArea(Rect(160, 8, 200, 48));
    UiTipHighlightAreaQuery night(UiTipType::HudNightIndicator);
    hud.FindUiTipHighlightArea(night);
    ASSERT_TRUE(night.HasHighlightArea());
    EXPECT_EQ(night.HighlightArea(), Rect(160, 8, 200, 48));
    EXPECT_EQ(night.AnsweringWindow(), &indicator);
    UiTipHighlightAreaQuery other(UiTipType::HudRecall);
    // Asked directly and not through the hud, the window must leave a query for a tip that is not
    // its own unanswered.
    window.FillUiTipHighlightArea(other);
    EXPECT_FALSE(other.HasHighlightArea());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}
} // namespace
