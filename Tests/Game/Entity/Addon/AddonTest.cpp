// Add-on entities on a client world with real meshes: which meshes are made and where (an empty
// slot, none on a host world, none for an unknown definition), the basis of each behaviour as the
// owner moves, a turning mesh paused and resumed at the same angle, the sequences synced to the
// owner's animations or to its PlayAddonAnimations trait, picking, the meshes a unit's add-ons hand
// a renderer by their attachment point, the owner read back from a
// world state with the meshes made again, and the flair: started on its mesh's point where the
// world has a view, reported and not started on no mesh, nothing without effect and sound.
#include "Core/Math/LineSegment3.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshAnimationId.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Game/Entity/Addon/AddonEntityDef.h"
#include "Game/Entity/Addon/AddonMeshRenderer.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAddons.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/EffectUnitWorld.h"
#include "Support/ExpectNearBasis.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/SilentWorldEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Each line, the last one included, ends in a carriage return and a line feed.
std::string AddonTestText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// One add-on mesh record, one level below "iAddonDef", with the lines of its behaviours.
std::vector<std::string> AddonTestMesh(const char* name, const char* point, bool picked,
                                       const std::vector<std::string>& behaviours)
{
    // The behaviour lines go last and must bring their own two tabs, the animation keys before the
    // basis keys, as in the other mesh records of these tests.
    std::vector<std::string> lines = {"\tmesh",
                                      std::string("\t\tmeshName \"") + name + "\"",
                                      std::string("\t\tmeshPointAttachment \"") + point + "\"",
                                      std::string("\t\tisCheckedWhenPicking ") + (picked ? "true" : "false"),
                                      "\t\tshaderType \"SSS\"",
                                      "\t\tshouldUseAlphaBlending false"};
    lines.insert(lines.end(), behaviours.begin(), behaviours.end());
    return lines;
}

// Gives a sequence at the depth of a mesh's own keys. An empty animation name makes a sequence
// that plays nothing. The child sequences of a map lie one level deeper and are written out where
// they are needed.
std::vector<std::string> AddonTestSequence(const char* label, const char* animation)
{
    return {std::string("\t\t") + label, std::string("\t\t\tanimationId \"") + animation + "\"", "\t\t\teffectCount 0"};
}

// The mesh count comes from the list, so it always fits the records. The flair names a mesh and a
// point but has neither effect nor sound, so these add-ons start none. Death hides the add-on as a
// whole, apart from any state list of a single mesh.
std::string AddonTestDef(const char* name, const std::vector<std::vector<std::string>>& meshes, int32_t flairMesh)
{
    std::vector<std::string> lines = {std::string("entityName \"") + name + "\"", "entityType \"Addon\"", "iAddonDef",
                                      std::string("\tname \"") + name + "\"",
                                      "\tmeshCount " + std::to_string(meshes.size())};
    for (const std::vector<std::string>& mesh : meshes)
        lines.insert(lines.end(), mesh.begin(), mesh.end());
    lines.insert(lines.end(), {"\tflairDef", "\t\teffectId \"\"", "\t\tsoundId \"\"", "\t\tcanPlayIfNotDetected false",
                               "\t\tmeshIndex " + std::to_string(flairMesh), "\t\tattachPoint \"Flair0\"",
                               "\tblackListedVisibleAnimatorStateCount 1", "\tstate \"Death\""});
    return AddonTestText(lines);
}

std::vector<std::string> AddonTestEntities()
{
    // The blade answers two animations of its owner: T_Attack with T_BladeSwing and T_Walk with
    // T_BladeMove. T_Idle has no entry on purpose, so that it falls back to T_BladeIdle.
    std::vector<std::string> blade = {"\t\tanimationBehavior \"SyncToUnitAnimations\""};
    for (const std::string& line : AddonTestSequence("defaultSequence", "T_BladeIdle"))
        blade.push_back(line);
    blade.push_back("\t\tanimationMap 2");
    for (const char* pair : {"T_Attack", "T_Walk"})
    {
        blade.insert(blade.end(),
                     {"\t\tmap", std::string("\t\t\tparentAnimation \"") + pair + "\"", "\t\t\tchildSequence",
                      std::string("\t\t\t\tanimationId \"") +
                          (std::string(pair) == "T_Attack" ? "T_BladeSwing" : "T_BladeMove") + "\"",
                      "\t\t\t\teffectCount 0"});
    }
    blade.push_back("\t\tbasisBehaviour \"SyncToUnit\"");

    // Plays T_BannerWave while the owner has the PlayAddonAnimations trait and T_BannerRest while
    // it has not. It stays at the owner's initial basis.
    std::vector<std::string> traits = {"\t\tanimationBehavior \"SyncToUnitTraits\""};
    for (const std::string& line : AddonTestSequence("traitEnabledSequence", "T_BannerWave"))
        traits.push_back(line);
    for (const std::string& line : AddonTestSequence("traitDisabledSequence", "T_BannerRest"))
        traits.push_back(line);
    traits.push_back("\t\tbasisBehaviour \"UseUnitInitialBasis\"");

    // Synced to the traits without sequences, it turns by elapsed time alone.
    std::vector<std::string> turning = {"\t\tanimationBehavior \"SyncToUnitTraits\""};
    for (const char* label : {"traitEnabledSequence", "traitDisabledSequence"})
        for (const std::string& line : AddonTestSequence(label, ""))
            turning.push_back(line);
    // The speed is in radians for each second: an update of 0.25 seconds turns the mesh by 0.25 *
    // 2.0 = 0.5. Stun pauses the turn but, not being on the add-on's own list, does not hide the
    // mesh.
    turning.insert(turning.end(), {"\t\tbasisBehaviour \"RotateUsingUnitInitialBasis\"", "\t\trotationSpeed 2.0",
                                   "\t\trotationAxis 0.0, 1.0, 0.0", "\t\tblackListedRotationAnimatorStateCount 1",
                                   "\t\tstate \"Stun\""});
    // The tests address the banners by index, so their order matters: 0 is the empty slot, 1 is
    // synced to the trait, 2 turns, and 3 takes its animation from the owner.
    return {
        AddonTestDef("Test_Blade", {AddonTestMesh("T_Blade", "RightHand", true, blade)}, 0),
        AddonTestDef(
            "Test_Banners",
            {AddonTestMesh("", "Addon2", false,
                           {"\t\tanimationBehavior \"UseUnitAnimations\"", "\t\tbasisBehaviour \"SyncToUnit\""}),
             AddonTestMesh("T_Banner", "Addon2", false, traits), AddonTestMesh("T_Banner", "Addon2", false, turning),
             AddonTestMesh("T_Banner", "Addon2", false,
                           {"\t\tanimationBehavior \"UseUnitAnimations\"", "\t\tbasisBehaviour \"SyncToUnit\""})},
            1)};
}

