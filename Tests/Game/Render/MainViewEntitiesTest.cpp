// The main view's entities: which units a frame lists and in what order (a unit shown only through
// a related unit comes after the first pass), how the units under the cursor are found on the
// shipped figure mesh and ranked, when a run of drawn units breaks into a new batch, and which kinds
// of unit the shadow passes leave out at each shadow quality.
#include "Game/Render/MainViewEntities.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Render/Camera/Camera.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BasisUnit.h"
#include "Support/BuffUnitWorld.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/MeshFileBytes.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
class MainViewEntitiesTest : public ClientAbilityUnitWorld
{
protected:
    MainViewEntitiesTest()
        : ClientAbilityUnitWorld({BuffUnitWorld::BuffText("Test_Sight"), BuffUnitWorld::BuffText("Test_Mark")})
    {
        camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        client.SetUnitRenderClock(&clock);
    }
    ~MainViewEntitiesTest() override { entities.Clear(); }

    Entity* UnitAt(const Vector3& position, const char* name = "Test_Plain")
    {
        CreateUnitParams params(Proxy(name), position, Matrix33());
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }
    void NextFrame()
    {
        ++clock.frameCounter;
        entities.Update(clock.frameCounter, 0.25f, camera, false);
    }
    std::vector<Entity*> Visible() const
    {
        std::vector<Entity*> units;
        for (Entity* unit : entities.GetVisibleUnits())
            units.push_back(unit);
        return units;
    }
    // What the cursor's ray along +Z through (x, y) picks among units.
    static Entity* PickAlongZ(const std::vector<Entity*>& units, float x, float y)
    {
        EntityList list;
        for (Entity* unit : units)
            list.PushBack(unit);
        DynamicVector<MainViewEntities::PickCandidate> candidates;
        const LineSegment3 ray(Vector3(x, y, -10.0f), Vector3(0.0f, 0.0f, 1.0f));
        return MainViewEntities::PickUnit(list, ray, UnitSelectionMode::All, candidates);
    }

    TestClock clock;
    Camera camera;
    MainViewEntities entities{fake};
};
} // namespace

TEST_F(MainViewEntitiesTest, AFrameListsThePotentiallyVisibleUnitsTheCameraSeesInTheirOrder)
{
    Entity* first = UnitAt(Vector3(1.0f, 0.0f, 0.0f));
    Entity* behind = UnitAt(Vector3(0.0f, 0.0f, -40.0f));
    Entity* second = UnitAt(Vector3(-1.0f, 0.0f, 2.0f));
    fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();

    NextFrame();
    EXPECT_EQ(Visible(), (std::vector<Entity*>{first, second})) << "the unit behind the camera is left out";
    EXPECT_FLOAT_EQ(first->IUnit()->render.timeVisible, 0.25f);
    EXPECT_FLOAT_EQ(behind->IUnit()->render.timeVisible, 0.0f);
    EXPECT_EQ(entities.GetUnderCursorUnit(), nullptr) << "the cursor is not over the view";

    // The lists are rebuilt each frame, and a unit leaving the world leaves them at once.
    NextFrame();
    EXPECT_FLOAT_EQ(first->IUnit()->render.timeVisible, 0.5f);
    entities.RemoveUnit(first);
    EXPECT_EQ(Visible(), (std::vector<Entity*>{second}));
    EXPECT_TRUE(entities.GetStealthedAlliedUnits().IsEmpty());
}

