// An ability's range and target decals as the ground markers draw them: the owner's circles, the
// entity and point circles with their kinds and colours by allowed, in range, owner can move and
// point valid, the clamped point, the perpendicular, follow-through and targeted lines, the arc,
// sizes of 0, no cursor point, the valid nearby units' circles, and no allocation per call.
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Kind = UserInterfaceBillboardType;

// The ground markers with a cursor and a view of the test's choosing.
class CursorBillboards final : public UserInterfaceBillboards
{
public:
    using UserInterfaceBillboards::UserInterfaceBillboards;

    // The point is written out even when there is no cursor; the returned hasCursor alone says
    // whether it may be used.
    bool RayCastTerrain(Vector3& out) override
    {
        out = cursor;
        return hasCursor;
    }
    // Answers with the cursor's x and z on the asked height, so a cursor point has the same ground
    // position whether it comes from the terrain or from a plane.
    bool CursorOnPlane(Vector3& out, float height) override
    {
        out = Vector3(cursor.x, height, cursor.z);
        return hasCursor;
    }
    Entity* GetUnderCursorUnit() override { return underCursor; }
    // With no inView set every sphere counts as in view. The check has to come first, because
    // calling an empty std::function throws.
    bool IsSphereInMainView(const Circle& sphere) override { return inView ? inView(sphere) : true; }

    bool hasCursor = false;
    Vector3 cursor;
    Entity* underCursor = nullptr;
    std::function<bool(const Circle&)> inView;
};

// One quad as it was drawn: its marker kind (by its texture), colour, centre, size along its own
// axes and turn about the vertical axis.
struct DrawnQuad
{
    // Stays Invalid when the quad's texture matches none of the marker textures, so any comparison
    // with a real kind then fails.
    Kind kind = Kind::Invalid;
    uint32_t color = 0;
    float x = 0.0f;
    float z = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float heading = 0.0f;
};

// Measures in the ground plane only; height plays no part in any length or direction here.
float GroundLength(float x, float z)
{
    return Sqrt(x * x + z * z);
}

// Each state has a colour of its own, so a quad's colour tells which of the four configured
// colours was chosen.
const Color kNormal(0.0f, 1.0f, 0.0f, 1.0f);
const Color kAlternate(1.0f, 1.0f, 0.0f, 1.0f);
const Color kNotAllowed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kInvalidPoint(0.0f, 0.0f, 1.0f, 1.0f);

// kRange and kRadius have to equal the Range0 and Radius0 values that Test_Blast already carries,
// as the fixture never sets those two tables. The five measures below them are written into tables
// by the constructor. All the values differ, so a shape that reads the wrong measure draws a
// visibly wrong size.
constexpr float kRange = 5.5f;
constexpr float kRadius = 2.5f;
constexpr float kInnerRadius = 1.0f;
constexpr float kLineHalfWidth = 0.75f;
constexpr float kLineHalfLength = 3.0f;
constexpr float kFollowThroughLength = 4.0f;

// Test_Blast of the Test_TwoSets unit (ability 2, level 0) as a point-targeted ability with a
// "Range0" of 5.5 and a "Radius0" of 2.5, and more measures for the other shapes. Its owner stands
// near the low-x edge of the map, facing +z; a cursor further to -x is off the map, where no point
// is detected.
class AbilityDecalsTest : public ClientAbilityUnitWorld
{
protected:
    AbilityDecalsTest()
    {
        atomic = MakeTestAction(BlastDef().activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity,
                                WorldActionConstraintType::None);
        // The action answers a query for its range from Range0, the same value the decal records
        // read for the circle. The range that is judged and the range that is drawn are therefore
        // both 5.5. The targeted lines test changes the targeting type through the same pointer.
        atomic->targetingType = WorldActionTargetingType::PointTarget;
        atomic->answeredProperty = WorldActionProperty::Range;
        atomic->answerValue = WorldActionValueType::Range0;
        BlastDef().pointTargetValidity = AbilityPointTargetValidity::Always;
        InitTable(WorldActionValueType::Radius1, kInnerRadius);
        InitTable(WorldActionValueType::LineHalfWidth, kLineHalfWidth);
        InitTable(WorldActionValueType::LineHalfLength, kLineHalfLength);
        InitTable(WorldActionValueType::Range1, kFollowThroughLength);
        InitTable(WorldActionValueType::AngleOfEffect0, 90.0f);

        // This is the global configuration, held by reference, so the assignments below change it
        // for everyone until the destructor puts a default one back.
        UserInterfaceBillboardDef& colors = g_worldConst->userInterface.billboards;
        colors.inAbilityRangeColor = kNormal;
        colors.outOfAbilityRangeColor = kAlternate;
        colors.unableToCastAbilityColor = kNotAllowed;
        colors.abilityInvalidPositionColor = kInvalidPoint;
        for (int32_t i = 0; i < kUserInterfaceBillboardTypeCount; ++i)
            colors.textureNames[i] = ToString(static_cast<Kind>(i));
        // The names have to be in place before the textures are loaded. Each kind has its own
        // name, which lets QuadOf find the kind again from a drawn texture.
        billboards.LoadTextures();

        // The global batch is remembered before the recording one takes its place, so that the
        // destructor can put it back.
        previousPrim3DTri = g_prim3DTri;
        g_prim3DTri = &batch;
        owner = CreateUnitAt(Vector3(2.0f, 0.0f, 10.0f), 0);
        blast = owner->IUnit()->abilities.AbilityAt(2)->IAbility();
        // Nearly every expected reach is measured from the owner's edge, so this radius is added
        // to the ranges. It is read from the unit itself, which keeps the tests independent of the
        // unit's actual size.
        ownerRadius = owner->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    }
    // The ability definition and the world constants outlive a single test, so what the fixture
    // changed in them is set back here. This body runs before the members are destroyed, so the
    // textures still exist when they are released and the global stops pointing at batch before
    // batch is gone.
    ~AbilityDecalsTest() override
    {
        billboards.ReleaseTextures();
        g_prim3DTri = previousPrim3DTri;
        g_worldConst->userInterface.billboards = UserInterfaceBillboardDef();
        BlastDef().activeActionUiDecal = AbilityUiDecalDef();
        BlastDef().passiveActionUiDecal = AbilityUiDecalDef();
        // Only the tables recorded by InitTable are reset. Tests that write a table directly may
        // do so for types the constructor has already recorded, such as AngleOfEffect0 or
        // LineHalfWidth; any other type has to go through InitTable or its value stays in the
        // shared definition.
        for (WorldActionValueType type : initialisedTables)
            BlastDef().valueTables[static_cast<int32_t>(type)] = WorldActionValueTable();
    }