constexpr float kAddonTestFrameStep = 0.1f;
// Both points are in the figure's own space. A unit is drawn at its visual scale, so the tests
// multiply them by GetVisualScale before comparing positions.
const Vector3 kAddonTestHand(-0.3f, 0.9f, 0.0f);
const Vector3 kAddonTestBack(0.0f, 1.3f, -0.1f);

// Runs a client and a host world on definitions given as text, with mesh and animation files
// written to a test folder. The files must be there before a test makes its first unit, so the
// constructor writes them.
class AddonTest : public ClientAbilityUnitWorld
{
protected:
    AddonTest()
        : ClientAbilityUnitWorld(AddonTestEntities())
    {
        // The owner's figure carries the points RightHand and Addon2, which the blade and the
        // banners name as their attachments.
        MeshDef figure = MeshOf(Vector3(-0.5f, 0.0f, -0.5f), Vector3(0.5f, 2.0f, 0.5f));
        MeshAnimationBuilder::AddPoint(figure, "RightHand", kMeshNoBone, kAddonTestHand);
        MeshAnimationBuilder::AddPoint(figure, "Addon2", kMeshNoBone, kAddonTestBack);
        meshes.WriteMesh("Figure", figure);
        // A blade of 1 along -Y below the hand: its bounds' centre half a metre down.
        MeshDef bladeMesh = MeshOf(Vector3(-0.05f, -1.0f, -0.05f), Vector3(0.05f, 0.0f, 0.05f));
        // A point at the blade's lower end for the flair to name, though the blade's flair here
        // has nothing to play.
        MeshAnimationBuilder::AddPoint(bladeMesh, "Flair0", kMeshNoBone, Vector3(0.0f, -1.0f, 0.0f));
        meshes.WriteMesh("T_Blade", bladeMesh);
        MeshDef bannerMesh = MeshOf(Vector3(-0.3f, 0.0f, -0.02f), Vector3(0.3f, 0.8f, 0.02f));
        meshes.WriteMesh("T_Banner", bannerMesh);
        // Covers the owner's animations as well as the add-ons' own. The owner's are never played
        // on a unit by these tests, but they are looked up by name and handed to the add-ons.
        for (const char* name : {"T_Attack", "T_Walk", "T_Idle", "T_BladeIdle", "T_BladeSwing", "T_BladeMove",
                                 "T_BannerWave", "T_BannerRest"})
        {
            auto animation = MeshAnimationBuilder::Make(1, 4, kAddonTestFrameStep, true, [](int32_t frame, int32_t) {
                return MeshAnimationBuilder::BonePose(0.1f * frame);
            });
            meshes.folder.Write(std::string("MeshAnimation/") + name + ".meshAnimation",
                                MeshFileBytes::Of(*animation, RoundTrip::Form::Binary));
        }
        client.SetUnitRenderClock(&clock);
    }

    // The worlds belong to the base class and outlive this class's members. Their states are torn
    // down here, while the mesh systems and the clock still exist, because the add-ons in them
    // hold meshes. The capture takes up whatever the teardown reports.
    ~AddonTest() override
    {
        OutputCapture capture;
        for (World* each : {&client, &server})
        {
            if (each->IsStateValid())
                each->TeardownState();
        }
    }

    // Builds the smallest mesh that has a bone, a material, a triangle and bounds. The caller adds
    // the attachment points afterwards.
    static MeshDef MeshOf(const Vector3& low, const Vector3& high)
    {
        MeshDef mesh;
        MeshAnimationBuilder::AddBones(mesh, 1);
        mesh.materials.PushBack();
        // Three corners are enough to span the box: low touches its three lower faces and high its
        // three upper ones.
        for (const Vector3& corner : {low, Vector3(high.x, low.y, low.z), high})
            mesh.vertices.PushBack().p = corner;
        MeshTriangle& triangle = mesh.triangles.PushBack();
        triangle.v0 = 0;
        triangle.v1 = 1;
        triangle.v2 = 2;
        // The count and the extents are plain fields that must be kept in step with the vertices
        // by hand. The picking test rests on the extents: from (-0.05, -1, -0.05) to (0.05, 0,
        // 0.05) the centre is (0, -0.5, 0).
        mesh.vertexCount = mesh.vertices.Count();
        mesh.minBoundingExtent = low;
        mesh.maxBoundingExtent = high;
        return mesh;
    }

