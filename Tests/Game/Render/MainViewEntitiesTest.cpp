// The main view's entities: which units a frame lists and in what order, how the units under the
// cursor are ranked, when a run of drawn units breaks into a new batch, and which kinds of unit the
// shadow passes leave out at each shadow quality.
#include "Game/Render/MainViewEntities.h"

#include "Core/Render/Camera/Camera.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"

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
    {
        camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        client.SetUnitRenderClock(&clock);
    }
    ~MainViewEntitiesTest() override { entities.Clear(); }

    Entity* UnitAt(const Vector3& position)
    {
        CreateUnitParams params(Proxy("Test_Plain"), position, Matrix33());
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