    static IAbilityDef& BlastDef() { return AbilityDef("Test_Blast"); }
    void InitTable(WorldActionValueType type, float value)
    {
        BlastDef().valueTables[static_cast<int32_t>(type)].InitFixed(value);
        initialisedTables.push_back(type);
    }

    Entity* CreateUnitAt(const Vector3& position, int32_t teamIndex)
    {
        // With the default rotation a unit faces +z, which the tests rely on as the owner's
        // forward (0, 0, 1).
        CreateUnitParams params(Proxy("Test_TwoSets"), position, Matrix33());
        // One index serves as both player and team, so a unit made with 0 is on the owner's side
        // and one made with 1 is not.
        params.playerIndex = teamIndex;
        params.teamIndex = teamIndex;
        // The scope has to stay open for the whole of CreateUnit; it closes only after the return
        // value has been produced.
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }

    // The active action's decal record of shape with the test's measures.
    static AbilityUiDecalDef Decal(AbilityUiDecal shape)
    {
        // Every measure is filled in whatever the shape, so one record suits all shapes and each
        // reads just the values it needs.
        AbilityUiDecalDef decal;
        decal.decalType = shape;
        decal.rangeValue = WorldActionValueType::Range0;
        decal.radiusValue = WorldActionValueType::Radius0;
        decal.innerRadiusValue = WorldActionValueType::Radius1;
        decal.arcAngleValue = WorldActionValueType::AngleOfEffect0;
        decal.lineHalfWidthValue = WorldActionValueType::LineHalfWidth;
        decal.lineHalfLengthValue = WorldActionValueType::LineHalfLength;
        decal.followThroughLineLengthValue = WorldActionValueType::Range1;
        return decal;
    }
    void SetDecal(AbilityUiDecal shape) { BlastDef().activeActionUiDecal = Decal(shape); }

    Vector3 OwnerPosition() const { return owner->IUnit()->basis.Basis().position; }
    // The cursor at distance from the owner along direction (x, z).
    void AimAt(float distance, float dx = 1.0f, float dz = 0.0f)
    {
        // The direction need not be of unit length, but it must not be zero, as it is divided by
        // its length. For example a distance of 9 along (3, 4) has length 5 and puts the cursor at
        // (5.4, 7.2) from the owner.
        const float length = GroundLength(dx, dz);
        // Aiming switches the cursor on, so a test that wants no cursor point has to clear
        // hasCursor after this call, not before it.
        billboards.hasCursor = true;
        billboards.cursor = OwnerPosition() + Vector3(dx / length * distance, 0.0f, dz / length * distance);
    }
    // The use query fails while a use runs, unless the use state is ignored.
    void SetUsing(bool isUsing) { blast->useState.isUsingAbility = isUsing; }
    // A rooted owner cannot move into range.
    void SetRooted(bool isRooted)
    {
        // Asking for the present state does nothing, so each added trait is matched by one removal
        // however often a loop calls this.
        if (isRooted == isOwnerRooted)
            return;
        isOwnerRooted = isRooted;
        if (isRooted)
            owner->IUnit()->traits.AddDynamicTrait(UnitTrait::Rooted);
        else
            owner->IUnit()->traits.RemoveDynamicTrait(UnitTrait::Rooted);
    }

    // Draws the decals into an emptied recording and returns the quads in the order they were
    // drawn, which the tests use to tell a range circle from the shape after it. The defaults are
    // the plain case: the use state counts and a point beyond the range is brought back.
    std::vector<DrawnQuad> Render(bool isTargeting, bool ignoreUseState = false, bool keepPointBeyondRange = false)
    {
        batch.draws.clear();
        batch.StartRendering(g_shaderSystem->GetShader(ShaderId::Prim3DTriWithTexture), ShaderTechnique::Render);
        blast->RenderRangeDecals(billboards, isTargeting, ignoreUseState, keepPointBeyondRange);
        // The batch has to be stopped before the draws are read, since quads still waiting in it
        // would otherwise be missing from the recording.
        batch.StopRendering();
        std::vector<DrawnQuad> quads;
        for (const Prim3DTriangleList& list : batch.draws)
        {
            // Four vertices make one quad, and one list can hold several quads of the same
            // texture. With 8 vertices the loop takes those at 0 and 4 and ends at 8; an
            // incomplete group at the end would be skipped.
            for (size_t i = 0; i + 3 < list.vertices.size(); i += 4)
                quads.push_back(QuadOf(list, i));
        }
        return quads;
    }
    // Works the quad out from its corners: 0 and 2 are opposite, so their midpoint is the centre;
    // 0 to 1 is the width and 1 to 2 the height. The turn is the direction from corner 3 to corner
    // 0, with 0 along +z and a quarter turn at +x. A 2 by 4 quad that is not turned has corner 0
    // four units further along z than corner 3, giving ATan2(0, 4) = 0.
    DrawnQuad QuadOf(const Prim3DTriangleList& list, size_t first) const
    {
        const Prim3DTriVertex* v = &list.vertices[first];
        DrawnQuad quad;
        for (int32_t i = 0; i < kUserInterfaceBillboardTypeCount; ++i)
        {
            if (billboards.GetTexture(static_cast<Kind>(i)) == list.texture)
                quad.kind = static_cast<Kind>(i);
        }
        // The colour is read from the first corner alone; the other three are taken to share it.
        quad.color = v[0].diffuse;
        quad.x = (v[0].x + v[2].x) * 0.5f;
        quad.z = (v[0].z + v[2].z) * 0.5f;
        quad.width = GroundLength(v[1].x - v[0].x, v[1].z - v[0].z);
        quad.height = GroundLength(v[1].x - v[2].x, v[1].z - v[2].z);
        // Corner 0 lies at the far end of the quad's own z.
        quad.heading = ATan2(v[0].x - v[3].x, v[0].z - v[3].z);
        return quad;
    }
    // The quad is the owner's circle of the radius beyond the owner's edge, in color.
    void ExpectOwnerCircle(const DrawnQuad& quad, float radius, const Color& color) const
    {
        EXPECT_EQ(quad.kind, Kind::AbilityRange);
        EXPECT_EQ(quad.color, Color::ToArgb32(color));
        EXPECT_NEAR(quad.x, OwnerPosition().x, 1e-4f);
        EXPECT_NEAR(quad.z, OwnerPosition().z, 1e-4f);
        // The size is a diameter. If the owner's radius were 0.5, a range of 5.5 would give 2 *
        // (0.5 + 5.5) = 12.
        EXPECT_NEAR(quad.width, 2.0f * (ownerRadius + radius), 1e-4f);
        EXPECT_NEAR(quad.height, 2.0f * (ownerRadius + radius), 1e-4f);
    }
    static void ExpectAt(const DrawnQuad& quad, const Vector3& point)
    {
        // Only the ground position is compared. The tolerance is wider than the one for sizes
        // because these points come from summed and scaled map coordinates.
        EXPECT_NEAR(quad.x, point.x, 1e-3f);
        EXPECT_NEAR(quad.z, point.z, 1e-3f);
    }