    static EntityDefId IdOf(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }

    // The add-on is made within a RandModifiableScope on its own world, as in simulation; the
    // scope ends with the call. The result may be null, and the tests of unknown ids count on
    // that.
    static Entity* CreateAddon(World& world, const char* name, Entity* owner)
    {
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateAddon(IdOf(name), owner);
    }

    static MeshAnimation* Animation(const char* name) { return MeshAnimationId(name).GetMeshAnimation(); }
    // Gives an empty name for a mesh that plays nothing, so such a mesh fails a comparison by name
    // and is not read through a null pointer.
    static const char* PrimaryName(const Mesh* mesh)
    {
        const MeshAnimation* animation = mesh->GetBlendState().primary.animation;
        return animation != nullptr ? animation->GetName() : "";
    }

    // The unit jumps there, and the next frame draws it there.
    void Teleport(Entity* unit, const Basis& basis)
    {
        // Three steps that belong together: the jump, then the drawing time set to the client's
        // time, then a new frame number. The basis a mesh hangs on is the one the unit is drawn
        // with, which goes by this clock.
        unit->IUnit()->basis.TeleportTo(basis);
        clock.unitTime = client.GetTimeSeconds();
        ++clock.frameCounter;
    }

    // The client world was given this object's address in the constructor, so it must live as long
    // as units are drawn.
    TestClock clock;
    ScopedMeshSystems meshes;
};
} // namespace

// Goes from the host, where the add-on exists without meshes, to the client, where it has them,
// and then follows the meshes' resources and their release.
TEST_F(AddonTest, AClientMakesOneMeshPerNamedMeshAndAHostNone)
{
    OutputCapture capture;
    Entity* hostUnit = CreateUnit(server, "Test_Plain");
    Entity* hostAddon = CreateAddon(server, "Test_Banners", hostUnit);
    ASSERT_NE(hostAddon, nullptr);
    EXPECT_EQ(hostAddon->IAddon()->Meshes().Count(), 0) << "a world without a view makes no mesh";
    EXPECT_EQ(hostAddon->IAddon()->OwnerUnit(), hostUnit);

    Entity* unit = CreateUnit(client, "Test_Plain");
    // Taken after the unit is made, so its own meshes are in the base number. The banners then add
    // 3: four slots less the empty one.
    const int32_t unitMeshes = meshes.meshes.GetCreatedMeshCount();
    Entity* addon = CreateAddon(client, "Test_Banners", unit);
    ASSERT_NE(addon, nullptr);
    const IAddon& part = *addon->IAddon();
    ASSERT_EQ(part.Meshes().Count(), 4);
    EXPECT_EQ(part.Meshes()[0], nullptr) << "an empty name is an empty slot";
    for (int32_t i = 1; i < 4; ++i)
        EXPECT_NE(part.Meshes()[i], nullptr);
    // The states run parallel to the mesh slots, empty slot included, so one index serves both
    // lists.
    EXPECT_EQ(part.MeshStates().Count(), 4);
    EXPECT_EQ(meshes.meshes.GetCreatedMeshCount(), unitMeshes + 3);
    EXPECT_EQ(addon->World(), &client);
    EXPECT_EQ(client.Entities().EntitiesOfType(EntityType::Addon).Count(), 1);
    int32_t checksum = 0;
    addon->GetChecksum(checksum);
    // An add-on's checksum is its owner's id.
    EXPECT_EQ(checksum, unit->GetId());
    // The other meshes attach whatever the empty slot holds.
    ExpectVectorNear(part.GetMeshBasis(1).position, kAddonTestBack * unit->IUnit()->render.GetVisualScale(), 1e-5f);

    // A minion's add-on is of quality group 1, a hero's of group 4.
    Entity* hero = CreateUnit(client, "Hero_Marrowind");
    ASSERT_NE(hero, nullptr);
    Entity* heroAddon = CreateAddon(client, "Test_Blade", hero);
    ASSERT_NE(heroAddon, nullptr);
    // The order of the loop below matters. The hero's blade asks for T_Blade first and fixes its
    // quality group at 4, and the minion's blade then shares that resource. Asked the other way
    // round, the group would be 1.
    Entity* minionBlade = CreateAddon(client, "Test_Blade", unit);
    // The resources are asked for as the meshes are first drawn.
    for (const Mesh* each : {heroAddon->IAddon()->Meshes()[0], minionBlade->IAddon()->Meshes()[0], part.Meshes()[1]})
        ASSERT_NE(each->GetMeshResource(), nullptr);
    // Each resource is made once, for the first mesh of it: the banners' for a minion, the blade's
    // for a hero.
    std::vector<std::string> qualities;
    // The name filter drops the resources that are not the add-ons', such as the figure's. The
    // rest is sorted, so the comparison does not hang on the order of the live list.
    for (const RecordingMeshResource* resource : meshes.resources.liveResources)
    {
        const std::string name = resource->GetName();
        if (name.find("T_") != std::string::npos)
            qualities.push_back(name + " " + std::to_string(static_cast<int32_t>(resource->textureQualityGroup)));
    }
    std::sort(qualities.begin(), qualities.end());
    EXPECT_EQ(qualities, (std::vector<std::string>{"T_Banner 1", "T_Blade 4"}));

    // Each add-on lets go of its owner before it is released. The five meshes of the three add-ons
    // go with them: 3 banners, the hero's blade and the minion's.
    for (Entity* each : {addon, heroAddon, minionBlade})
    {
        each->IAddon()->ClearOwnerUnit();
        client.Entities().ReleaseEntity(each);
    }
    // The hero keeps its own mesh and the blade its skin dresses it with.
    EXPECT_EQ(meshes.meshes.GetCreatedMeshCount(), unitMeshes + 2) << "the released add-ons let their meshes go";
    // The streamed message is evaluated just when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// Three ways to fail, each stopped by a different check: an id with no definition, a definition of
// another kind, and a missing owner.
TEST_F(AddonTest, AnUnknownIdOrNoOwnerMakesNothing)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    // Opened after the unit is made, so the list below holds the asserts of the three calls alone,
    // in the order of the calls.
    OutputCapture capture;
    EXPECT_EQ(CreateAddon(client, "Test_NoSuchAddon", unit), nullptr);
    EXPECT_EQ(CreateAddon(client, "Test_Plain", unit), nullptr) << "a unit definition is no add-on";
    EXPECT_EQ(CreateAddon(client, "Test_Blade", nullptr), nullptr);
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{"addonDefId.IsValid()", "addon != NULL && addon->IAddon() != NULL",
                                        "ownerUnit != NULL"}));
    // The refused calls must not leave a half-made add-on behind in the world.
    EXPECT_EQ(client.Entities().EntitiesOfType(EntityType::Addon).Count(), 0);
}

