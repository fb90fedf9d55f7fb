// The ground markers of the main view: the arc marker an ability's angle takes, the order marker's
// fade after its order ends (also with no fade time), which units' orders show one, the selection
// ring, the textures loaded again when the world constants are, and the cursor of no main view.
#include "Game/Render/UserInterfaceBillboards.h"

#include "Core/Math/Circle.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/Texture.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(UserInterfaceBillboardsArcTest, AnAngleTakesTheArcWithinHalfADegreeElseTheRightAngleOneAndALine)
{
    struct Case
    {
        float degrees;
        UserInterfaceBillboardType type;
        // Null where an arc fits, and then nothing at all may be printed.
        const char* line;
    };
    const Case cases[] = {
        {44.6f, UserInterfaceBillboardType::AbilityArc45, nullptr},
        {60.0f, UserInterfaceBillboardType::AbilityArc60, nullptr},
        {89.5f, UserInterfaceBillboardType::AbilityArc90, nullptr},
        {120.4f, UserInterfaceBillboardType::AbilityArc120, nullptr},
        {180.0f, UserInterfaceBillboardType::AbilityArc180, nullptr},
        {100.0f, UserInterfaceBillboardType::AbilityArc90, "No ability arc billboard for 100 degrees."},
        // Rounded down before it is written.
        {59.4f, UserInterfaceBillboardType::AbilityArc90, "No ability arc billboard for 59 degrees."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        // Made anew for each case, so that a line printed for one angle is not counted for the
        // next.
        OutputCapture capture;
        EXPECT_EQ(UserInterfaceBillboards::GetArcType(c.degrees), c.type);
        const std::vector<std::string> expected =
            c.line != nullptr ? std::vector<std::string>{c.line} : std::vector<std::string>{};
        EXPECT_EQ(capture.PrintedLines(), expected);
    }
}

// The client world's units with the active player on seat 0; Test_Blast (the Test_TwoSets unit's
// ability 2) answers its "Radius0" of 2.5 as its radius.
class UserInterfaceBillboardsTest : public ClientAbilityUnitWorld
{
protected:
    UserInterfaceBillboardsTest()
    {
        fake.activePlayerIndex = 0;
        fake.activeTeamIndex = 0;
        MakeTestAction(AbilityDef("Test_Blast").activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity,
                       WorldActionConstraintType::None)
            ->answeredProperty = WorldActionProperty::Radius;
        // Has to follow MakeTestAction, which puts in place the atomic that TestAtomic casts to.
        TestAtomic().answerValue = WorldActionValueType::Radius0;
        // Kept for the destructor to put back, since the recording batch ends with the fixture and
        // the global must not go on pointing to it.
        previousPrim3DTri = g_prim3DTri;
        g_prim3DTri = &batch;
        // An alpha below 1 shows that the fade scales the colour's own alpha: halfway it is 0.4,
        // not 0.5.
        def().orderBillboardColor = Color(0.0f, 1.0f, 0.0f, 0.8f);
        def().orderBillboardFadeTime = 2.0f;
    }
    ~UserInterfaceBillboardsTest() override
    {
        // The definition belongs to the global world constants, so the colour, fade time and
        // texture names set by a test are put back to their defaults.
        def() = UserInterfaceBillboardDef();
        g_prim3DTri = previousPrim3DTri;
    }

    static UserInterfaceBillboardDef& def() { return g_worldConst->userInterface.billboards; }
    // The unchecked cast holds only while Test_Blast's active action carries the test atomic given
    // to it in the constructor.
    static TestWorldActionAtomic& TestAtomic()
    {
        return static_cast<TestWorldActionAtomic&>(*AbilityDef("Test_Blast").activeAction.atomic);
    }
    static Entity* Blast(Entity* unit) { return unit->IUnit()->abilities.AbilityAt(2); }

    // The quads one pass of the billboards drew, as their first corner's colour.
    std::vector<uint32_t> RenderedColors()
    {
        // Drops the draws of earlier passes, so that the result tells what this one pass drew.
        batch.draws.clear();
        billboards.Render();
        std::vector<uint32_t> colors;
        for (const Prim3DTriangleList& list : batch.draws)
        {
            // A quad is four vertices in a row, so a list of eight gives two colours, from
            // vertices 0 and 4.
            for (size_t i = 0; i < list.vertices.size(); i += 4)
                colors.push_back(list.vertices[i].diffuse);
        }
        return colors;
    }
    // Alpha is the top byte: 0xCC00FF00 gives 0xCC, which is 204.
    static uint32_t Alpha(uint32_t argb) { return argb >> 24; }

    RecordingShaderSystem shaders;
    RecordingPrim3DTri batch;
    Prim3DTri* previousPrim3DTri = nullptr;
    UserInterfaceBillboards billboards{fake};
};

TEST_F(UserInterfaceBillboardsTest, AnOrderMarkerFadesOverTheFadeTimeAfterItsOrderEnds)
{
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    client.SetTick(100);
    billboards.ShowOrderBillboard(*unit, *Blast(unit), Vector3(3.0f, 0.0f, 4.0f));
    // A reference, so the check at the end sees the marker's state after the later passes without
    // fetching it again.
    const UserInterfaceBillboards::OrderBillboard& marker = billboards.GetOrderBillboard();
    ASSERT_EQ(marker.type, UserInterfaceBillboardType::PointTargetedAbilityOrder);
    // The radius is the ability's answer, and the place is the order's target, not the unit's own
    // position.
    EXPECT_FLOAT_EQ(marker.radius, 2.5f);
    EXPECT_FLOAT_EQ(marker.x, 3.0f);
    EXPECT_FLOAT_EQ(marker.z, 4.0f);
    const std::vector<uint32_t> shown = RenderedColors();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Color::ToArgb32(def().orderBillboardColor)) << "not fading: the colour as it is";

    // The fade starts at tick 100. A second is 100 ticks, so tick 200 is halfway through the two
    // seconds and tick 300 is their end.
    billboards.FadeOrderBillboard(*unit);
    client.SetTick(200);
    const std::vector<uint32_t> half = RenderedColors();
    ASSERT_EQ(half.size(), 1u) << "one second into a fade of two";
    // Half of 0.8 is 0.4, or 102 of 255; one step either way is allowed for rounding.
    EXPECT_NEAR(static_cast<int>(Alpha(half[0])), static_cast<int>(0.4f * 255.0f), 1);
    client.SetTick(300);
    EXPECT_TRUE(RenderedColors().empty()) << "faded out";
    // The marker is cleared as well as not drawn, so a finished fade leaves nothing behind for
    // later passes.
    EXPECT_EQ(marker.type, UserInterfaceBillboardType::Invalid);
}