    RecordingShaderSystem shaders;
    FakeTextureSystem textures;
    RecordingPrim3DTri batch;
    Prim3DTri* previousPrim3DTri = nullptr;
    // Members are destroyed in reverse order, so the shader system, the textures and the batch
    // declared above outlive the billboards that use them.
    CursorBillboards billboards{fake};
    // These three pointers are only borrowed; nothing in the fixture deletes what they point to.
    TestWorldActionAtomic* atomic = nullptr;
    Entity* owner = nullptr;
    IAbility* blast = nullptr;
    float ownerRadius = 0.0f;
    // Mirrors whether SetRooted has added its trait. Changing the trait in any other way would
    // leave this flag wrong.
    bool isOwnerRooted = false;
    std::vector<WorldActionValueType> initialisedTables;
};

TEST_F(AbilityDecalsTest, TheOwnersCirclesAreNormalWhileTheUseIsAllowedWithTheCallersUseState)
{
    struct Case
    {
        AbilityUiDecal shape;
        bool isUsing;
        bool ignoreUseState;
        float radius;
        Color color;
    };
    // A running use turns the circle to the not allowed colour only when the caller wants the use
    // state to count; with it ignored the circle stays normal. Both shapes follow the same rule
    // and differ only in the radius they read.
    const Case cases[] = {
        {AbilityUiDecal::Range, false, false, kRange, kNormal},
        {AbilityUiDecal::Range, true, false, kRange, kNotAllowed},
        {AbilityUiDecal::Range, true, true, kRange, kNormal},
        {AbilityUiDecal::SelfRadius, false, false, kRadius, kNormal},
        {AbilityUiDecal::SelfRadius, true, false, kRadius, kNotAllowed},
        {AbilityUiDecal::SelfRadius, true, true, kRadius, kNormal},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << ToString(c.shape) << " using " << c.isUsing << " ignore " << c.ignoreUseState);
        SetDecal(c.shape);
        SetUsing(c.isUsing);
        // The owner's circles do not depend on targeting, so both values have to give the same
        // single quad.
        for (bool isTargeting : {false, true})
        {
            const std::vector<DrawnQuad> quads = Render(isTargeting, c.ignoreUseState);
            ASSERT_EQ(quads.size(), 1u);
            ExpectOwnerCircle(quads[0], c.radius, c.color);
        }
    }
    SetUsing(false);
}

TEST_F(AbilityDecalsTest, AnEntityCircleTakesItsKindByRangeAndMovingAndItsColourByTheCallersUseState)
{
    SetDecal(AbilityUiDecal::RangeAndEntityRadius);
    struct Case
    {
        const char* what;
        float distance;
        bool isRooted;
        bool isUsing;
        bool ignoreUseState;
        Kind kind;
        Color color;
    };
    // Kind and colour are decided separately. The kind comes from the distance and from whether
    // the owner can move; the colour is the not allowed one whenever the use is refused, and
    // otherwise depends on the range. A refused use out of range therefore keeps its out of range
    // kind but loses the alternate colour.
    const Case cases[] = {
        {"in range", 3.0f, false, false, false, Kind::AbilityEntityRadiusInRange, kNormal},
        // In range up to the range beyond the owner's edge.
        {"within the range of the owner's edge", kRange + ownerRadius - 0.1f, false, false, false,
         Kind::AbilityEntityRadiusInRange, kNormal},
        {"out of range", kRange + ownerRadius + 0.1f, false, false, false, Kind::AbilityEntityRadiusOutOfRangeCanMove,
         kAlternate},
        {"out of range, rooted", kRange + 4.0f, true, false, false, Kind::AbilityEntityRadiusOutOfRangeCannotMove,
         kAlternate},
        {"not allowed", 3.0f, false, true, false, Kind::AbilityEntityRadiusInRange, kNotAllowed},
        {"not allowed out of range", kRange + 4.0f, false, true, false, Kind::AbilityEntityRadiusOutOfRangeCanMove,
         kNotAllowed},
        {"the use state ignored", 3.0f, false, true, true, Kind::AbilityEntityRadiusInRange, kNormal},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetRooted(c.isRooted);
        SetUsing(c.isUsing);
        // The diagonal makes both axes count: a distance of 3 puts the cursor about 2.12 along x
        // and 2.12 along z.
        AimAt(c.distance, 1.0f, 1.0f);
        const std::vector<DrawnQuad> quads = Render(true, c.ignoreUseState);
        ASSERT_EQ(quads.size(), 2u);
        // The range circle follows the use alone. It stays normal even when the target lies out of
        // range.
        ExpectOwnerCircle(quads[0], kRange, c.isUsing && !c.ignoreUseState ? kNotAllowed : kNormal);
        EXPECT_EQ(quads[1].kind, c.kind);
        EXPECT_EQ(quads[1].color, Color::ToArgb32(c.color));
        // Unlike a point circle, an entity circle is not brought back onto the range; it stays at
        // the cursor at any distance.
        ExpectAt(quads[1], billboards.cursor);
        EXPECT_NEAR(quads[1].width, 2.0f * kRadius, 1e-4f);
        SetRooted(false);
        SetUsing(false);
    }

    // The unit under the cursor is the target, wherever the cursor meets the ground.
    Entity* other = CreateUnitAt(OwnerPosition() + Vector3(kRange + ownerRadius + 4.0f, 0.0f, 0.0f), 1);
    // The cursor's ground point is well within range while the unit stands 4 beyond the limit, so
    // the position and the kind both show which of the two was taken as the target.
    AimAt(1.0f);
    billboards.underCursor = other;
    const std::vector<DrawnQuad> quads = Render(true);
    ASSERT_EQ(quads.size(), 2u);
    ExpectAt(quads[1], other->IUnit()->basis.Basis().position);
    EXPECT_EQ(quads[1].kind, Kind::AbilityEntityRadiusOutOfRangeCanMove);
    EXPECT_TRUE(Render(false).size() == 1u) << "not targeting: the range circle alone";
}