// The unit is moved twice. A mesh on the synced basis must follow both times, and those on the
// initial basis must not move at all.
TEST_F(AddonTest, EachBasisBehaviourFollowsTheUnitItShould)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    Entity* blade = CreateAddon(client, "Test_Blade", unit);
    Entity* banners = CreateAddon(client, "Test_Banners", unit);
    const float scale = unit->IUnit()->render.GetVisualScale();
    // A turn as well as a shift, so that an attachment point which was merely moved along, and not
    // rotated with the unit, would miss its place.
    Matrix33 turned;
    turned.SetRotationY(0.5f);
    const Basis moved(turned, Vector3(10.0f, 0.0f, 5.0f));
    Teleport(unit, moved);

    // Synced: on the hand where the unit is drawn now.
    const Basis hand = blade->IAddon()->GetMeshBasis(0);
    ExpectVectorNear(hand.position, moved.TransformPoint(kAddonTestHand * scale), 1e-4f);
    // The initial basis (where the unit was made) holds the banner however the unit moves.
    const Basis initial = unit->IUnit()->basis.InitialBasis();
    ExpectVectorNear(banners->IAddon()->GetMeshBasis(1).position, initial.TransformPoint(kAddonTestBack * scale),
                     1e-4f);
    // The turning banner turns about its own origin at the point.
    banners->IAddon()->Update(0.25f, 1.0f, AddonBlendValues());
    // The update before gave 0.25 seconds at speed 2.0, hence the 0.5 radians expected below. The
    // position must not change with the angle.
    const Basis turning = banners->IAddon()->GetMeshBasis(2);
    ExpectVectorNear(turning.position, initial.TransformPoint(kAddonTestBack * scale), 1e-4f);
    Matrix33 expected;
    expected.SetAxisAngle(Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    // Compares a row that the turn changes. Row 1 of a turn about the Y axis is the axis itself at
    // any angle and would prove nothing.
    ExpectVectorNear(turning.rotation.GetRow(2), initial.RotateMatrix(expected).GetRow(2), 1e-5f);
    // This time without rotation, so the hand's offset is simply added to the new position.
    Teleport(unit, Basis(Matrix33(), Vector3(-4.0f, 0.0f, 0.0f)));
    ExpectVectorNear(blade->IAddon()->GetMeshBasis(0).position, Vector3(-4.0f, 0.0f, 0.0f) + kAddonTestHand * scale,
                     1e-4f);
    ExpectVectorNear(banners->IAddon()->GetMeshBasis(1).position, initial.TransformPoint(kAddonTestBack * scale),
                     1e-4f);
}

TEST_F(AddonTest, ATurningMeshPausesInItsBlackListedStatesAndGoesOnFromTheSameAngle)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    IAddon& banners = *CreateAddon(client, "Test_Banners", unit)->IAddon();
    // The second argument is the owner's animation rate. If it counted for the turn, rotationTime
    // would be 0.75 and not 0.25.
    banners.Update(0.25f, 3.0f, AddonBlendValues());
    EXPECT_FLOAT_EQ(banners.MeshStates()[2].rotationTime, 0.25f) << "the owner's rate is not the turn's";
    const Matrix33 before = banners.MeshStates()[2].rotation;

    // The test tells the add-on of the state directly; the unit itself is not stunned.
    banners.OnUnitAnimatorStateChanged(UnitAnimatorState::Stun);
    EXPECT_FALSE(banners.MeshStates()[2].shouldBeRotating);
    EXPECT_TRUE(banners.IsVisible());
    // A whole second passes while the turn is paused. The tolerance of zero below demands the very
    // same matrix, not one that is merely close.
    banners.Update(1.0f, 1.0f, AddonBlendValues());
    ExpectVectorNear(banners.MeshStates()[2].rotation.GetRow(0), before.GetRow(0), 0.0f);

    banners.OnUnitAnimatorStateChanged(UnitAnimatorState::Idle);
    banners.Update(0.25f, 1.0f, AddonBlendValues());
    // The time turned is 0.25 + 0.25 = 0.5 seconds, which makes 1 radian at speed 2.0. Had the
    // paused second counted, it would be 3 radians.
    Matrix33 expected;
    expected.SetAxisAngle(Vector3(0.0f, 1.0f, 0.0f), 0.5f * 2.0f);
    ExpectVectorNear(banners.MeshStates()[2].rotation.GetRow(0), expected.GetRow(0), 1e-5f);
    EXPECT_FALSE(banners.MeshStates()[1].shouldBeRotating) << "only the turning mesh turns";

    // The add-on's own black list hides the whole of it.
    banners.OnUnitAnimatorStateChanged(UnitAnimatorState::Death);
    EXPECT_FALSE(banners.IsVisible());
    banners.OnUnitAnimatorStateChanged(UnitAnimatorState::Idle);
    EXPECT_TRUE(banners.IsVisible());
}

