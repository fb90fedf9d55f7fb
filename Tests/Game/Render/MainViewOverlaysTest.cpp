// The status overlays over the main view's units, painted into a recording painter: which visible
// units get one, what a hero's overlay shows under each display behaviour and in what order the
// heroes are drawn, when the backdrop of another unit's bars shows, and cinematic mode.
#include "Game/Render/MainViewOverlays.h"

#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Viewport.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/World/WorldConst.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/FakeCursor.h"
#include "Support/FenWorldPackage.h"
#include "Support/HeldModifiersInputSystem.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// With every side anchored, the laid-out part takes its parent's whole area. That is why the tests
// can expect a drawn brush to have exactly the rectangle of the overlay, such as 100 by 40 for a
// hero.
WindowLayout FillingLayout()
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::All);
    return layout;
}

// A layout of size at the parent's top left corner.
WindowLayout CornerLayout(int32_t width, int32_t height)
{
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    layout.size = Point(width, height);
    return layout;
}

// Units of the client world in front of the view's camera, the active player seated on team 0,
// and overlay constants whose every part has a brush of its own and fills the overlay area.
class MainViewOverlaysTest : public ClientAbilityUnitWorld
{
protected:
    MainViewOverlaysTest()
    {
        meshes.folder.Write("Mesh/Figure.mesh", MeshFileBytes::Shipped("Mesh/Figure.mesh"));
        // The data root is the meshes' folder from here on, and a recording's playback loads the
        // package again from it: the folder holds the package's own items too.
        WriteFenWorldItems(
            [this](const std::string& path, const std::string& bytes) { meshes.folder.Write(path, bytes); });
        g_gameSettings = &settings;
        g_debug = &debug;
        g_inputSystem = &input;
        g_gameInputs = &inputs;
        // Units take their render time from this view. The view is a member of the fixture and is
        // destroyed before the base class's client, so the destructor has to take the clock back.
        client.SetUnitRenderClock(&view);
        Camera& camera = view.GetCamera();
        camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
        // The eye stands ten units back along z at height 1 and looks at a point just above the
        // origin, so units placed at x from -2 to 2 are in view. UpdateTransforms comes after the
        // viewport and the basis are set, and WorldToScreen in Frame depends on it.
        camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        fake.activePlayerIndex = 0;
        fake.activeTeamIndex = 0;
        params.painter = &recording.painter;

        MainViewHeroOverlayDef& hero = g_worldConst->userInterface.mainViewHeroOverlay;
        // All sets get the same sizes and brushes, so the expectations hold whichever set a hero's
        // overlay uses. The active, allied and enemy underlays share one name for the same reason:
        // a test counts underlays without regard to whose hero it is.
        for (int32_t set = 0; set < MainViewHeroOverlayDef::kSpecificOverlayDataCount; ++set)
        {
            MainViewHeroOverlayData& data = hero.specificOverlayDatas[set];
            data.referenceAreaSize = Point(100, 40);
            for (WindowLayout* layout : {&data.playerNameLayout, &data.underlayOutlineLayout, &data.underlayLayout,
                                         &data.healthBarLayout, &data.levelTextLayout, &data.targetHeroIconLayout})
                *layout = FillingLayout();
            data.activePlayerUnderlay.SetName("Test_Underlay");
            data.alliedPlayerUnderlay.SetName("Test_Underlay");
            data.enemyPlayerUnderlay.SetName("Test_Underlay");
            data.activePlayerUnderlayOutline.SetName("Test_Outline");
            data.alliedPlayerUnderlayOutline.SetName("Test_Outline");
            data.enemyPlayerUnderlayOutline.SetName("Test_Outline");
            // Cleared first, so the list holds exactly these two layouts whatever the constants
            // held before.
            data.abilityResourceBarLayouts.Clear();
            data.abilityResourceBarLayouts.PushBack(FillingLayout());
            data.abilityResourceBarLayouts.PushBack(FillingLayout());
        }
        // Only 10 wide against the 100 of the filling name layout, so the right edge of a painted
        // name tells which of the two layouts was used.
        hero.playerNameOnlyLayout = CornerLayout(10, 5);
        hero.barRemainingBrush.SetName("Test_Bar");
        hero.targetHeroIcon.SetName("Test_Target");
        // Each bar type gets the same backdrop, so a test may give its unit any valid type. The
        // three sizes differ in width or height, which lets a drawn rectangle show which one was
        // chosen.
        for (int32_t kind = 0; kind < kUnitHealthBarTypeCount; ++kind)
        {
            UnitStatusBackdropData& backdrop =
                g_worldConst->userInterface.mainViewNonHeroCompositeStatus.backdropDatas[kind];
            backdrop.healthSize = Point(60, 10);
            backdrop.healthAndOneResourceSize = Point(60, 14);
            backdrop.lifeTimeOnlySize = Point(30, 6);
            backdrop.lifeTimeHeightAdjust = 4;
            backdrop.underlay.SetName("Test_Backdrop");
            backdrop.outlineLayout = FillingLayout();
            for (int32_t relation = 0; relation < kUnitTeamTypeCount; ++relation)
                backdrop.outlineUnderlays[relation].SetName("Test_BackdropOutline");
        }
        // The composite bars fill the backdrop's area, each with a fill of its own.
        UnitStatusBarsData& bars = g_worldConst->userInterface.mainViewNonHeroCompositeStatus;
        for (CompositeBarRenderData* bar : {&bars.healthBarRenderData, &bars.lifetimeBarRenderData,
                                            &bars.captureBarRenderData, &bars.progressBarRenderData})
        {
            bar->barLayout = FillingLayout();
            // With team brushes off, the fills come from barBrushes, where the test names are set
            // below.
            bar->hasTeamBrushes = false;
        }
        for (int32_t type = 0; type < kAbilityResourceTypeCount; ++type)
            bars.resourceBarRenderDatas[type].barLayout = FillingLayout();
        // Only the health and lifetime fills are given test brushes here. The other bars are laid
        // out but get no fill name, so a test can list the expected brushes of a plain unit in
        // full.
        bars.healthBarRenderData.barBrushes.underlay.SetName("Test_HealthFill");
        bars.lifetimeBarRenderData.barBrushes.underlay.SetName("Test_LifetimeFill");
    }
    ~MainViewOverlaysTest() override
    {
        // Teardown runs the constructor's steps backwards: the view lets go of its entities while
        // the render clock and the globals are still in place, and only then are those taken away.
        view.GetEntities().Clear();
        client.SetUnitRenderClock(nullptr);
        g_gameInputs = nullptr;
        g_inputSystem = nullptr;
        g_debug = nullptr;
        g_gameSettings = nullptr;
    }