TEST_F(AbilityDecalsTest, APointCircleIsBroughtBackOntoTheRangeOrKeptBeyondItAndShowsAnInvalidPoint)
{
    struct Case
    {
        const char* what;
        AbilityUiDecal shape;
        float distance;
        // Along -x the point leaves the map.
        float dx;
        bool keepPointBeyondRange;
        bool isRooted;
        bool requiresDetection;
        bool isUsing;
        bool ignoreUseState;
        // The circle's centre from the owner; -1 at the cursor.
        float drawnDistance;
        Kind kind;
        Color color;
    };
    // A marker value for the drawnDistance column, not a distance. It is compared exactly below,
    // which works because the table holds a copy of this same constant.
    const float clamped = -2.0f;
    // A point brought back counts as in range, so the alternate colour appears only when the point
    // is kept beyond. An undetected point takes the cannot move kind and the invalid colour even
    // at distance 3. The two shapes differ on a running use: RangeAndPointRadius counts it even
    // when the caller ignores the use state, while PointRadius follows the caller.
    const Case cases[] = {
        {"in range", AbilityUiDecal::RangeAndPointRadius, 3.0f, 1.0f, false, false, false, false, false, -1.0f,
         Kind::AbilityPointRadiusInRange, kNormal},
        {"beyond, brought back", AbilityUiDecal::RangeAndPointRadius, 12.0f, 1.0f, false, false, false, false, false,
         clamped, Kind::AbilityPointRadiusInRange, kNormal},
        {"beyond, kept", AbilityUiDecal::RangeAndPointRadius, 12.0f, 1.0f, true, false, false, false, false, -1.0f,
         Kind::AbilityPointRadiusOutOfRangeCanMove, kAlternate},
        {"beyond, kept, rooted", AbilityUiDecal::RangeAndPointRadius, 12.0f, 1.0f, true, true, false, false, false,
         -1.0f, Kind::AbilityPointRadiusOutOfRangeCannotMove, kAlternate},
        {"undetected", AbilityUiDecal::RangeAndPointRadius, 3.0f, -1.0f, false, false, true, false, false, -1.0f,
         Kind::AbilityPointRadiusOutOfRangeCannotMove, kInvalidPoint},
        {"detection not required", AbilityUiDecal::RangeAndPointRadius, 3.0f, -1.0f, false, false, false, false, false,
         -1.0f, Kind::AbilityPointRadiusInRange, kNormal},
        {"not allowed, even with the use state ignored", AbilityUiDecal::RangeAndPointRadius, 3.0f, 1.0f, false, false,
         false, true, true, -1.0f, Kind::AbilityPointRadiusInRange, kNotAllowed},
        {"no range: far and not brought back", AbilityUiDecal::PointRadius, 12.0f, 1.0f, false, false, false, false,
         false, -1.0f, Kind::AbilityPointRadiusInRange, kNormal},
        {"no range: undetected", AbilityUiDecal::PointRadius, 3.0f, -1.0f, false, false, true, false, false, -1.0f,
         Kind::AbilityPointRadiusOutOfRangeCannotMove, kInvalidPoint},
        {"no range: not allowed", AbilityUiDecal::PointRadius, 3.0f, 1.0f, false, false, false, true, false, -1.0f,
         Kind::AbilityPointRadiusInRange, kNotAllowed},
        {"no range: the caller's use state", AbilityUiDecal::PointRadius, 3.0f, 1.0f, false, false, false, true, true,
         -1.0f, Kind::AbilityPointRadiusInRange, kNormal},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetDecal(c.shape);
        SetRooted(c.isRooted);
        SetUsing(c.isUsing);
        BlastDef().pointTargetRequiresDetection = c.requiresDetection;
        // The owner stands at x = 2, so a distance of 3 along -x puts the cursor at x = -1, off
        // the map, where the detection cases need it.
        AimAt(c.distance, c.dx, 0.0f);
        // Holds whatever rendering prints during this case. The text is not checked here.
        OutputCapture capture;
        const std::vector<DrawnQuad> quads = Render(true, c.ignoreUseState, c.keepPointBeyondRange);
        // PointRadius draws no range circle, so the point circle is the first quad there and the
        // second otherwise; taking the last quad suits both.
        const bool hasRangeCircle = c.shape != AbilityUiDecal::PointRadius;
        ASSERT_EQ(quads.size(), hasRangeCircle ? 2u : 1u);
        const DrawnQuad& circle = quads.back();
        EXPECT_EQ(circle.kind, c.kind);
        EXPECT_EQ(circle.color, Color::ToArgb32(c.color));
        EXPECT_NEAR(circle.width, 2.0f * kRadius, 1e-4f);
        // A clamped point lies at the range beyond the owner's edge, the same reach as the range
        // circle. With an owner radius of 0.5, a cursor at 12 would be drawn at 6.
        const Vector3 expected = c.drawnDistance == clamped
                                     ? OwnerPosition() + Vector3(c.dx * (kRange + ownerRadius), 0.0f, 0.0f)
                                     : billboards.cursor;
        ExpectAt(circle, expected);
        SetRooted(false);
        SetUsing(false);
    }
}