// Tries the three steps of the choice in turn: the map entry for the owner's new animation, the
// default when there is none, and an empty mesh when the default has no animation either.
TEST_F(AddonTest, ASyncedMeshPlaysItsMapEntryElseItsDefaultElseNothing)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    IAddon& blade = *CreateAddon(client, "Test_Blade", unit)->IAddon();
    const Mesh* mesh = blade.Meshes()[0];
    AddonBlendValues blend;
    // There is no earlier animation of the owner to blend from, so nothing may be left in the
    // secondary place.
    blade.OnUnitAnimationsChanged(nullptr, Animation("T_Attack"), blend);
    EXPECT_STREQ(PrimaryName(mesh), "T_BladeSwing");
    EXPECT_EQ(mesh->GetBlendState().secondary.animation, nullptr);

    blade.OnUnitAnimationsChanged(Animation("T_Attack"), Animation("T_Walk"), blend);
    EXPECT_STREQ(PrimaryName(mesh), "T_BladeMove");
    EXPECT_EQ(mesh->GetBlendState().secondary.animation, Animation("T_BladeSwing")) << "the swing blends out";
    // The state keeps the address of the sequence inside the definition, not a copy. Entry 0 is
    // the one for T_Attack. The definition's map must therefore stay in place while an add-on uses
    // it.
    EXPECT_EQ(blade.MeshStates()[0].previousSequence, &blade.Def()->meshes[0].animationMap[0].childSequence);

    // Time runs by the owner's rate for a synced mesh.
    const float start = mesh->GetBlendState().primary.time;
    // With a blend still running, 0.05 seconds at the owner's rate of 2.0 move the animation on by
    // 0.1.
    blend.blendTime = 0.1f;
    blade.Update(0.05f, 2.0f, blend);
    EXPECT_FLOAT_EQ(mesh->GetBlendState().primary.time, start + 0.1f);

    blade.OnUnitAnimationsChanged(Animation("T_Walk"), Animation("T_Idle"), blend);
    EXPECT_STREQ(PrimaryName(mesh), "T_BladeIdle") << "no entry: the default";

    // The definition is shared by whoever looks up this id, and the add-on reads it through its
    // own pointer. Changing it here therefore takes effect on the blade that already exists.
    AddonEntityDef& def = *static_cast<AddonEntityDef*>(IdOf("Test_Blade").EntityDef());
    // Kept as a copy, because the next line empties the name in place.
    const UnitAddonAnimationSequence keptDefault = def.iAddonDef.meshes[0].defaultSequence;
    def.iAddonDef.meshes[0].defaultSequence.animationId.SetName("");
    blade.OnUnitAnimationsChanged(Animation("T_Idle"), Animation("T_Idle"), blend);
    EXPECT_EQ(mesh->GetBlendState().primary.animation, nullptr) << "no entry and no default: nothing";
    EXPECT_EQ(mesh->GetBlendState().secondary.animation, nullptr);
    EXPECT_EQ(blade.MeshStates()[0].currentSequence, nullptr);
    // Nothing since the change can end the test early, as the checks between are EXPECTs, so the
    // definition is always put back.
    def.iAddonDef.meshes[0].defaultSequence = keptDefault;
}

// The three ways a mesh gets its animation are kept apart here: each call must move the mesh it is
// for and leave the other one as it was.
TEST_F(AddonTest, TheTraitSwitchesTheSequenceOfAMeshSyncedToTraits)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    IAddon& banners = *CreateAddon(client, "Test_Banners", unit)->IAddon();
    const Mesh* mesh = banners.Meshes()[1];
    EXPECT_STREQ(PrimaryName(mesh), "T_BannerRest") << "set with the owner";
    // The trait is added straight to the unit, and the add-on is told by a separate call. On that
    // call it looks at the trait again and picks the sequence.
    unit->IUnit()->traits.AddDynamicTrait(UnitTrait::PlayAddonAnimations);
    banners.OnPlayAddonAnimationsTraitsChanged();
    EXPECT_STREQ(PrimaryName(mesh), "T_BannerWave");
    // The owner's animations move a trait-synced mesh no more than one that uses the owner's.
    banners.OnUnitAnimationsChanged(nullptr, Animation("T_Attack"), AddonBlendValues());
    EXPECT_STREQ(PrimaryName(mesh), "T_BannerWave");
    // Mesh 3 has no sequence of its own, and a change of the owner's animation does not give it
    // one. It waits for the owner's requests.
    EXPECT_EQ(banners.Meshes()[3]->GetBlendState().primary.animation, nullptr);
    // The trait-synced mesh runs by elapsed time alone.
    const float start = mesh->GetBlendState().primary.time;
    // The rate of 4.0 must not count: the time moves by 0.05 and not by 0.2.
    banners.Update(0.05f, 4.0f, AddonBlendValues());
    EXPECT_FLOAT_EQ(mesh->GetBlendState().primary.time, start + 0.05f);
    unit->IUnit()->traits.RemoveDynamicTrait(UnitTrait::PlayAddonAnimations);
    banners.OnPlayAddonAnimationsTraitsChanged();
    EXPECT_STREQ(PrimaryName(mesh), "T_BannerRest");

    // A mesh that shares the owner's skeleton takes the owner's requests as they are.
    const MeshAnimationState request(Animation("T_Walk"), nullptr, 0.2f, true);
    // The request starts at time 0.2. Mesh 3 takes it over, while the trait-synced mesh keeps its
    // own sequence.
    banners.OnUnitAnimationRequests(request, MeshAnimationState(), true, false);
    EXPECT_STREQ(PrimaryName(banners.Meshes()[3]), "T_Walk");
    EXPECT_STREQ(PrimaryName(mesh), "T_BannerRest");
    // A mesh that takes the owner's requests moves on in this call: 0.2 + 0.1 = 0.3.
    banners.AdvanceWithUnit(0.1f, AddonBlendValues());
    EXPECT_FLOAT_EQ(banners.Meshes()[3]->GetBlendState().primary.time, 0.3f);
    // Update must leave mesh 3 alone. If both calls advanced it, it would run at double speed and
    // stand at 0.4 here.
    banners.Update(0.1f, 1.0f, AddonBlendValues());
    EXPECT_FLOAT_EQ(banners.Meshes()[3]->GetBlendState().primary.time, 0.3f) << "nor does the add-on advance it";
}