    // By default the unit has no player (index -1) and belongs to team 0, the active player's
    // team. It is also added to the fake's detected units, so a test that needs an undetected unit
    // must clear that list after creating it.
    Entity* UnitAt(float x, const char* name = "Minion_Fenguard", int32_t playerIndex = -1, int32_t teamIndex = 0)
    {
        CreateUnitParams unitParams(Proxy(name), Vector3(x, 0.0f, 0.0f), Matrix33());
        unitParams.playerIndex = playerIndex;
        unitParams.teamIndex = teamIndex;
        World::RandModifiableScope simulating(client);
        Entity* unit = client.Entities().CreateUnit(unitParams);
        // Picked under the cursor by its bounds.
        unit->IUnit()->Def()->ui.isSelectable = true;
        fake.detectedUnits.push_back(unit);
        return unit;
    }
    // The frame's visible units, with the cursor over the unit given.
    void Frame(Entity* underCursor = nullptr)
    {
        // Every unit is a candidate, the enemies too: they are seen by the fake's detection alone.
        const int32_t activeTeam = std::exchange(fake.activeTeamIndex, -1);
        fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        fake.activeTeamIndex = activeTeam;
        Camera& camera = view.GetCamera();
        if (underCursor != nullptr)
        {
            Vector3 pixel;
            // Aims 0.9 above the unit's render position, at the body of the figure and not at the
            // ground between its feet, where the pick could miss the mesh.
            camera.WorldToScreen(underCursor->IUnit()->basis.GetRenderBasis().position + Vector3(0.0f, 0.9f, 0.0f),
                                 pixel);
            cursor.SetPosition(static_cast<int32_t>(pixel.x), static_cast<int32_t>(pixel.y));
        }
        // Frame without a unit leaves the cursor at its last position, so the last argument is
        // what ends an earlier pick. The full health test relies on this when it calls Frame(unit)
        // and then Frame().
        view.GetEntities().Update(view.GetFrameCount(), 0.0f, camera, underCursor != nullptr);
    }
    void Paint()
    {
        // Each call records anew, so the tests read only what the latest paint drew. Names are
        // painted after all overlays, which is why a hero's level comes before any player name in
        // the expected texts.
        recording.Start();
        view.GetOverlays().RenderOverlays(params);
        view.GetOverlays().RenderPlayerNames();
        recording.Finish();
    }
    // Uses the overlays' own centring, so the tests check the position and the size that were
    // chosen but not the centring arithmetic. The tests call it after Frame, once the unit has its
    // screen position.
    static Rect AreaAbout(Entity* unit, int32_t width, int32_t height)
    {
        return MainViewOverlays::CentredArea(unit->IUnit()->render.GetScreenPosition(), width, height);
    }
    const char* PlayerName(int32_t playerIndex) const
    {
        return client.Players().GetPlayer(playerIndex)->IPlayer()->name;
    }