TEST_F(AbilityDecalsTest, ADoublePointRadiusDrawsTheOuterCircleThenTheInnerInOneColour)
{
    SetDecal(AbilityUiDecal::RangeAndDoublePointRadius);
    struct Case
    {
        const char* what;
        float distance;
        float dx;
        bool requiresDetection;
        Kind outer;
        Kind inner;
        Color color;
    };
    // The two circles share their state: whatever decides the kind of one decides the matching
    // kind of the other, and the colour is the same for both.
    const Case cases[] = {
        {"in range", 3.0f, 1.0f, false, Kind::AbilityPointOuterRadiusInRange, Kind::AbilityPointRadiusInRange, kNormal},
        {"kept beyond", 12.0f, 1.0f, false, Kind::AbilityPointOuterRadiusOutOfRangeCanMove,
         Kind::AbilityPointRadiusOutOfRangeCanMove, kAlternate},
        {"undetected", 3.0f, -1.0f, true, Kind::AbilityPointOuterRadiusOutOfRangeCannotMove,
         Kind::AbilityPointRadiusOutOfRangeCannotMove, kInvalidPoint},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BlastDef().pointTargetRequiresDetection = c.requiresDetection;
        AimAt(c.distance, c.dx, 0.0f);
        OutputCapture capture;
        // The point is kept beyond the range, so all three cases expect both circles at the
        // cursor, even the one at a distance of 12.
        const std::vector<DrawnQuad> quads = Render(true, false, true);
        ASSERT_EQ(quads.size(), 3u);
        EXPECT_EQ(quads[1].kind, c.outer);
        EXPECT_EQ(quads[2].kind, c.inner);
        // The outer circle reads Radius0 and is 5 across, the inner reads Radius1 and is 2 across.
        // With the larger one drawn first, the smaller is laid over it.
        EXPECT_NEAR(quads[1].width, 2.0f * kRadius, 1e-4f);
        EXPECT_NEAR(quads[2].width, 2.0f * kInnerRadius, 1e-4f);
        for (size_t i : {1u, 2u})
        {
            EXPECT_EQ(quads[i].color, Color::ToArgb32(c.color));
            ExpectAt(quads[i], billboards.cursor);
        }
    }
}

TEST_F(AbilityDecalsTest, APerpendicularLineLiesAcrossTheDirectionFromTheOwnerAtTheClampedPoint)
{
    SetDecal(AbilityUiDecal::RangeAndPerpendicularLine);
    AimAt(12.0f, 1.0f, 1.0f);
    const float heading = ATan2(1.0f, 1.0f);
    std::vector<DrawnQuad> quads = Render(true);
    ASSERT_EQ(quads.size(), 2u);
    ExpectOwnerCircle(quads[0], kRange, kNormal);
    const DrawnQuad& line = quads[1];
    EXPECT_EQ(line.kind, Kind::AbilityPerpendicularLine);
    EXPECT_EQ(line.color, Color::ToArgb32(kNormal)) << "brought back, so in range";
    // The clamped distance split equally over x and z, since the cursor is on the diagonal. With
    // an owner radius of 0.5 that is 6 / 1.414, about 4.24 on each axis.
    const float reach = (kRange + ownerRadius) / Sqrt(2.0f);
    ExpectAt(line, OwnerPosition() + Vector3(reach, 0.0f, reach));
    // For this shape the quad's width is the line's length and its height the thickness, because
    // the quad is turned to face away from the owner and the line lies across that direction. The
    // other lines have it the other way round.
    EXPECT_NEAR(line.width, 2.0f * kLineHalfLength, 1e-4f) << "its length across";
    EXPECT_NEAR(line.height, 2.0f * kLineHalfWidth, 1e-4f);
    EXPECT_NEAR(line.heading, heading, 1e-4f);

    quads = Render(true, false, true);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].color, Color::ToArgb32(kAlternate)) << "kept beyond the range";
    ExpectAt(quads[1], billboards.cursor);
    SetUsing(true);
    // The caller ignores the use state here, yet the line still takes the not allowed colour. The
    // point is also kept beyond the range, so this shows that a refused use takes precedence over
    // the alternate colour.
    quads = Render(true, true, true);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].color, Color::ToArgb32(kNotAllowed)) << "judged with the use state";
    SetUsing(false);
}