TEST_F(AddonTest, OnlyTheMeshesCheckedWhenPickingArePicked)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    // Puts the unit at the origin without rotation, so the expected positions need the scale
    // alone.
    Teleport(unit, Basis());
    IAddon& blade = *CreateAddon(client, "Test_Blade", unit)->IAddon();
    IAddon& banners = *CreateAddon(client, "Test_Banners", unit)->IAddon();
    const float scale = unit->IUnit()->render.GetVisualScale();
    // The sphere is centred on the middle of the mesh's bounds, half a unit below the hand, and
    // not on the attachment point.
    const Circle sphere = blade.GetMeshBoundingSphere(0);
    ExpectVectorNear(sphere.position, (kAddonTestHand + Vector3(0.0f, -0.5f, 0.0f)) * scale, 1e-4f);
    // A lower bound, not the exact radius: half the blade's height alone is 0.5 before scaling.
    EXPECT_GT(sphere.radius, 0.4f * scale);

    // Starts 5 in front of the sphere's centre, which lies at z = 0, and runs straight through it.
    const LineSegment3 throughBlade(Vector3(sphere.position.x, sphere.position.y, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    float distance = 0.0f;
    EXPECT_TRUE(blade.PickMeshes(throughBlade, distance));
    // The distance is to the surface of the bounding sphere, not to a triangle of the mesh: 5 to
    // the centre less the radius.
    EXPECT_NEAR(distance, 5.0f - sphere.radius, 1e-3f);
    const LineSegment3 wide(Vector3(5.0f, sphere.position.y, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(blade.PickMeshes(wide, distance));
    // The line goes through the banner's own sphere, so the miss can come from
    // isCheckedWhenPicking being false and not from the aim.
    const Vector3 back = banners.GetMeshBoundingSphere(1).position;
    EXPECT_FALSE(banners.PickMeshes(LineSegment3(Vector3(back.x, back.y, -5.0f), Vector3(0.0f, 0.0f, 1.0f)), distance))
        << "the banners are not checked when picking";
}

namespace
{
// The meshes handed to it, as "<add-on definition> <mesh index>".
class RecordingAddonMeshRenderer : public AddonMeshRenderer
{
public:
    // Records the call in place of drawing. The order of the entries is the order of the calls,
    // which the test compares as well.
    void RenderAddonMesh(Entity& addon, int32_t meshIndex) override
    {
        drawn.push_back(std::string(addon.Def()->entityDefId.GetName()) + " " + std::to_string(meshIndex));
    }
    std::vector<std::string> drawn;
};
} // namespace

TEST_F(AddonTest, AUnitHandsARendererTheMadeMeshesAtThePointOfItsShownAddOnsInListOrder)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    // The add-ons of a unit come from its current skin's definition, so the list is extended there
    // for the time of CreateAddons and put back straight after. The add-ons already made do not
    // depend on the list any more.
    ISkinDef& skin = *unit->IUnit()->skins.GetCurrentSkinDef();
    const UnitAddonsDef kept = skin.addons;
    // The same name stands in the list twice and must give two add-ons of its own, with the blade
    // between them.
    for (const char* name : {"Test_Banners", "Test_Blade", "Test_Banners"})
        skin.addons.addons.ids.PushBack().SetName(name);
    {
        World::RandModifiableScope simulating(client);
        unit->IUnit()->addons.CreateAddons();
    }
    skin.addons = kept;
    UnitAddons& addons = unit->IUnit()->addons;
    ASSERT_EQ(addons.Addons().Count(), 3);
    // For Addon2 both banners give their meshes 1, 2 and 3 in turn, and the blade between them is
    // passed over, as it hangs on the hand. A point that no mesh uses draws nothing and is no
    // error.
    struct Case
    {
        MeshPointId attachment;
        std::vector<std::string> drawn;
    };
    // The banners' first mesh has no name, so nothing is made for it.
    const Case cases[] = {
        {MeshPointId::Addon2,
         {"Test_Banners 1", "Test_Banners 2", "Test_Banners 3", "Test_Banners 1", "Test_Banners 2", "Test_Banners 3"}},
        {MeshPointId::RightHand, {"Test_Blade 0"}},
        {MeshPointId::Addon3, {}},
    };
    for (const Case& c : cases)
    {
        RecordingAddonMeshRenderer renderer;
        addons.RenderMeshes(renderer, c.attachment);
        EXPECT_EQ(renderer.drawn, c.drawn) << ToString(c.attachment);
    }
    // Their flairs have neither effect nor sound: a client tick has no hook of theirs to refresh.
    {
        OutputCapture capture;
        addons.Update();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
    // The first banners hide in a black-listed animator state of their owner: the others still draw.
    addons.Addons().First()->IAddon()->OnUnitAnimatorStateChanged(UnitAnimatorState::Death);
    RecordingAddonMeshRenderer renderer;
    // Of the six meshes the second banners' three are left. The state was given to the first
    // add-on alone, so the other one of the same definition still shows.
    addons.RenderMeshes(renderer, MeshPointId::Addon2);
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"Test_Banners 1", "Test_Banners 2", "Test_Banners 3"}));
}