TEST_F(MainViewEntitiesTest, AUnitShownOnlyThroughARelatedUnitIsListedAfterTheFirstPass)
{
    IBuffDef::FromDef(Def("Test_Sight"))->childrenCauseVisibility = true;
    // A parent keeps its children only when it depends on them.
    BuffUnitWorld::AddAction(BuffUnitWorld::EventGroup("Test_Sight", BuffActionTriggerEvent::OnChildBuffDead),
                             [](const WorldActionParams&) {});
    Entity* first = UnitAt(Vector3(1.0f, 0.0f, 0.0f));
    Entity* related = UnitAt(Vector3(0.0f, 0.0f, -40.0f));
    Entity* behind = UnitAt(Vector3(2.0f, 0.0f, -40.0f));
    Entity* second = UnitAt(Vector3(-1.0f, 0.0f, 2.0f));
    // The related unit's buff has a child on the second unit, which the camera sees.
    BuffUnitWorld::AddActiveBuff(client, second, "Test_Mark",
                                 BuffUnitWorld::AddActiveBuff(client, related, "Test_Sight"));
    fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();

    NextFrame();
    EXPECT_EQ(Visible(), (std::vector<Entity*>{first, second, related}))
        << "after every unit of the first pass, though listed before the second";
    EXPECT_TRUE(related->IUnit()->render.IsVisibleInMainView());
    EXPECT_FALSE(behind->IUnit()->render.IsVisibleInMainView());
    IBuffDef::FromDef(Def("Test_Sight"))->childrenCauseVisibility = false;
}

TEST_F(MainViewEntitiesTest, TheCursorPicksByTheShippedFiguresTrianglesOrPreciselyByTheBoxThenByTheSphere)
{
    OutputCapture output;
    ScopedMeshSystems systems;
    systems.folder.Write("Mesh/Figure.mesh", MeshFileBytes::Shipped("Mesh/Figure.mesh"));
    IUnitDef& plain = *Proxy("Test_Plain")->IUnit()->Def();
    IUnitDef& low = *Proxy("Test_TwoSets")->IUnit()->Def();
    const UnitRenderBoundsDef keptBounds = plain.renderBounds;
    for (IUnitDef* def : {&plain, &low})
        def->renderBounds.useMeshPicking = true;
    // The figure's legs stand 0.04 to 0.2 either side of its middle, its torso above 0.85; its
    // bounds (a sphere of 0.9 about its middle at 0.9) take in the gap between its legs.
    Entity* near = UnitAt(Vector3(0.0f, 0.0f, 0.0f));
    Entity* farOnTheRay = UnitAt(Vector3(0.12f, 0.0f, 3.0f));
    Entity* farBesideTheRay = UnitAt(Vector3(0.5f, 0.0f, 3.0f));
    Entity* lowNear = UnitAt(Vector3(0.0f, 0.0f, -2.0f), "Test_TwoSets");
    ASSERT_NE(near->IUnit()->mesh.GetMesh(), nullptr);
    EXPECT_EQ(PickAlongZ({farOnTheRay, near}, 0.0f, 1.2f), near) << "both torsos are hit: the nearer one";
    EXPECT_EQ(PickAlongZ({near, farOnTheRay}, 0.0f, 0.4f), farOnTheRay)
        << "between the near figure's legs only the far one's leg is hit";
    EXPECT_EQ(PickAlongZ({near, farBesideTheRay}, 0.0f, 0.4f), nullptr)
        << "inside both spheres, but the triangles decide";
    EXPECT_EQ(PickAlongZ({lowNear, farOnTheRay}, 0.0f, 1.2f), lowNear);
    low.ui.hasLowPickPriority = true;
    EXPECT_EQ(PickAlongZ({lowNear, farOnTheRay}, 0.0f, 1.2f), farOnTheRay) << "low priority loses at any distance";
    low.ui.hasLowPickPriority = false;

    // Without mesh picking the precise test is the box, narrower here than the sphere.
    plain.renderBounds = keptBounds;
    plain.renderBounds.boundingBoxExtents = Vector3(0.3f, 0.9f, 0.3f);
    Entity* boxed = UnitAt(Vector3(0.6f, 0.0f, 3.0f));
    Entity* beside = UnitAt(Vector3(1.4f, 0.0f, 3.0f));
    EXPECT_EQ(PickAlongZ({near, boxed}, 0.6f, 0.9f), boxed) << "only the far box is hit: it wins over a nearer sphere";
    EXPECT_EQ(PickAlongZ({beside, near}, 0.7f, 0.9f), near) << "no box is hit: the nearest sphere wins";
    EXPECT_EQ(PickAlongZ({near, beside}, 0.0f, 2.5f), nullptr) << "above every bound";

    plain.renderBounds = keptBounds;
    low.renderBounds = keptBounds;
    client.TeardownState();
}