TEST_F(AbilityDecalsTest, AFollowThroughLineRunsOnFromTheTargetAwayFromTheOwnerOrAlongTheOwnersForward)
{
    SetDecal(AbilityUiDecal::RangeAndEntityFollowThroughLine);
    // An offset of (3, 4) is 5 long, which gives the exact direction (0.6, 0.8) used in the table.
    Entity* other = CreateUnitAt(OwnerPosition() + Vector3(3.0f, 0.0f, 4.0f), 1);
    struct Case
    {
        const char* what;
        bool isTargeting;
        bool hasCursor;
        Entity* underCursor;
        // Where the line starts and its direction.
        Vector3 start;
        Vector3 direction;
    };
    const Vector3 cursorOffset(-4.0f, 0.0f, 3.0f);
    // The target is the unit under the cursor, then the terrain point, then the owner itself. The
    // owner under the cursor is passed over, as there is no direction from the owner to itself.
    // Without targeting both the unit and the cursor are disregarded and the line starts at the
    // owner along its forward.
    const Case cases[] = {
        {"the unit under the cursor", true, true, other, Vector3(3.0f, 0.0f, 4.0f), Vector3(0.6f, 0.0f, 0.8f)},
        {"the terrain when the owner is under the cursor", true, true, owner, cursorOffset, Vector3(-0.8f, 0.0f, 0.6f)},
        {"the terrain under the cursor", true, true, nullptr, cursorOffset, Vector3(-0.8f, 0.0f, 0.6f)},
        {"neither", true, false, nullptr, Vector3(), Vector3(0.0f, 0.0f, 1.0f)},
        {"not targeting", false, true, other, Vector3(), Vector3(0.0f, 0.0f, 1.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        billboards.hasCursor = c.hasCursor;
        billboards.cursor = OwnerPosition() + cursorOffset;
        billboards.underCursor = c.underCursor;
        const std::vector<DrawnQuad> quads = Render(c.isTargeting);
        ASSERT_EQ(quads.size(), 2u);
        ExpectOwnerCircle(quads[0], kRange, kNormal);
        const DrawnQuad& line = quads[1];
        EXPECT_EQ(line.kind, Kind::AbilityLine);
        EXPECT_EQ(line.color, Color::ToArgb32(kNormal));
        // The quad's centre is half the line's length past its start. For the unit at (3, 4) that
        // is (3 + 0.6 * 2, 4 + 0.8 * 2) = (4.2, 5.6) from the owner.
        ExpectAt(line, OwnerPosition() + c.start + c.direction * (kFollowThroughLength * 0.5f));
        EXPECT_NEAR(line.width, 2.0f * kLineHalfWidth, 1e-4f);
        EXPECT_NEAR(line.height, kFollowThroughLength, 1e-4f);
        EXPECT_NEAR(line.heading, ATan2(c.direction.x, c.direction.z), 1e-4f);
    }
    SetUsing(true);
    // One call has to judge the use twice: the circle with the caller's choice to ignore the use
    // state, the line with the use state counted.
    const std::vector<DrawnQuad> quads = Render(false, true);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Color::ToArgb32(kNormal)) << "the range circle with the caller's use state";
    EXPECT_EQ(quads[1].color, Color::ToArgb32(kNotAllowed)) << "the line with the use state";
    SetUsing(false);
}

TEST_F(AbilityDecalsTest, AnArcAroundTheOwnerFacesTheCursorOrTheOwnersForward)
{
    SetDecal(AbilityUiDecal::TargetedArc);
    // The cursor is far beyond every measure, which shows that the arc takes only a direction from
    // it: the arc stays centred on the owner, keeps its size and keeps the normal colour.
    AimAt(20.0f, -1.0f, 0.0f);
    std::vector<DrawnQuad> quads = Render(true);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].kind, Kind::AbilityArc90);
    EXPECT_EQ(quads[0].color, Color::ToArgb32(kNormal));
    ExpectAt(quads[0], OwnerPosition());
    EXPECT_NEAR(quads[0].width, 2.0f * (ownerRadius + kRadius), 1e-4f);
    // Towards -x the heading is ATan2(-1, 0), a quarter turn to the negative side.
    EXPECT_NEAR(quads[0].heading, ATan2(-1.0f, 0.0f), 1e-4f);

    billboards.hasCursor = false;
    quads = Render(true);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].heading, 0.0f, 1e-4f) << "the owner's forward";

    BlastDef().valueTables[static_cast<int32_t>(WorldActionValueType::AngleOfEffect0)] = WorldActionValueTable();
    // There is no arc marker for 100 degrees. The 90 degree one is drawn in its place and a line
    // is printed that names the angle.
    BlastDef().valueTables[static_cast<int32_t>(WorldActionValueType::AngleOfEffect0)].InitFixed(100.0f);
    OutputCapture capture;
    SetUsing(true);
    // The arc is drawn without targeting as well, and the not allowed colour appears although the
    // caller ignores the use state.
    quads = Render(false, true);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].kind, Kind::AbilityArc90);
    EXPECT_EQ(quads[0].color, Color::ToArgb32(kNotAllowed)) << "judged with the use state";
    // The capture was opened after the earlier renders, so this expects exactly one line, from the
    // single call above.
    EXPECT_EQ(capture.PrintedLines(), std::vector<std::string>{"No ability arc billboard for 100 degrees."});
    SetUsing(false);
}

TEST_F(AbilityDecalsTest, TargetedLinesRunFromTheOwnerTowardsTheCursorInTheirKindAndColour)
{
    struct Case
    {
        const char* what;
        AbilityUiDecal shape;
        WorldActionTargetingType targeting;
        bool isTargeting;
        bool hasCursor;
        float distance;
        Kind kind;
        Color color;
        float length;
        // Towards the cursor, else along the owner's forward.
        bool facesCursor;
    };
    const WorldActionTargetingType point = WorldActionTargetingType::PointTarget;
    // The alternate colour marks a point use whose cursor is nearer than the line's full length:
    // at 3 the fixed line still runs 5.5, past the cursor. A direction use has no such point and
    // stays normal, as does a line without a cursor or without targeting. The variable line ends
    // at the nearer of cursor and range, so 3 gives 3 and 9 gives 5.5.
    const Case cases[] = {
        {"cursor within the range", AbilityUiDecal::FixedLengthTargetedLine, point, true, true, 3.0f, Kind::AbilityLine,
         kAlternate, kRange, true},
        {"cursor beyond the range", AbilityUiDecal::FixedLengthTargetedLine, point, true, true, 9.0f, Kind::AbilityLine,
         kNormal, kRange, true},
        {"a direction use", AbilityUiDecal::FixedLengthTargetedLine, WorldActionTargetingType::DirectionTarget, true,
         true, 3.0f, Kind::AbilityLine, kNormal, kRange, true},
        {"no cursor point", AbilityUiDecal::FixedLengthTargetedLine, point, true, false, 3.0f, Kind::AbilityLine,
         kNormal, kRange, false},
        {"not targeting", AbilityUiDecal::FixedLengthTargetedLine, point, false, true, 3.0f, Kind::AbilityLine, kNormal,
         kRange, false},
        {"two curved lines", AbilityUiDecal::TwoCurvedTargetedLines, point, true, true, 9.0f,
         Kind::AbilityTwoCurvedLines, kNormal, kRange, true},
        {"Y shaped", AbilityUiDecal::YShapedTargetedLine, point, true, true, 9.0f, Kind::AbilityYShapedTargetedLine,
         kNormal, kRange, true},
        {"variable, short", AbilityUiDecal::VariableLengthTargetedLine, point, true, true, 3.0f, Kind::AbilityLine,
         kAlternate, 3.0f, true},
        {"variable, long", AbilityUiDecal::VariableLengthTargetedLine, point, true, true, 9.0f, Kind::AbilityLine,
         kNormal, kRange, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetDecal(c.shape);
        atomic->targetingType = c.targeting;
        AimAt(c.distance, 3.0f, 4.0f);
        // This has to follow AimAt, which always switches the cursor on.
        billboards.hasCursor = c.hasCursor;
        const std::vector<DrawnQuad> quads = Render(c.isTargeting);
        ASSERT_EQ(quads.size(), 1u);
        const DrawnQuad& line = quads[0];
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.color, Color::ToArgb32(c.color));
        const Vector3 direction = c.facesCursor ? Vector3(0.6f, 0.0f, 0.8f) : Vector3(0.0f, 0.0f, 1.0f);
        // These lines start at the owner's centre, not at its edge, so the owner's radius is not
        // added. A line of 5.5 along (0.6, 0.8) has its centre at 2.75, which is (1.65, 2.2) from
        // the owner.
        ExpectAt(line, OwnerPosition() + direction * (c.length * 0.5f));
        EXPECT_NEAR(line.height, c.length, 1e-4f);
        EXPECT_NEAR(line.width, 2.0f * kLineHalfWidth, 1e-4f);
        EXPECT_NEAR(line.heading, ATan2(direction.x, direction.z), 1e-4f);
    }

    SetDecal(AbilityUiDecal::VariableLengthTargetedLine);
    billboards.hasCursor = false;
    EXPECT_TRUE(Render(true).empty()) << "a variable line needs a cursor point";
    EXPECT_TRUE(Render(false).empty()) << "and targeting";
    SetDecal(AbilityUiDecal::YShapedTargetedLine);
    SetUsing(true);
    // At 9 the cursor is beyond the line's end, where the colour would be normal if the running
    // use did not count.
    AimAt(9.0f);
    const std::vector<DrawnQuad> quads = Render(true, true);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].color, Color::ToArgb32(kNotAllowed)) << "judged with the use state";
    SetUsing(false);
}