// The owner is what the state carries for an add-on; the meshes are not part of it. The client has
// to make them anew from the definition once the state is read.
TEST_F(AddonTest, TheOwnerIsWorldStateAndARestoredAddonMakesItsMeshesAgain)
{
    Entity* unit = CreateUnit(server, "Test_Plain");
    Entity* addon = CreateAddon(server, "Test_Banners", unit);
    // Both worlds make the same add-on for the same unit and sum alike.
    Entity* clientUnit = CreateUnit(client, "Test_Plain");
    CreateAddon(client, "Test_Banners", clientUnit);
    // The ids must agree before the sums are compared, since the sums are built from ids.
    ASSERT_EQ(clientUnit->GetId(), unit->GetId());
    EXPECT_EQ(client.Entities().GetKindChecksum(EntityType::Addon),
              server.Entities().GetKindChecksum(EntityType::Addon));
    // The sum for the kind is the add-on's own id plus its checksum, which is the owner's id. A
    // wrong owner would thus show as a difference between the worlds.
    EXPECT_EQ(server.Entities().GetKindChecksum(EntityType::Addon),
              static_cast<uint32_t>(addon->GetId() + unit->GetId()));

    ASSERT_TRUE(CopyStateToClient());
    EXPECT_TRUE(readResult.IsClean()) << (readResult.errors.empty() ? "" : readResult.errors[0]);
    // Looked up by id after the copy; the pointers to the client's entities from before it are not
    // used again.
    Entity* read = client.Entities().FindEntity(addon->GetId(), EntityType::Addon);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->IAddon()->OwnerUnit(), nullptr);
    EXPECT_EQ(read->IAddon()->OwnerUnit()->GetId(), unit->GetId());
    // The owner must be the client's unit of that id and not a pointer into the host's world.
    EXPECT_EQ(read->IAddon()->OwnerUnit()->World(), &client);
    ASSERT_EQ(read->IAddon()->Meshes().Count(), 4);
    EXPECT_NE(read->IAddon()->Meshes()[1], nullptr) << "the client makes the meshes the host never had";
    // The restored mesh is already playing the sequence that fits the owner's traits, without a
    // call from the test.
    EXPECT_STREQ(PrimaryName(read->IAddon()->Meshes()[1]), "T_BannerRest");
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
}