    GameSettings settings;
    Debug debug;
    HeldModifiersInputSystem input;
    GameInputs inputs{nullptr};
    FakeCursor cursor;
    // The units' figure meshes, which the cursor picks.
    ScopedMeshSystems meshes;
    // Must stay declared after meshes, whose folder it is given. The names match the brushes the
    // constructor assigns; a new test brush has to be added in both places.
    RecordingPainter recording{{"Test_Underlay", "Test_Outline", "Test_Bar", "Test_Target", "Test_Backdrop",
                                "Test_BackdropOutline", "Test_HealthFill", "Test_LifetimeFill"},
                               &meshes.folder};
    MainView view{fake};
    MainViewRenderParams params;
};
} // namespace

// Two conditions veto an overlay whatever else holds: the unit is undetected, or it has the hiding
// trait. Past those, one reason is enough: the setting, Alt held without Shift or Ctrl, the cursor
// over the unit, or a definition that makes it always visible.
TEST_F(MainViewOverlaysTest, AVisibleUnitGetsAnOverlayByDetectionTraitModifiersCursorDefinitionAndSetting)
{
    Entity* unit = UnitAt(0.0f);
    Entity* other = UnitAt(2.0f);
    Frame(other);
    // The row with the cursor uses this unit as its subject, so the test stops here if the pick
    // failed instead of blaming the overlay decision.
    ASSERT_EQ(view.GetEntities().GetUnderCursorUnit(), other);
    MainViewOverlays& overlays = view.GetOverlays();
    IUnitDef& def = *unit->IUnit()->Def();
    struct Case
    {
        const char* what;
        bool isDetected;
        bool hides;
        InputModifiers held;
        bool alwaysShows;
        bool alwaysVisibleByDefinition;
        Entity* subject;
        bool expected;
    };
    const Case cases[] = {
        {"detected, every overlay on", true, false, InputModifiers::None, true, false, unit, true},
        {"undetected", false, false, InputModifiers::None, true, false, unit, false},
        {"undetected, even with Alt", false, false, InputModifiers::Alt, true, false, unit, false},
        {"hiding its overlays", true, true, InputModifiers::Alt, true, false, unit, false},
        {"overlays off", true, false, InputModifiers::None, false, false, unit, false},
        {"overlays off, Alt", true, false, InputModifiers::Alt, false, false, unit, true},
        {"overlays off, Alt with Shift", true, false, InputModifiers::ShiftAlt, false, false, unit, false},
        {"overlays off, Alt with Ctrl", true, false, InputModifiers::CtrlAlt, false, false, unit, false},
        {"overlays off, under the cursor", true, false, InputModifiers::None, false, false, other, true},
        {"overlays off, always visible", true, false, InputModifiers::None, false, true, unit, true},
    };
    for (const Case& each : cases)
    {
        fake.detectedUnits.clear();
        if (each.isDetected)
            fake.detectedUnits = {unit, other};
        // The trait is taken off again at the end of the same pass, or the rows after it would all
        // be vetoed. EXPECT does not leave the loop on a failure, so the removal is still reached.
        if (each.hides)
            unit->IUnit()->traits.AddDynamicTrait(UnitTrait::HideMainViewOverlays);
        input.held = each.held;
        settings.alwaysShowOverlays.SetValue(each.alwaysShows);
        def.ui.mainViewOverlayAlwaysVisible = each.alwaysVisibleByDefinition;
        EXPECT_EQ(overlays.ShouldRenderOverlayOfVisibleUnit(*each.subject), each.expected) << each.what;
        if (each.hides)
            unit->IUnit()->traits.RemoveDynamicTrait(UnitTrait::HideMainViewOverlays);
    }
    // The flag sits on the unit's definition and not on the unit, so it is put back by hand.
    def.ui.mainViewOverlayAlwaysVisible = false;
}