TEST_F(AbilityDecalsTest, LinesOfNoLengthOrWidthDrawNothingButTheRangeCircle)
{
    struct Case
    {
        AbilityUiDecal shape;
        WorldActionValueType zeroed;
        size_t rangeCircles;
    };
    // The last column is what remains once the line is dropped: the three targeted lines have no
    // range circle, so nothing is drawn, while the RangeAnd shapes still draw theirs.
    const Case cases[] = {
        {AbilityUiDecal::FixedLengthTargetedLine, WorldActionValueType::LineHalfWidth, 0},
        {AbilityUiDecal::TwoCurvedTargetedLines, WorldActionValueType::Range0, 0},
        {AbilityUiDecal::VariableLengthTargetedLine, WorldActionValueType::LineHalfWidth, 0},
        {AbilityUiDecal::RangeAndEntityFollowThroughLine, WorldActionValueType::Range1, 1},
        {AbilityUiDecal::RangeAndEntityFollowThroughLine, WorldActionValueType::LineHalfWidth, 1},
        {AbilityUiDecal::RangeAndPerpendicularLine, WorldActionValueType::LineHalfLength, 1},
        {AbilityUiDecal::RangeAndPerpendicularLine, WorldActionValueType::LineHalfWidth, 1},
    };
    for (const Case& c : cases)
    {
        // A negative size has to be treated like 0 and not produce a mirrored quad.
        for (float size : {0.0f, -1.0f})
        {
            SCOPED_TRACE(::testing::Message() << ToString(c.shape) << " " << ToString(c.zeroed) << " " << size);
            AbilityUiDecalDef decal = Decal(c.shape);
            // The range is replaced through the record with a fixed 0 or -1 instead of through its
            // table. Range0 is not among the tables the destructor resets, so writing to it would
            // carry over into later tests.
            if (c.zeroed == WorldActionValueType::Range0)
                decal.rangeValue =
                    size == 0.0f ? WorldActionValueType::FixedZero : WorldActionValueType::FixedNegativeOne;
            else
                BlastDef().valueTables[static_cast<int32_t>(c.zeroed)] = WorldActionValueTable();
            if (c.zeroed != WorldActionValueType::Range0)
                BlastDef().valueTables[static_cast<int32_t>(c.zeroed)].InitFixed(size);
            // The record is a copy and takes effect only once it is stored in the definition, so
            // its rangeValue has to be settled before this.
            BlastDef().activeActionUiDecal = decal;
            AimAt(3.0f);
            const std::vector<DrawnQuad> quads = Render(true);
            ASSERT_EQ(quads.size(), c.rangeCircles);
            if (c.rangeCircles == 1)
            {
                EXPECT_EQ(quads[0].kind, Kind::AbilityRange);
            }
        }
    }
}

TEST_F(AbilityDecalsTest, WithoutACursorPointTheTargetShapesDrawOnlyTheRangeCircle)
{
    billboards.hasCursor = false;
    for (AbilityUiDecal shape : {AbilityUiDecal::RangeAndEntityRadius, AbilityUiDecal::RangeAndPointRadius,
                                 AbilityUiDecal::RangeAndDoublePointRadius, AbilityUiDecal::RangeAndPerpendicularLine,
                                 AbilityUiDecal::PointRadius})
    {
        SCOPED_TRACE(ToString(shape));
        SetDecal(shape);
        const std::vector<DrawnQuad> quads = Render(true);
        // PointRadius has no range circle to fall back on, so without a cursor point it draws
        // nothing at all.
        ASSERT_EQ(quads.size(), shape == AbilityUiDecal::PointRadius ? 0u : 1u);
        if (!quads.empty())
            ExpectOwnerCircle(quads[0], kRange, kNormal);
    }
}

TEST_F(AbilityDecalsTest, EachActionsRecordIsDrawnAtALevelActiveFirstAndAnUnsetOneIsSkipped)
{
    BlastDef().activeActionUiDecal = Decal(AbilityUiDecal::Range);
    BlastDef().passiveActionUiDecal = Decal(AbilityUiDecal::SelfRadius);
    // Both records are drawn in one call. The order shows in the radii: the first circle reaches
    // 5.5 beyond the owner's edge, the second 2.5.
    std::vector<DrawnQuad> quads = Render(false);
    ASSERT_EQ(quads.size(), 2u);
    ExpectOwnerCircle(quads[0], kRange, kNormal);
    ExpectOwnerCircle(quads[1], kRadius, kNormal);

    // A default record is skipped without stopping the other action's record from being drawn.
    BlastDef().activeActionUiDecal = AbilityUiDecalDef();
    quads = Render(false);
    ASSERT_EQ(quads.size(), 1u);
    ExpectOwnerCircle(quads[0], kRadius, kNormal);

    BlastDef().activeActionUiDecal = Decal(AbilityUiDecal::None);
    BlastDef().passiveActionUiDecal = AbilityUiDecalDef();
    EXPECT_TRUE(Render(false).empty());

    // Without a level there is nothing to measure.
    BlastDef().activeActionUiDecal = Decal(AbilityUiDecal::Range);
    // With this level source the ability has no level here, so even a valid record draws nothing.
    // The definition is shared, so the fixed level is put back below.
    BlastDef().levelSource = AbilityLevelSource::Internal;
    EXPECT_TRUE(Render(false).empty());
    BlastDef().levelSource = AbilityLevelSource::FixedLevel0;
}