namespace
{
// An add-on of one mesh (or an empty slot) whose flair runs "Test_Glow" on the mesh's point.
std::string AddonFlairDef(const char* name, const char* meshName, int32_t meshIndex, const char* point,
                          const char* effect = "Test_Glow")
{
    // One mesh record is written in any case. An empty meshName leaves its slot empty, a meshIndex
    // other than 0 points past it, and an empty effect leaves the flair with nothing to play.
    const std::vector<std::string> lines = {std::string("entityName \"") + name + "\"",
                                            "entityType \"Addon\"",
                                            "iAddonDef",
                                            std::string("\tname \"") + name + "\"",
                                            "\tmeshCount 1",
                                            "\tmesh",
                                            std::string("\t\tmeshName \"") + meshName + "\"",
                                            "\t\tmeshPointAttachment \"Target0\"",
                                            "\t\tisCheckedWhenPicking false",
                                            "\t\tshaderType \"Additive\"",
                                            "\t\tanimationBehavior \"UseUnitAnimations\"",
                                            "\t\tbasisBehaviour \"SyncToUnit\"",
                                            "\tflairDef",
                                            std::string("\t\teffectId \"") + effect + "\"",
                                            "\t\tsoundId \"\"",
                                            "\t\tcanPlayIfNotDetected false",
                                            "\t\tmeshIndex " + std::to_string(meshIndex),
                                            std::string("\t\tattachPoint \"") + point + "\"",
                                            "\tblackListedVisibleAnimatorStateCount 0"};
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The flair's point in the blade mesh's own space, before the owner's scale.
const Vector3 kAddonFlairTip(0.0f, -1.0f, 0.0f);

// Gives a client world with units that are presented and effects that can start. The world has no
// view of its own at first; a test hands it one when it wants flairs to run.
class AddonFlairTest : public EffectUnitWorld
{
protected:
    // One proper flair and four that fall short in different ways: a point the blade does not
    // have, an index beyond the single mesh, an index of an empty slot, and no effect at all. The
    // last also has a bad index, 7, to show that an idle flair's index is not reported.
    AddonFlairTest()
        : EffectUnitWorld({AddonFlairDef("Test_GlowBlade", "T_GlowBlade", 0, "Flair0"),
                           AddonFlairDef("Test_PointlessFlair", "T_GlowBlade", 0, "Flair3"),
                           AddonFlairDef("Test_FarFlair", "T_GlowBlade", 3, "Flair0"),
                           AddonFlairDef("Test_SlotFlair", "", 0, "Flair0"),
                           AddonFlairDef("Test_NoFlair", "T_GlowBlade", 7, "Flair0", "")})
    {
        // The flair needs the point and not the shape, so the mesh has no vertices or triangles.
        MeshDef blade;
        blade.materials.PushBack();
        MeshAnimationBuilder::AddPoint(blade, "Flair0", kMeshNoBone, kAddonFlairTip);
        meshes.WriteMesh("T_GlowBlade", blade);
    }

    ~AddonFlairTest() override
    {
        // The add-ons let their effects go before the effect system does.
        if (client.IsStateValid())
            client.TeardownState();
        // The view is a member here and is gone before the base class takes down the world, so the
        // world must not keep a pointer to it.
        client.SetWorldEffects(nullptr);
    }

    Entity* CreateAddon(const char* name, Entity* owner)
    {
        EntityDefId id;
        id.SetName(name);
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateAddon(id, owner);
    }

    // The view's effects as the add-on sees them: only that they are there.
    SilentWorldEffects view;
};
} // namespace

TEST_F(AddonFlairTest, TheFlairStartsOnItsMeshPointOnlyWhereTheWorldHasAView)
{
    Entity* unit = CreatePresentedUnit("Test_Plain");
    // The unit is made visible first, because the flairs are defined with canPlayIfNotDetected
    // false.
    See(unit, true);
    Entity* unseen = CreateAddon("Test_GlowBlade", unit);
    // A hook without an owner entity is one that was not started; the tests use this as the sign
    // throughout.
    EXPECT_EQ(unseen->IAddon()->FlairHook().GetOwnerEntity(), nullptr) << "no view, no flair";

    // From here on an add-on finds the view while it is being made and starts its flair at once.
    client.SetWorldEffects(&view);
    Entity* addon = CreateAddon("Test_GlowBlade", unit);
    EntityEffectHook& hook = addon->IAddon()->FlairHook();
    EXPECT_EQ(hook.GetOwnerEntity(), addon);
    ASSERT_NE(hook.GetEffect(), nullptr);
    const float scale = unit->IUnit()->render.GetVisualScale();
    const Basis mesh = addon->IAddon()->GetMeshBasis(0);
    // The point is scaled by the owner's visual scale first and then placed by the mesh's basis,
    // which already stands at the attachment point.
    ExpectVectorNear(hook.GetBasis().position, mesh.TransformPoint(kAddonFlairTip * scale), 1e-4f);

    // The view handed over later starts the add-on made before it.
    unseen->IAddon()->SetWorldEffects(&view);
    // No new add-on was needed: the call itself started the hook that had found no view at
    // creation.
    EXPECT_NE(unseen->IAddon()->FlairHook().GetEffect(), nullptr);
    // Taking the view away must stop the flair fully, so both the owner and the effect are gone
    // from the hook.
    unseen->IAddon()->SetWorldEffects(nullptr);
    EXPECT_EQ(unseen->IAddon()->FlairHook().GetOwnerEntity(), nullptr);
    EXPECT_EQ(unseen->IAddon()->FlairHook().GetEffect(), nullptr);

    addon->IAddon()->ClearOwnerUnit();
    client.Entities().ReleaseEntity(addon);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(AddonFlairTest, AFlairOnNoMeshIsReportedAndOneOfNothingStartsNothing)
{
    Entity* unit = CreatePresentedUnit("Test_Plain");
    See(unit, true);
    // With the unit seen and a view in place, a flair that does not start can be put down to its
    // definition.
    client.SetWorldEffects(&view);
    output.Clear();
    Entity* far = CreateAddon("Test_FarFlair", unit);
    Entity* slot = CreateAddon("Test_SlotFlair", unit);
    Entity* none = CreateAddon("Test_NoFlair", unit);
    // A flair that cannot start does not stop the add-on: all three are made, with their hooks
    // left empty.
    for (Entity* each : {far, slot, none})
    {
        ASSERT_NE(each, nullptr);
        EXPECT_EQ(each->IAddon()->FlairHook().GetOwnerEntity(), nullptr) << each->ToString().GetBuffer();
    }
    // Two messages for three add-ons. Index 3 lies past the one mesh, index 0 is in range but its
    // slot is empty, and the flair without effect or sound is passed over before its index
    // matters.
    EXPECT_EQ(output.Errors(),
              (std::vector<std::string>{"Addon " + std::string(far->ToString().GetBuffer()) +
                                            ": its flair's meshIndex 3 names no mesh; the flair is not started.",
                                        "Addon " + std::string(slot->ToString().GetBuffer()) +
                                            ": its flair's meshIndex 0 names no mesh; the flair is not started."}));

    // A point the flair's mesh lacks: the hook reports it and the effect sits at the identity.
    Entity* pointless = CreateAddon("Test_PointlessFlair", unit);
    // Cleared after the add-on is made, so the message compared below comes from asking for the
    // basis and not from the creation.
    output.Clear();
    const Basis basis = pointless->IAddon()->FlairHook().GetBasis();
    ExpectVectorNear(basis.position, Vector3(), 0.0f);
    EXPECT_EQ(output.Errors(), std::vector<std::string>{"MeshPointId::Flair3 does not exist, requested from addon "
                                                        "Test_PointlessFlair by effect Test_Glow."});
}