TEST_F(MainViewOverlaysTest, AnUndetectedUnitGetsAnOverlayWhileARecordingPlaysBackWithoutTheActivePlayersFog)
{
    OutputCapture capture;
    const ScopedTempFolder userFolder(true);
    ASSERT_TRUE(StartPlaybackOfHostTicks("overlays.record", 3)) << ::testing::PrintToString(capture.Errors());
    WorldRecordPlaybacker& playbacker = fake.GetRecordPlaybacker();
    Entity* unit = UnitAt(0.0f);
    // UnitAt has just listed the unit as detected. Without this the overlay would show by
    // detection and the playback rule would go untested.
    fake.detectedUnits.clear();
    struct Case
    {
        const char* what;
        bool showsActivePlayersFog;
        bool expected;
    };
    const Case cases[] = {
        {"the whole match shown", false, true},
        {"the active player's fog shown", true, false},
    };
    for (const Case& each : cases)
    {
        // The playbacker is switched by a toggle, so it is flipped only when its state differs
        // from the case. The rows then hold whatever state playback starts in.
        if (playbacker.IsShowingActivePlayerFogOfWar() != each.showsActivePlayersFog)
            playbacker.ToggleActivePlayerFogOfWar();
        EXPECT_EQ(view.GetOverlays().ShouldRenderOverlayOfVisibleUnit(*unit), each.expected) << each.what;
    }
    // Ends the playback before the fixture takes its globals and view apart.
    playbacker.Reset();
}

TEST_F(MainViewOverlaysTest, AHerosOverlayShowsItsPartsAndNameByTheDisplayBehaviour)
{
    Entity* hero = UnitAt(0.0f, "Hero_Marrowind", 0, 0);
    Frame();
    // Matches the referenceAreaSize of 100 by 40 that the constructor gives to each overlay set.
    const Rect area = AreaAbout(hero, 100, 40);
    const std::string name = PlayerName(0);

    Paint();
    EXPECT_EQ(recording.BrushesOf("Test_Underlay").size(), 1u);
    EXPECT_TRUE(recording.BrushesOf("Test_Outline").empty()) << "the outline only under the cursor";
    EXPECT_FALSE(recording.BrushesOf("Test_Bar").empty()) << "the health bar";
    ASSERT_EQ(recording.TextStrings(), (std::vector<std::string>{"1", name})) << "the level, then the name";
    // The second text is the name. In the full overlay its layout fills the area, so both edges
    // are those of the area.
    EXPECT_FLOAT_EQ(recording.texts[1].rect.left, static_cast<float>(area.left));
    EXPECT_FLOAT_EQ(recording.texts[1].rect.right, static_cast<float>(area.right));

    settings.heroStatusBarsDisplayBehaviour.SetValue(
        static_cast<int32_t>(HeroStatusBarsDisplayBehaviour::PlayerNameOnly));
    Paint();
    EXPECT_TRUE(recording.drawnBrushes.empty()) << "the name alone";
    ASSERT_EQ(recording.TextStrings(), (std::vector<std::string>{name}));
    EXPECT_FLOAT_EQ(recording.texts[0].rect.left, static_cast<float>(area.left)) << "in the name-only layout";
    // 10 is the width of playerNameOnlyLayout, anchored at the area's top left corner. The full
    // layout would end at left + 100.
    EXPECT_FLOAT_EQ(recording.texts[0].rect.right, static_cast<float>(area.left + 10));

    settings.heroStatusBarsDisplayBehaviour.SetValue(
        static_cast<int32_t>(HeroStatusBarsDisplayBehaviour::HidePlayerName));
    Paint();
    EXPECT_EQ(recording.BrushesOf("Test_Underlay").size(), 1u);
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"1"}));

    settings.heroStatusBarsDisplayBehaviour.SetValue(static_cast<int32_t>(HeroStatusBarsDisplayBehaviour::AlwaysOff));
    Paint();
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(recording.texts.empty());

    // Hidden names go in every behaviour.
    debug.GetRenderDebugSettings().hidePlayerNames.SetValue(true);
    // The level text may still be painted while names are hidden, so each text is compared with
    // the name and the list is not required to be empty.
    for (const HeroStatusBarsDisplayBehaviour behaviour :
         {HeroStatusBarsDisplayBehaviour::AlwaysOn, HeroStatusBarsDisplayBehaviour::PlayerNameOnly})
    {
        settings.heroStatusBarsDisplayBehaviour.SetValue(static_cast<int32_t>(behaviour));
        Paint();
        for (const std::string& text : recording.TextStrings())
            EXPECT_NE(text, name) << ToString(behaviour);
    }
}