TEST_F(AbilityDecalsTest, ClampingMovesAPointOntoTheCircleOnTheGroundKeepingItsDirectionAndHeight)
{
    struct Case
    {
        Vector3 origin;
        Vector3 point;
        float distance;
        float extra;
        Vector3 expected;
    };
    // First case: the offset (6, 8) is 10 long and the target distance is 4 + 1 = 5, so it is
    // halved to (3, 4) and gives (4, 5, 5) with the height untouched. Second case: a point only 1
    // away is pushed out to 3.5, giving x = 4.5. The function therefore moves a nearer point too,
    // and a caller that wants a limit has to compare the distance first.
    const Case cases[] = {
        {Vector3(1.0f, 0.0f, 1.0f), Vector3(7.0f, 5.0f, 9.0f), 4.0f, 1.0f, Vector3(4.0f, 5.0f, 5.0f)},
        {Vector3(1.0f, 2.0f, 1.0f), Vector3(2.0f, 0.0f, 1.0f), 3.0f, 0.5f, Vector3(4.5f, 0.0f, 1.0f)},
        // Straight above the origin there is no direction to keep.
        {Vector3(1.0f, 0.0f, 1.0f), Vector3(1.0f, 3.0f, 1.0f), 3.0f, 0.5f, Vector3(1.0f, 3.0f, 1.0f)},
    };
    for (const Case& c : cases)
    {
        const Vector3 clamped = IAbility::ClampPointToDistance(c.origin, c.point, c.distance, c.extra);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(clamped.z, c.expected.z, 1e-5f);
    }
}

TEST_F(AbilityDecalsTest, TheOwnersTeamOnScreenGetsCirclesWhereAValidNearbyUnitCounts)
{
    IAbilityDef& def = BlastDef();
    def.pointTargetRequiresValidNearbyUnit = true;
    def.validNearbyUnitRange = 2.0f;
    // With no shape of its own the ability draws only the circles of the nearby units, so every
    // quad counted below is one of those.
    SetDecal(AbilityUiDecal::None);
    Entity* ally = CreateUnitAt(OwnerPosition() + Vector3(0.0f, 0.0f, 6.0f), 0);
    Entity* offScreen = CreateUnitAt(OwnerPosition() + Vector3(0.0f, 0.0f, 25.0f), 0);
    CreateUnitAt(OwnerPosition() + Vector3(0.0f, 0.0f, 3.0f), 1);
    // The view ends 15 beyond the owner.
    const float viewEnd = OwnerPosition().z + 15.0f;
    // A sphere is in view when its nearest edge along z is not past the end of the view. At 6 the
    // ally is well inside; the unit at 25 is not, even with its circle.
    billboards.inView = [viewEnd](const Circle& sphere) { return sphere.position.z - sphere.radius <= viewEnd; };
    for (bool isUsing : {false, true})
    {
        SCOPED_TRACE(isUsing);
        SetUsing(isUsing);
        // The caller ignores the use state, yet the circles still turn to the not allowed colour
        // while a use runs.
        const std::vector<DrawnQuad> quads = Render(false, true);
        ASSERT_EQ(quads.size(), 2u) << "the owner and the ally, not the enemy or the unit off screen";
        for (size_t i = 0; i < quads.size(); ++i)
        {
            const IUnit& unit = *(i == 0 ? owner : ally)->IUnit();
            EXPECT_EQ(quads[i].kind, Kind::AbilityRange);
            EXPECT_EQ(quads[i].color, Color::ToArgb32(isUsing ? kNotAllowed : kNormal));
            ExpectAt(quads[i], unit.basis.Basis().position);
            // Each circle covers the range of 2 beyond that unit's own edge, so its size depends
            // on the unit it surrounds and not on the owner.
            EXPECT_NEAR(quads[i].width,
                        2.0f * (2.0f + unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction)), 1e-4f);
        }
    }
    SetUsing(false);
    const float farEdge = offScreen->IUnit()->renderBounds.GetBoundingSphere().center.z -
                          offScreen->IUnit()->renderBounds.GetBoundingSphere().radius;
    // The view now ends 1 short of the far unit's render sphere. The bare sphere would fail, as
    // farEdge is not <= farEdge - 1; grown by the range of 2 its edge comes to farEdge - 2, which
    // passes.
    billboards.inView = [farEdge](const Circle& sphere) { return sphere.position.z - sphere.radius <= farEdge - 1.0f; };
    EXPECT_EQ(Render(false).size(), 3u) << "grown by the range, the far unit's sphere reaches the view";
    def.pointTargetRequiresValidNearbyUnit = false;
    EXPECT_TRUE(Render(false).empty());
}

TEST_F(AbilityDecalsTest, DrawingTheDecalsAllocatesNothing)
{
    // Without a working counter every count would be 0 and the test would pass without proving
    // anything, so it stops here instead.
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    // Without textures the batch never flushes (and records) inside a call.
    CursorBillboards bare(fake);
    bare.hasCursor = true;
    bare.cursor = OwnerPosition() + Vector3(3.0f, 0.0f, 4.0f);
    // The owner serves as the unit under the cursor, which gives the entity shapes a target
    // without creating another unit. With no other unit there is also exactly one nearby circle in
    // each call.
    bare.underCursor = owner;
    BlastDef().pointTargetRequiresValidNearbyUnit = true;
    batch.StartRendering(g_shaderSystem->GetShader(ShaderId::Prim3DTriWithTexture), ShaderTechnique::Render);
    for (int32_t i = 0; i < kAbilityUiDecalCount; ++i)
    {
        const AbilityUiDecal shape = static_cast<AbilityUiDecal>(i);
        SCOPED_TRACE(ToString(shape));
        SetDecal(shape);
        // The batch stays open across all the shapes and its rectangles pile up, so each call is
        // judged by how many it added.
        const int32_t rectsBefore = batch.GetRects().Count();
        // Counting starts only after the trace and the decal record are set up, so their own
        // allocations are left out.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        blast->RenderRangeDecals(bare, true, false, false);
        EXPECT_EQ(count.Count(), 0u);
        // One added rectangle is the owner's nearby circle, so a shape has to add at least two in
        // total. Without this check a shape that returned early would pass as allocating nothing.
        // None is exempt because it has no shape to draw.
        EXPECT_TRUE(shape == AbilityUiDecal::None || batch.GetRects().Count() > rectsBefore + 1)
            << "it drew its shape beside the nearby circle";
    }
    batch.StopRendering();
}
} // namespace