TEST_F(UserInterfaceBillboardsTest, AFadeTimeOfZeroClearsTheMarkerAsItsFadeStarts)
{
    def().orderBillboardFadeTime = 0.0f;
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    billboards.ShowOrderBillboard(*unit, *Blast(unit), Vector3(3.0f, 0.0f, 4.0f));
    // The tick does not move between the start of the fade and the pass below, so the marker has
    // to go with no time elapsed at all.
    billboards.FadeOrderBillboard(*unit);
    EXPECT_TRUE(RenderedColors().empty());
    EXPECT_EQ(billboards.GetOrderBillboard().type, UserInterfaceBillboardType::Invalid);
}

TEST_F(UserInterfaceBillboardsTest, OnlyTheActivePlayersUnitsWithARadiusShowAMarker)
{
    struct Case
    {
        const char* what;
        int32_t playerIndex;
        bool answersRadius;
        bool isShown;
    };
    const Case cases[] = {
        {"the active player's unit", 0, true, true},
        {"another player's unit", 1, true, false},
        {"a unit of no player", -1, true, false},
        {"an ability without a radius", 0, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // An atomic that answers for Range leaves the ability without a radius. It is shared
        // through the ability's definition, so every case sets it again.
        TestAtomic().answeredProperty = c.answersRadius ? WorldActionProperty::Radius : WorldActionProperty::Range;
        // New billboards for each case, or the marker shown by the first would still be there in
        // those that expect none.
        UserInterfaceBillboards fresh(fake);
        // The unit of no player is on team 0, the active team, and still shows no marker: the
        // player decides, not the team.
        Entity* unit = CreateUnit(client, "Test_TwoSets", c.playerIndex, c.playerIndex == 1 ? 1 : 0);
        fresh.ShowOrderBillboard(*unit, *Blast(unit), Vector3(1.0f, 0.0f, 1.0f));
        EXPECT_EQ(fresh.GetOrderBillboard().type != UserInterfaceBillboardType::Invalid, c.isShown);
    }
    // Another player's unit cannot fade the active player's marker either.
    TestAtomic().answeredProperty = WorldActionProperty::Radius;
    Entity* own = CreateUnit(client, "Test_TwoSets", 0, 0);
    Entity* other = CreateUnit(client, "Test_TwoSets", 1, 1);
    // The last case left the atomic answering for Range, so without the reset above no marker
    // would show here and the check on fading would prove nothing.
    billboards.ShowOrderBillboard(*own, *Blast(own), Vector3());
    billboards.FadeOrderBillboard(*other);
    EXPECT_FALSE(billboards.GetOrderBillboard().isFading);
}

TEST_F(UserInterfaceBillboardsTest, TheSelectedUnitStandsInARingOfItsSelectionRadius)
{
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    EXPECT_TRUE(RenderedColors().empty()) << "nothing selected";
    fake.GetSelection().SetSelectedUnit(unit);
    batch.draws.clear();
    billboards.Render();
    ASSERT_EQ(batch.draws.size(), 1u);
    const std::vector<Prim3DTriVertex>& corners = batch.draws[0].vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Half the side of the ring's quad. The unit's visual scale counts too, so a unit drawn larger
    // gets a larger ring.
    const float radius = unit->IUnit()->Def()->ui.selectionRadius * unit->IUnit()->render.GetVisualScale();
    const Vector3 centre = unit->IUnit()->DrawnBasis().position;
    // Corners 0 and 2 lie opposite each other: round a centre at 0, 0 with a radius of 2 they are
    // at x -2, z 2 and at x 2, z -2.
    EXPECT_NEAR(corners[0].x, centre.x - radius, 1e-4f);
    EXPECT_NEAR(corners[0].z, centre.z + radius, 1e-4f);
    EXPECT_NEAR(corners[2].x, centre.x + radius, 1e-4f);
    EXPECT_NEAR(corners[2].z, centre.z - radius, 1e-4f);
    // All four corners take the ground height under the centre, so the quad lies level even where
    // the terrain slopes.
    const float ground = client.GetTerrainPropSurfaceForUI().GetGroundPosition(centre.x, centre.z).y;
    for (const Prim3DTriVertex& corner : corners)
        EXPECT_FLOAT_EQ(corner.y, ground);
    fake.GetSelection().SetSelectedUnit(nullptr);
}

TEST_F(UserInterfaceBillboardsTest, TheWorldConstantsLoadedAgainLoadTheTexturesTheyNameAgain)
{
    FakeTextureSystem textures;
    GameSlots slots;
    const ScopedGlobal<GameSlots> gameSlotsGlobal(g_gameSlots, &slots);
    {
        OutputCapture capture;
        // Declared in the inner block, so it is destroyed before the global slots are put back and
        // the fake texture system goes.
        UserInterfaceBillboards watching(fake);
        def().textureNames[static_cast<int32_t>(UserInterfaceBillboardType::UnitSelected)] = "Ring_A";
        // The constants' first load comes before the client loads its textures: it loads none, so
        // that the client's own load finds its slots empty.
        SendGameSignal(GameSignal(GameSignalType::WorldConstLoaded));
        EXPECT_EQ(textures.HeldReferences(), 0);
        watching.LoadTextures();
        // Loading over slots already filled is what the signal above must not bring about, so no
        // assert may come up here.
        EXPECT_TRUE(capture.Asserts().empty()) << ::testing::PrintToString(capture.Asserts());
        ASSERT_NE(watching.GetTexture(UserInterfaceBillboardType::UnitSelected), nullptr);
        EXPECT_STREQ(watching.GetTexture(UserInterfaceBillboardType::UnitSelected)->GetName(), "Ring_A");

        def().textureNames[static_cast<int32_t>(UserInterfaceBillboardType::UnitSelected)] = "Ring_B";
        SendGameSignal(GameSignal(GameSignalType::WorldConstLoaded));
        // No call to LoadTextures comes in between: once textures are loaded, the signal alone
        // swaps Ring_A for Ring_B.
        EXPECT_STREQ(watching.GetTexture(UserInterfaceBillboardType::UnitSelected)->GetName(), "Ring_B");
        // Another signal changes nothing.
        def().textureNames[static_cast<int32_t>(UserInterfaceBillboardType::UnitSelected)] = "Ring_C";
        SendGameSignal(GameSignal(GameSignalType::WorldLoaded));
        // The constants already name Ring_C, so keeping Ring_B shows that the type of the signal
        // is looked at.
        EXPECT_STREQ(watching.GetTexture(UserInterfaceBillboardType::UnitSelected)->GetName(), "Ring_B");

        watching.ReleaseTextures();
        // This counts Ring_A too: had the reload not released it, a reference would still be held
        // here.
        EXPECT_EQ(textures.HeldReferences(), 0) << "every texture given back";
        EXPECT_EQ(watching.GetTexture(UserInterfaceBillboardType::UnitSelected), nullptr);
    }
}
TEST_F(UserInterfaceBillboardsTest, WithoutAMainViewTheCursorMeetsNothingAndNoSphereIsInView)
{
    // The precondition of all the checks below: with a view presented, the cursor and the sphere
    // could give other answers.
    ASSERT_EQ(fake.GetPresentedMainView(), nullptr);
    Vector3 point(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(billboards.RayCastTerrain(point));
    EXPECT_FALSE(billboards.CursorOnPlane(point, 0.0f));
    EXPECT_EQ(billboards.GetUnderCursorUnit(), nullptr);
    // Even a sphere of radius 100 round the origin is not in view, because there is no view to
    // test it against.
    EXPECT_FALSE(billboards.IsSphereInMainView(Circle(Vector3(), 100.0f)));
}
} // namespace