// The own hero is created first, so drawing in list order would put it beneath the enemy. The
// expected texts show the reverse order.
TEST_F(MainViewOverlaysTest, TheActivePlayersHeroIsDrawnLastAndAnEnemyTargetHeroShowsTheTeamsFade)
{
    Entity* own = UnitAt(-2.0f, "Hero_Marrowind", 0, 0);
    Entity* enemy = UnitAt(2.0f, "Hero_Sedgeborn", -1, 1);
    // Levels count from zero and are shown from one: level 2 is painted as "3", while the own
    // hero, left at its first level, shows "1". The different numbers identify each overlay in the
    // recorded texts.
    enemy->IUnit()->experience.SetLevel(2, false);
    fake.heroUnit = own;
    Frame(own);
    ITeam& team = *client.Teams().GetTeam(0)->ITeam();
    team.SetTargetHero(enemy, 0.0f);

    Paint();
    // The enemy has no player (index -1), so it adds a level but no name.
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"3", "1", PlayerName(0)}))
        << "the enemy's overlay, then the own hero's on top though listed first";
    const std::vector<RecordingPainter::DrawnBrush> targets = recording.BrushesOf("Test_Target");
    ASSERT_EQ(targets.size(), 1u) << "only over the enemy";
    EXPECT_EQ(targets[0].rect, AreaAbout(enemy, 100, 40));
    EXPECT_FLOAT_EQ(targets[0].color.a, team.GetTargetHeroFade());
    const std::vector<RecordingPainter::DrawnBrush> outlines = recording.BrushesOf("Test_Outline");
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].rect, AreaAbout(own, 100, 40)) << "about the hero under the cursor";
    // The team would otherwise keep the enemy as its target while the fixture is torn down.
    team.SetTargetHero(nullptr, 0.0f);
}

TEST_F(MainViewOverlaysTest, WhileDamagedAUnitAtFullHealthShowsItsBackdropOnlyUnderTheCursor)
{
    Entity* unit = UnitAt(0.0f);
    // Both the minion and the wave setting are changed, so the test does not depend on which of
    // them governs this unit.
    settings.minionStatusBarsDisplayBehaviour.SetValue(
        static_cast<int32_t>(UnitStatusBarsDisplayBehaviour::HideAtFullHealth));
    settings.waveStatusBarsDisplayBehaviour.SetValue(
        static_cast<int32_t>(UnitStatusBarsDisplayBehaviour::HideAtFullHealth));
    unit->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::MinionSmall;
    Frame();
    Paint();
    EXPECT_TRUE(recording.drawnBrushes.empty()) << "at full health";

    Frame(unit);
    Paint();
    const std::vector<RecordingPainter::DrawnBrush> backdrops = recording.BrushesOf("Test_Backdrop");
    ASSERT_EQ(backdrops.size(), 1u);
    // The unit shows health alone, so the backdrop has healthSize, 60 by 10, and not the 14 high
    // size for health with one resource.
    EXPECT_EQ(backdrops[0].rect, AreaAbout(unit, 60, 10));
    EXPECT_EQ(recording.BrushesOf("Test_BackdropOutline").size(), 1u) << "the outline of the unit under the cursor";

    Frame();
    // One hit point below the maximum is enough to count as damaged. The Frame before it has no
    // unit under the cursor, so damage is the only reason left for the backdrop to show.
    unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints() - 1.0f, false);
    Paint();
    EXPECT_EQ(recording.BrushesOf("Test_Backdrop").size(), 1u) << "damaged";
    EXPECT_TRUE(recording.BrushesOf("Test_BackdropOutline").empty());
    // The bar type belongs to the definition, so it is set back for whoever uses that definition
    // next.
    unit->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::Invalid;
}