TEST_F(MainViewEntitiesTest, AStealthedAllyIsListedForItsOutline)
{
    fake.activeTeamIndex = 0;
    Entity* ally = CreateUnit(client, "Test_Plain", -1, 0);
    fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
    ally->IUnit()->traits.AddDynamicTrait(UnitTrait::Stealthed);
    NextFrame();
    // Without a mesh system no unit has a mesh, and a unit without one has no outline to draw.
    EXPECT_EQ(Visible(), (std::vector<Entity*>{ally}));
    EXPECT_TRUE(entities.GetStealthedAlliedUnits().IsEmpty());
    EXPECT_EQ(MainViewEntities::GetRenderGroupOfUnit(*ally), -1);
}

TEST(MainViewEntitiesPickTest, ALowPickPriorityLosesAtAnyDistanceAndEqualHitsKeepTheirOrder)
{
    using Candidate = MainViewEntities::PickCandidate;
    // Stand-ins never dereferenced: the ranking looks at priority and distance only.
    Entity* units[5];
    for (int32_t i = 0; i < 5; ++i)
        units[i] = reinterpret_cast<Entity*>(uintptr_t(0x1000 + 0x10 * i));
    std::vector<Candidate> candidates = {
        {units[0], MainViewEntities::kLowPickPriority, 1.0f},
        {units[1], 0, 9.0f},
        {units[2], 0, 3.0f},
        {units[3], 0, 3.0f},
        {units[4], MainViewEntities::kLowPickPriority, 0.5f},
    };
    std::stable_sort(candidates.begin(), candidates.end(), MainViewEntities::PicksBefore);
    std::vector<Entity*> order;
    for (const Candidate& c : candidates)
        order.push_back(c.unit);
    EXPECT_EQ(order, (std::vector<Entity*>{units[2], units[3], units[1], units[4], units[0]}));
}

TEST(MainViewEntitiesBatchTest, ABatchBreaksOnlyOnTheResourceTheTeamOrAnOverride)
{
    using Key = MainViewEntities::BatchKey;
    MeshResource* const resourceA = reinterpret_cast<MeshResource*>(uintptr_t(0x100));
    MeshResource* const resourceB = reinterpret_cast<MeshResource*>(uintptr_t(0x200));
    Texture* const matCap = reinterpret_cast<Texture*>(uintptr_t(0x300));
    Key base;
    base.resource = resourceA;
    base.teamIndex = 0;
    EXPECT_TRUE(MainViewEntities::StartsNewBatch(nullptr, base)) << "the first draw of a sub-mesh index";
    EXPECT_FALSE(MainViewEntities::StartsNewBatch(&base, base));

    Key otherResource = base;
    otherResource.resource = resourceB;
    Key otherTeam = base;
    otherTeam.teamIndex = 1;
    Key overridden = base;
    overridden.overrides.matCapMap = matCap;
    Key surfaceBlend = base;
    surfaceBlend.overrides.surfaceBlendMap = matCap;
    for (const Key* next : {&otherResource, &otherTeam, &overridden, &surfaceBlend})
        EXPECT_TRUE(MainViewEntities::StartsNewBatch(&base, *next));
    EXPECT_FALSE(MainViewEntities::StartsNewBatch(&overridden, overridden));
}

TEST(MainViewEntitiesShadowTest, EachKindOfUnitHasItsOwnLowestShadowQuality)
{
    struct Case
    {
        ShadowQuality quality;
        bool hero;
        bool structure;
        bool other;
    };
    const Case cases[] = {
        {ShadowQuality::Off, false, false, false},  {ShadowQuality::Low, true, false, false},
        {ShadowQuality::Medium, true, true, false}, {ShadowQuality::High, true, true, true},
        {ShadowQuality::Ultra, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.quality));
        EXPECT_EQ(MainViewEntities::CastsShadowAt(c.quality, true, false), c.hero);
        EXPECT_EQ(MainViewEntities::CastsShadowAt(c.quality, false, true), c.structure);
        EXPECT_EQ(MainViewEntities::CastsShadowAt(c.quality, false, false), c.other);
    }
}