TEST_F(MainViewOverlaysTest, ADamagedUnitsHealthBarIsDrawnOverItsBackdropAndALifetimeBarAboveIt)
{
    OutputCapture output;
    Entity* unit = UnitAt(0.0f);
    unit->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::MinionSmall;
    settings.waveStatusBarsDisplayBehaviour.SetValue(
        static_cast<int32_t>(UnitStatusBarsDisplayBehaviour::HideAtFullHealth));
    unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints() * 0.5f, false);
    Frame();
    Paint();
    std::vector<const Brush*> order;
    for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
        order.push_back(each.brush);
    // The cursor is not over the unit, so no outline brush appears between the backdrop and the
    // fill. The comparison is exact: an extra or swapped brush fails it.
    const std::vector<const Brush*> expected = {recording.FindBrush("Test_Backdrop"),
                                                recording.FindBrush("Test_HealthFill")};
    EXPECT_EQ(order, expected) << "the bar's fill over the backdrop";
    const std::vector<RecordingPainter::DrawnBrush> fills = recording.BrushesOf("Test_HealthFill");
    ASSERT_EQ(fills.size(), 1u);
    // The recorded rectangle is the bar's whole area even though the unit is at half health, so
    // this checks the placement of the bar and not how full it is.
    EXPECT_EQ(fills[0].rect, AreaAbout(unit, 60, 10));
    const int32_t firstFrameBars = view.GetOverlays().NonHeroBarCount();
    EXPECT_GE(firstFrameBars, 1);

    // Only the lifetime changes here. Painting again without a new Frame keeps the unit and its
    // position the same, so the two paints can be compared.
    unit->IUnit()->death.SetLifetime(20.0f);
    Paint();
    const std::vector<RecordingPainter::DrawnBrush> lifetimes = recording.BrushesOf("Test_LifetimeFill");
    ASSERT_EQ(lifetimes.size(), 1u);
    Rect raised = AreaAbout(unit, 60, 10);
    // The top moves up by lifeTimeHeightAdjust and the bottom stays, giving 60 by 14. A centred
    // area of that size would instead grow by 2 at both ends, so the two cases cannot be confused.
    raised.top -= 4;
    EXPECT_EQ(lifetimes[0].rect, raised) << "from the raised top of the underlay";
    // The count runs on across the two paints. If the first drew 1 bar, the second adds that bar
    // and the lifetime bar, giving 2 * 1 + 1 = 3.
    EXPECT_EQ(view.GetOverlays().NonHeroBarCount(), 2 * firstFrameBars + 1) << "the same bars and the lifetime bar";
    EXPECT_EQ(view.GetOverlays().NonHeroBarWithBrushesCount(), 0) << "the looks name no underlay of their own";
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts());
    unit->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::Invalid;
}

// Calls the static decision functions directly, so no unit or frame is needed. With a maximum of 0
// a unit counts as damaged and as recently in combat, so both hiding behaviours show its bars. The
// cursor overrides full health but not AlwaysOff.
TEST_F(MainViewOverlaysTest, TheBarsDecisionTreatsNoMaximumAsDamagedAndInCombat)
{
    struct Case
    {
        UnitStatusBarsDisplayBehaviour behaviour;
        float hitPoints;
        float maxHitPoints;
        float lastCombatTime;
        bool isUnderCursor;
        bool expected;
    };
    OutputCapture output;
    const Case cases[] = {
        {UnitStatusBarsDisplayBehaviour::AlwaysOn, 10.0f, 10.0f, 0.0f, false, true},
        {UnitStatusBarsDisplayBehaviour::AlwaysOff, 5.0f, 10.0f, 9.0f, true, false},
        {UnitStatusBarsDisplayBehaviour::HideAtFullHealth, 10.0f, 10.0f, 0.0f, false, false},
        {UnitStatusBarsDisplayBehaviour::HideAtFullHealth, 10.0f, 10.0f, 0.0f, true, true},
        {UnitStatusBarsDisplayBehaviour::HideAtFullHealth, 9.0f, 10.0f, 0.0f, false, true},
        {UnitStatusBarsDisplayBehaviour::HideAtFullHealth, 0.0f, 0.0f, 0.0f, false, true},
        {UnitStatusBarsDisplayBehaviour::RecentlyDamagedOnly, 0.0f, 0.0f, 0.0f, false, true},
        {UnitStatusBarsDisplayBehaviour::RecentlyDamagedOnly, 5.0f, 10.0f, 0.0f, false, false},
        {UnitStatusBarsDisplayBehaviour::RecentlyDamagedOnly, 5.0f, 10.0f, 8.5f, false, true},
        {UnitStatusBarsDisplayBehaviour::RecentlyDamagedOnly, 5.0f, 10.0f, 6.5f, false, false},
        {static_cast<UnitStatusBarsDisplayBehaviour>(7), 10.0f, 10.0f, 0.0f, false, true},
    };
    // Now 10 s, "recently" the last 3 s.
    for (const Case& each : cases)
        EXPECT_EQ(MainViewOverlays::ShouldShowBars(
                      each.behaviour, MainViewOverlays::IsDamaged(each.hitPoints, each.maxHitPoints),
                      MainViewOverlays::IsRecentlyInCombat(each.maxHitPoints, each.lastCombatTime, 10.0f, 3.0f),
                      each.isUnderCursor),
                  each.expected)
            << static_cast<int32_t>(each.behaviour) << " " << each.hitPoints << "/" << each.maxHitPoints << " "
            << each.lastCombatTime;
    // Exactly one assert is expected, from the row with the value 7, which still shows its bars.
    // Any assert raised by the known behaviours would fail this too.
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"false"})) << "the unknown behaviour is reported";
}

TEST_F(MainViewOverlaysTest, ALifetimeRaisesTheBackdropsUnderlay)
{
    OutputCapture output;
    Entity* mortal = UnitAt(0.0f);
    mortal->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::MinionSmall;
    mortal->IUnit()->death.SetLifetime(20.0f);
    // The unit is at full health and not under the cursor, so the bars have to be always on for a
    // backdrop to be drawn at all.
    settings.waveStatusBarsDisplayBehaviour.SetValue(static_cast<int32_t>(UnitStatusBarsDisplayBehaviour::AlwaysOn));
    Frame();
    Paint();
    const std::vector<RecordingPainter::DrawnBrush> backdrops = recording.BrushesOf("Test_Backdrop");
    ASSERT_EQ(backdrops.size(), 1u) << testing::PrintToString(output.Asserts());
    Rect raised = AreaAbout(mortal, 60, 10);
    // For example, an area from 100 to 110 down the screen becomes 96 to 110: the underlay grows
    // upwards to make room for the lifetime bar while its lower edge keeps its place.
    raised.top -= 4;
    EXPECT_EQ(backdrops[0].rect, raised) << "by lifeTimeHeightAdjust above the bars' area";
    mortal->IUnit()->Def()->ui.mainViewHealthBarType = UnitHealthBarType::Invalid;
}

TEST_F(MainViewOverlaysTest, CinematicModeDrawsNoOverlayAtAll)
{
    // A hero of the active player is used because it normally paints an underlay, a bar, a level
    // and a name, so empty recordings mean that each of those was held back.
    UnitAt(0.0f, "Hero_Marrowind", 0, 0);
    settings.cinematicModeEnabled.SetValue(true);
    Frame();
    // Paint runs the overlay pass and the separate name pass, so both have to respect the mode for
    // the checks to hold.
    Paint();
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(recording.texts.empty()) << "not even the names";
}
