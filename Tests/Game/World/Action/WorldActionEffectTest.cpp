/*
 * Checks how effects requested by world actions reach the view, and how their records are
 * archived, checksummed and validated. An action or entity operator runs with the parameters built
 * by the fixture, its visibility setting becomes a rule about client players and teams, and the
 * request lands in the IWorldEffects attached to the server. That object is a recorder here, so a
 * test runs an action and then reads back the stored requests. The recorder also plays the client:
 * its player and team indexes decide what counts as visible. The fixture attaches it on
 * construction and detaches it on destruction, while lists that a test fills more than once are
 * cleared or counted on by that test.
 */
#include "Core/Archive/ArchivableImage.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayWorldEffectOperatorAtomic.h"
#include "Game/World/Action/PlayBuffEffectAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldActionOfKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Visibility = WorldActionEffectVisibility;
using ClientType = WorldEffectClientVisibilityType;
using Strings = std::vector<std::string>;
using Event = BuffActionTriggerEvent;
using WorldActionOfKind::As;
using WorldActionOfKind::MakeAction;

// The view's effects as a test sees them: what would play, for a client whose active player has
// the given indexes.
class RecordingWorldEffects : public IWorldEffects
{
public:
    // One call to PlayBuffEffect. The parameters are copied, but the buff is kept as a bare
    // address for comparison and is not owned.
    struct BuffEffect
    {
        const Entity* buff;
        PlayPointEffectParams params;
        bool canPlayIfNotDetected;
    };

    // Answers from the two indexes below, so a test changes which client is watching by assigning
    // them before it runs an action.
    bool IsVisible(const WorldEffectClientVisibility& visibility) const override
    {
        return visibility.IsVisibleFor(playerIndex, teamIndex);
    }
    void PlayPointEffect(const PlayPointEffectParams& params) override { points.push_back(params); }
    void PlayProjectileEffect(const PlayProjectileEffectParams& params) override { projectiles.push_back(params); }
    void PlayBuffEffect(const Entity& buff, const PlayPointEffectParams& params, bool canPlayIfNotDetected) override
    {
        buffEffects.push_back(BuffEffect{&buff, params, canPlayIfNotDetected});
    }
    void StopBuffEffects(const Entity& buff) override { stopped.push_back(&buff); }
    // Unit effects are dropped without a record, so a test here cannot observe them.
    void PlayUnitEffect(Entity&, const UnitConstEffect&) override {}

    int32_t playerIndex = 0;
    int32_t teamIndex = 0;
    std::vector<PlayPointEffectParams> points;
    std::vector<PlayProjectileEffectParams> projectiles;
    std::vector<BuffEffect> buffEffects;
    // Repeated stops of one buff are kept as repeated entries, which lets a test count them.
    std::vector<const Entity*> stopped;
};

// Turns a visibility into a plain value that EXPECT_EQ can compare, so type and index are checked
// together in one expectation.
std::pair<ClientType, int32_t> Pair(const WorldEffectClientVisibility& visibility)
{
    return {visibility.type, visibility.index};
}

TEST(WorldEffectClientVisibilityTest, ClientsSeeByTheirActivePlayerAndTheRecordKeepsNoIndexForEveryone)
{
    struct Case
    {
        ClientType type;
        int32_t index;
        // Seen by player 2 of team 1, by player 4 of team 0, by a client without a seat.
        bool seen[3];
        const char* text;
        int32_t checksum;
    };
    // The expected checksum is type plus index: Player with index 2 gives 1 + 2 = 3, and Invalid
    // gives -1 + -1 = -2. Everyone is the exception, since its index of -1 is left out of both the
    // text and the sum, which stays 0 rather than becoming -1.
    const Case cases[] = {
        {ClientType::Invalid, -1, {false, false, false}, "type -1\r\nindex -1", -2},
        {ClientType::Everyone, -1, {true, true, true}, "type 0", 0},
        {ClientType::Player, 2, {true, false, false}, "type 1\r\nindex 2", 3},
        {ClientType::Team, 1, {true, false, false}, "type 2\r\nindex 1", 3},
        {ClientType::AllButPlayer, 2, {false, true, true}, "type 3\r\nindex 2", 5},
        {ClientType::AllButTeam, 1, {false, true, true}, "type 4\r\nindex 1", 5},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        WorldEffectClientVisibility visibility(each.type, each.index);
        EXPECT_EQ(visibility.IsVisibleFor(2, 1), each.seen[0]);
        EXPECT_EQ(visibility.IsVisibleFor(4, 0), each.seen[1]);
        // The client without a seat has -1 for both indexes. It matches no real player or team, so
        // it fails the Player and Team rows but passes both AllBut rows. The Invalid row also
        // carries index -1 and must still stay hidden, so equal indexes alone are not enough to be
        // seen.
        EXPECT_EQ(visibility.IsVisibleFor(-1, -1), each.seen[2]);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, visibility);
        EXPECT_NE(text.find(each.text), std::string::npos) << text;
        // The substring search above would accept \"type 0\" followed by an index, so this line
        // separately requires the index to be absent for Everyone and present for the other types.
        EXPECT_EQ(text.find("index") == std::string::npos, each.type == ClientType::Everyone) << text;
        int32_t checksum = 0;
        visibility.GetChecksum(checksum);
        EXPECT_EQ(checksum, each.checksum);
        ExpectRoundTrip(visibility);
    }
}

TEST(PlayPointEffectParamsTest, ANewRequestHasNoEntitiesNoPlacementsAndTheGivenVisibility)
{
    const WorldEffectClientVisibility visibility(ClientType::Team, 1);
    const PlayPointEffectParams params(nullptr, nullptr, visibility);
    EXPECT_EQ(params.effect, nullptr);
    EXPECT_EQ(params.sound, nullptr);
    EXPECT_EQ(Pair(params.clientVisibility), Pair(visibility));
    EXPECT_EQ(params.sourceEntity, nullptr);
    EXPECT_EQ(params.targetEntity, nullptr);
    EXPECT_EQ(params.sourcePoint, UnitMeshPointGroupId::Invalid);
    EXPECT_EQ(params.sourceSpace, WorldEffectBasisSpace::Invalid);
    EXPECT_EQ(params.targetPoint, UnitMeshPointGroupId::Invalid);
    EXPECT_EQ(params.targetSpace, WorldEffectBasisSpace::Invalid);
    // The position is compared through a vector of its three components, which gives EXPECT_EQ an
    // equality to use.
    EXPECT_EQ((std::vector<float>{params.position.x, params.position.y, params.position.z}),
              (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(params.time, 0.0f);
    EXPECT_FALSE(params.timeIsDuration);
}

// Gives the tests two units on different sides, owner on team 0 as player 0 and other on team 1 as
// player 1, with the recorder attached to the server's world.
class WorldActionEffectTest : public BuffUnitWorld
{
protected:
    WorldActionEffectTest()
    {
        AddAction(EventGroup("Test_BuffA", Event::OnChildBuffDead), [](const WorldActionParams&) {});
        owner = CreateUnit("Test_TwoSets", 0, 0);
        other = CreateUnit("Test_Plain", 1, 1);
        server.SetWorldEffects(&effects);
    }
    // The recorder is a member of this class and is destroyed before the base class, to which the
    // server belongs. Detaching it here keeps the server from holding a pointer to a dead object
    // during the base teardown.
    ~WorldActionEffectTest() override { server.SetWorldEffects(nullptr); }

    // Builds parameters in which owner is both the spawner and the owning unit, cast for team 0
    // and player 0. First-spawner and owner visibilities therefore both resolve to side 0 in tests
    // that use it. The const_cast is needed because the server is const inside this const method.
    WorldActionParams Params(Entity* buff = nullptr) const
    {
        WorldActionParams params;
        params.world = const_cast<World*>(&server);
        params.buff = buff;
        params.currentSpawner = owner;
        params.ownershipUnit = owner;
        params.ownershipUnitOwnership = Ownership(0, 0);
        params.proxySourceAbility = Proxy("Test_Strike");
        return params;
    }

    // Selects the operator type and returns the atomic held by the operator. The cast is
    // unchecked, so the template argument must match the type passed in, and the reference is good
    // only while the operator lives and keeps that atomic.
    template <typename Atomic>
    static Atomic& Operator(WorldActionEntityOperator& entityOperator, WorldActionEntityOperatorType type)
    {
        entityOperator.SetType(type);
        return static_cast<Atomic&>(*entityOperator.atomic);
    }

    RecordingWorldEffects effects;
    Entity* owner = nullptr;
    Entity* other = nullptr;
};

// The cast ownership and the owner unit are put on different sides on purpose: a first-spawner
// setting must yield index 1 or 3 and an owner setting index 0, so mixing up the two sources shows
// in the result.
TEST_F(WorldActionEffectTest, EachVisibilityBecomesItsClientsWithTheDebugOverride)
{
    struct Case
    {
        Visibility visibility;
        std::pair<ClientType, int32_t> normal;
        std::pair<ClientType, int32_t> debug;
    };
    // The cast was for team 1, player 3; the owner unit is player 0 on team 0 now.
    const Case cases[] = {
        {Visibility::ForFirstSpawnerPlayer, {ClientType::Player, 3}, {ClientType::Player, 3}},
        {Visibility::ForFirstSpawnerTeam, {ClientType::Team, 1}, {ClientType::AllButTeam, 1}},
        {Visibility::ForFirstSpawnerEnemyTeam, {ClientType::AllButTeam, 1}, {ClientType::Everyone, -1}},
        {Visibility::ForOwnerPlayer, {ClientType::Player, 0}, {ClientType::Player, 0}},
        {Visibility::ForOwnerTeam, {ClientType::Team, 0}, {ClientType::Team, 0}},
        {Visibility::ForOwnerEnemyTeam, {ClientType::AllButTeam, 0}, {ClientType::AllButTeam, 0}},
        {Visibility::ForAllTeams, {ClientType::Everyone, -1}, {ClientType::Everyone, -1}},
    };
    Entity* unit = owner;
    const Ownership cast(1, 3);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.visibility));
        OutputCapture capture;
        EXPECT_EQ(Pair(ToClientVisibility(cast, unit, each.visibility, false)), each.normal);
        EXPECT_EQ(Pair(ToClientVisibility(cast, unit, each.visibility, true)), each.debug);
        // This overload takes the override from the world's debug state instead of an argument, so
        // setting the flag must give the same result as passing true above. The flag is cleared
        // again before the next row.
        server.GetDebugWorldState().alwaysShowFirstSpawnerEnemyEffects = true;
        EXPECT_EQ(Pair(ToClientVisibility(&server, cast, unit, each.visibility)), each.debug);
        server.GetDebugWorldState().alwaysShowFirstSpawnerEnemyEffects = false;
        EXPECT_TRUE(capture.IsClean());
    }
    struct Refused
    {
        Visibility visibility;
        const Entity* owner;
        const char* assert;
    };
    // A value outside the handled settings must end in the same assert as Invalid. A null owner is
    // refused for ForOwnerTeam, which has to read the team from the unit.
    const Refused refused[] = {
        {Visibility::Invalid, unit, "false"},
        {static_cast<Visibility>(7), unit, "false"},
        {Visibility::ForOwnerTeam, nullptr, "owner != NULL"},
    };
    for (const Refused& each : refused)
    {
        OutputCapture capture;
        // A refused conversion still returns a value, Invalid with index -1, which no client sees
        // according to the first test's table.
        EXPECT_EQ(Pair(ToClientVisibility(cast, each.owner, each.visibility, false)),
                  (std::pair<ClientType, int32_t>{ClientType::Invalid, -1}));
        EXPECT_EQ(capture.Asserts(), Strings{each.assert});
    }
}

TEST_F(WorldActionEffectTest, AWorldEffectPlaysOnThePrimaryUnitOrAsABeamFromTheSecondary)
{
    WorldActionEntityOperator entityOperator;
    auto& atomic =
        Operator<PlayWorldEffectOperatorAtomic>(entityOperator, WorldActionEntityOperatorType::PlayWorldEffect);
    EXPECT_EQ(atomic.spawnPoint, UnitMeshPointGroupId::Addon0);
    atomic.effect.effectId.SetName("Burst");
    atomic.effect.soundId.SetName("Boom");
    atomic.spawnAttachmentType = WorldEffectBasisSpace::MeshPoint;
    atomic.effectVisibility = Visibility::ForFirstSpawnerTeam;
    // The second argument is the primary entity and the third the secondary. Here other is the
    // unit the effect plays on, and owner does not appear in the request until a destination is
    // set.
    entityOperator.Apply(Params(), other, owner, 1.0f, 0.0f, 0.0f);
    ASSERT_EQ(effects.points.size(), 1u);
    // This reference points into the recorder's vector, which may reallocate when another request
    // is recorded. It must not be read after the next Apply.
    const PlayPointEffectParams& onUnit = effects.points[0];
    // The request carries the address of the atomic's own id rather than a copy, so the atomic has
    // to outlive any reading of the recorded parameters.
    EXPECT_EQ(onUnit.effect, &atomic.effect.effectId);
    EXPECT_EQ(onUnit.sound, &atomic.effect.soundId);
    EXPECT_EQ(Pair(onUnit.clientVisibility), (std::pair<ClientType, int32_t>{ClientType::Team, 0}));
    EXPECT_EQ(onUnit.sourceEntity, other);
    EXPECT_EQ(onUnit.sourcePoint, UnitMeshPointGroupId::Addon0);
    EXPECT_EQ(onUnit.sourceSpace, WorldEffectBasisSpace::MeshPoint);
    EXPECT_EQ(onUnit.targetEntity, nullptr);

    // A destination swaps the roles: the secondary entity becomes the source and the primary,
    // until now the source, becomes the target. The beam thus runs from owner to other.
    atomic.hasDestination = true;
    atomic.destinationPoint = UnitMeshPointGroupId::Target;
    atomic.destinationAttachmentType = WorldEffectBasisSpace::Entity;
    entityOperator.Apply(Params(), other, owner, 1.0f, 0.0f, 0.0f);
    ASSERT_EQ(effects.points.size(), 2u);
    const PlayPointEffectParams& beam = effects.points[1];
    EXPECT_EQ(beam.sourceEntity, owner);
    EXPECT_EQ(beam.targetEntity, other);
    EXPECT_EQ(beam.targetPoint, UnitMeshPointGroupId::Target);
    EXPECT_EQ(beam.targetSpace, WorldEffectBasisSpace::Entity);
    // A beam without its start, and a world without a view, play nothing.
    entityOperator.Apply(Params(), other, nullptr, 1.0f, 0.0f, 0.0f);
    // The view is detached just for one Apply and attached again, so the count of 2 below covers
    // both silent cases.
    server.SetWorldEffects(nullptr);
    entityOperator.Apply(Params(), other, owner, 1.0f, 0.0f, 0.0f);
    server.SetWorldEffects(&effects);
    EXPECT_EQ(effects.points.size(), 2u);

    OutputCapture capture;
    // The proxy does not meet the operator's demand for a primary that is a unit, so the call is
    // expected to end in this assert.
    entityOperator.Apply(Params(), Proxy("Test_BuffA"), owner, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(capture.Asserts(), Strings{"primaryEntity != NULL && primaryEntity->IUnit() != NULL"});
}

TEST_F(WorldActionEffectTest, AProjectileFliesBetweenTwoDifferentEntitiesForTheActionsTime)
{
    WorldActionEntityOperator entityOperator;
    auto& atomic = Operator<PlayProjectileEffectFromSecondaryEntityOperatorAtomic>(
        entityOperator, WorldActionEntityOperatorType::PlayProjectileEffectFromSecondaryEntity);
    EXPECT_EQ(atomic.sourceSpawnPoint, UnitMeshPointGroupId::Addon0);
    EXPECT_EQ(atomic.destinationSpawnPoint, UnitMeshPointGroupId::Addon0);
    atomic.effects.travelEffectId.SetName("Bolt");
    atomic.sourceAttachmentType = WorldEffectBasisSpace::MeshPoint;
    atomic.travelEffectInitialAngle = 30.0f;
    atomic.effectVisibility = Visibility::ForOwnerEnemyTeam;
    // Source and target are the same entity, so there is no flight and nothing may be recorded.
    // The next call differs just in its primary entity and does record one.
    entityOperator.Apply(Params(), owner, owner, 1.0f, 0.5f, 1.25f);
    EXPECT_TRUE(effects.projectiles.empty());
    entityOperator.Apply(Params(), other, owner, 1.0f, 0.5f, 1.25f);
    ASSERT_EQ(effects.projectiles.size(), 1u);
    const PlayProjectileEffectParams& flight = effects.projectiles[0];
    EXPECT_EQ(flight.travelEffect, &atomic.effects.travelEffectId);
    EXPECT_EQ(flight.sourceEntity, owner);
    EXPECT_EQ(flight.sourceSpace, WorldEffectBasisSpace::MeshPoint);
    EXPECT_EQ(flight.targetEntity, other);
    EXPECT_EQ(flight.targetPoint, UnitMeshPointGroupId::Addon0);
    // The last two arguments of Apply arrive as the delay and the travel time, so 0.5 and 1.25 are
    // chosen to differ and expose a swap.
    EXPECT_EQ(flight.delayTime, 0.5f);
    EXPECT_EQ(flight.travelTime, 1.25f);
    // The atomic stores degrees and the request carries radians: 30 * 0.017453293 is about 0.5236.
    // The comparison is exact, so the conversion has to give the same float as this product.
    EXPECT_EQ(flight.initialAngle, 30.0f * 0.017453293f);
    EXPECT_EQ(Pair(flight.clientVisibility), (std::pair<ClientType, int32_t>{ClientType::AllButTeam, 0}));
}

TEST_F(WorldActionEffectTest, ABuffPlaysTheFirstEffectThisClientSeesAndStopsThemAll)
{
    Entity* buff = CreateBuff("Test_BuffA", owner, owner);
    buff->IBuff()->Activate();
    WorldAction action = MakeAction(WorldActionType::PlayBuffEffect);
    auto& atomic = As<PlayBuffEffectAtomic>(action);
    // Order matters here, because the entries are tried from the front and the first one visible
    // to the client wins.
    WorldActionEffectData& enemies = atomic.effectData.PushBack();
    enemies.effect.effectId.SetName("ForEnemies");
    enemies.visibility = Visibility::ForOwnerEnemyTeam;
    WorldActionEffectData& team = atomic.effectData.PushBack();
    team.effect.effectId.SetName("ForTeam");
    team.visibility = Visibility::ForOwnerTeam;
    // Set on this entry alone, so the recorded flag also tells which entry was played.
    team.canPlayIfNotDetected = true;
    atomic.hasDestinationActor = true;
    atomic.destinationActor = WorldActionActor::Target;
    atomic.destinationPoint = UnitMeshPointGroupId::Face;
    WorldActionParams params = Params(buff);
    params.target = other;

    struct Case
    {
        int32_t teamIndex;
        const EffectId* played;
    };
    // The owner is on team 0. A client on team 0 fails the first entry, all but team 0, and gets
    // the second; a client on team 1 passes the first and gets it without the second being played.
    const Case cases[] = {{0, &team.effect.effectId}, {1, &enemies.effect.effectId}};
    for (const Case& each : cases)
    {
        effects.buffEffects.clear();
        effects.teamIndex = each.teamIndex;
        action.Execute(params);
        ASSERT_EQ(effects.buffEffects.size(), 1u);
        const RecordingWorldEffects::BuffEffect& played = effects.buffEffects[0];
        EXPECT_EQ(played.buff, buff);
        EXPECT_EQ(played.params.effect, each.played);
        EXPECT_EQ(played.canPlayIfNotDetected, each.teamIndex == 0);
        EXPECT_EQ(played.params.sourceEntity, owner);
        EXPECT_EQ(played.params.sourcePoint, UnitMeshPointGroupId::Addon0);
        EXPECT_EQ(played.params.targetEntity, other);
        EXPECT_EQ(played.params.targetPoint, UnitMeshPointGroupId::Face);
    }
    // Removes the team entry, leaving the one meant for enemies. A client on team 0 then sees no
    // entry, and the action must play nothing rather than fall back to an entry it cannot see. The
    // team reference and its pointer in the table must not be used from here on.
    atomic.effectData.PopBack();
    effects.buffEffects.clear();
    effects.teamIndex = 0;
    action.Execute(params);
    EXPECT_TRUE(effects.buffEffects.empty());

    MakeAction(WorldActionType::StopAllBuffEffects).Execute(params);
    EXPECT_EQ(effects.stopped, (std::vector<const Entity*>{buff}));
    // Death stops the effects by itself, even though the action has already done so, hence the
    // same buff twice in the list.
    buff->IBuff()->MakeDead(true);
    EXPECT_EQ(effects.stopped, (std::vector<const Entity*>{buff, buff}));
    ReleaseBuff(server, buff);
}

TEST_F(WorldActionEffectTest, ValidationNamesMissingMeshPointsEffectsAndTravelTimes)
{
    // Validation reports through two channels: errors, and printed lines carrying an error marker.
    // Each row lists both, so an empty list states that this channel must stay silent.
    struct Case
    {
        const char* name;
        std::function<void(WorldAction&)> fill;
        Strings errors;
        Strings prints;
    };
    // Builds an action with one entity operator of the given type and travel time source, and
    // returns that operator's atomic. The pointer is still owned by the action, and the caller
    // must cast it to the class matching the type.
    auto single = [](WorldAction& action, WorldActionEntityOperatorType type, WorldActionTravelTimeSource source) {
        // CreateAtomic takes no argument and works from the type, so the type has to be set first
        // for the cast below to hold.
        action.type = WorldActionType::UseEntityOperatorsOnSingleEntity;
        action.CreateAtomic();
        auto& atomic = static_cast<UseEntityOperatorsOnSingleEntityAtomic&>(*action.atomic);
        atomic.travelTime.travelTimeSource = source;
        WorldActionConstrainedEntityOperator& entry = atomic.operators.entries.PushBack();
        entry.constraint.SetType(WorldActionConstraintType::None);
        entry.entityOperator.SetType(type);
        return entry.entityOperator.atomic.get();
    };
    using OperatorType = WorldActionEntityOperatorType;
    using Source = WorldActionTravelTimeSource;
    const Case cases[] = {
        {"world effect on a mesh point without one",
         [&](WorldAction& a) {
             auto* op =
                 static_cast<PlayWorldEffectOperatorAtomic*>(single(a, OperatorType::PlayWorldEffect, Source::Instant));
             // The spawn point starts as Addon0 and has to be cleared to provoke the first error.
             // The destination point is left as it is, and the second error shows that its initial
             // value already counts as no point.
             op->spawnPoint = UnitMeshPointGroupId::Invalid;
             op->spawnAttachmentType = WorldEffectBasisSpace::MeshPoint;
             op->hasDestination = true;
             op->destinationAttachmentType = WorldEffectBasisSpace::MeshPoint;
             // A skinned effect is checked for its alias instead of its effect and sound names,
             // which selects the printed message expected here.
             op->effect.isSkinned = true;
         },
         {"Test_BuffA cannot have a MeshPoint spawnAttachmentType without a MeshGroupId",
          "Test_BuffA cannot have a MeshPoint destinationAttachmentType without a MeshGroupId"},
         {"***ERROR*** PlayWorldEffect atomic has no effectAliasId : Test_BuffA"}},
        {"world effect without an effect or a sound",
         [&](WorldAction& a) { single(a, OperatorType::PlayWorldEffect, Source::Instant); },
         {},
         {"***ERROR*** PlayWorldEffect atomic (non-skinned) has no effect or sound : Test_BuffA"}},
        {"projectile without a travel time",
         [&](WorldAction& a) {
             auto* op = static_cast<PlayProjectileEffectFromSecondaryEntityOperatorAtomic*>(
                 single(a, OperatorType::PlayProjectileEffectFromSecondaryEntity, Source::Instant));
             // One sound is enough to satisfy the name check, so the travel time error is the sole
             // output of this row.
             op->effects.hitSoundId.SetName("Thud");
         },
         {"Test_BuffA cannot use PlayProjectileEffectFromSecondaryEntity EntityOperator without travelSpeed"},
         {}},
        {"projectile with a speed, on a mesh point without one, without aliases",
         [&](WorldAction& a) {
             auto* op = static_cast<PlayProjectileEffectFromSecondaryEntityOperatorAtomic*>(
                 single(a, OperatorType::PlayProjectileEffectFromSecondaryEntity, Source::SpeedAndDistance));
             // Speed and distance supply a travel time, so that error disappears and the mesh
             // point and alias checks are seen alone. The destination end keeps its initial values
             // and raises nothing.
             op->sourceSpawnPoint = UnitMeshPointGroupId::Invalid;
             op->sourceAttachmentType = WorldEffectBasisSpace::MeshPoint;
             op->effects.isSkinned = true;
         },
         {"Test_BuffA cannot have a MeshPoint sourceAttachmentType without a MeshGroupId"},
         {"***ERROR*** PlayProjectileEffectFromSecondaryEntity atomic has no effectAliasIds : Test_BuffA"}},
        {"projectile without any name",
         [&](WorldAction& a) {
             single(a, OperatorType::PlayProjectileEffectFromSecondaryEntity, Source::ExplicitTime);
         },
         {},
         {"***ERROR*** PlayProjectileEffectFromSecondaryEntity (non-skinned) atomic has no effects or sounds : "
          "Test_BuffA"}},
        {"buff effects: one without an alias, one without anything",
         [](WorldAction& a) {
             a.type = WorldActionType::PlayBuffEffect;
             a.CreateAtomic();
             auto& atomic = static_cast<PlayBuffEffectAtomic&>(*a.atomic);
             // Two faulty entries, one skinned and one not, must both be reported in list order,
             // so validation cannot stop at the first.
             atomic.effectData.PushBack().effect.isSkinned = true;
             atomic.effectData.PushBack();
         },
         {},
         {"***ERROR*** PlayBuffEffect atomic has no effectAliasId : Test_BuffA",
          "***ERROR*** PlayBuffEffect atomic (non-skinned) has no effect or sound : Test_BuffA"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldAction action;
        action.constraint.SetType(WorldActionConstraintType::None);
        each.fill(action);
        OutputCapture capture;
        action.atomic->Validate(*Def("Test_BuffA"));
        EXPECT_EQ(capture.Errors(), each.errors);
        Strings prints;
        for (const std::string& line : capture.Prints())
        {
            // Prints without the marker are ignored. Trailing newlines are cut by keeping
            // everything up to the last other character, so \"abc\\n\" has that character at 2 and
            // keeps 2 + 1 = 3 characters.
            if (line.find("***ERROR***") != std::string::npos)
                prints.push_back(line.substr(0, line.find_last_not_of('\n') + 1));
        }
        EXPECT_EQ(prints, each.prints);
    }
}

TEST_F(WorldActionEffectTest, EffectRecordsKeepTheirConditionalFields)
{
    WorldActionEffectData skinned;
    skinned.effect.isSkinned = true;
    skinned.effect.useAmplifiedLevel = true;
    skinned.effect.effectAliasId.SetName("CastGlow");
    skinned.visibility = Visibility::ForOwnerTeam;
    const std::string skinnedText = RoundTrip::Write(RoundTrip::Form::Text, skinned);
    // The pieces are matched as one run of text, which fixes the order of the fields as well as
    // their values.
    EXPECT_NE(skinnedText.find("isSkinned true\r\nuseAmplifiedLevel true\r\neffectAliasId \"CastGlow\"\r\n"
                               "canPlayIfNotDetected false\r\nvisibility \"ForOwnerTeam\""),
              std::string::npos)
        << skinnedText;
    // A skinned record must leave out the plain effect name. The search does not trip over
    // effectAliasId, since that word does not contain effectId.
    EXPECT_EQ(skinnedText.find("effectId"), std::string::npos);
    ExpectRoundTrip(skinned, [](const WorldActionEffectData& a, const WorldActionEffectData& b) {
        return HaveSameArchivedForm(const_cast<WorldActionEffectData&>(a), const_cast<WorldActionEffectData&>(b));
    });

    WorldActionEffectData plain;
    plain.effect.effectId.SetName("Burst");
    const std::string plainText = RoundTrip::Write(RoundTrip::Form::Text, plain);
    EXPECT_NE(plainText.find("isSkinned false\r\neffectId \"Burst\"\r\nsoundId \"\""), std::string::npos) << plainText;
    // Both sums start from zero and differ just in the flag, so the subtraction cancels the part
    // added by the name and leaves the flag's own share of 1.
    int32_t before = 0;
    plain.GetChecksum(before);
    plain.canPlayIfNotDetected = true;
    int32_t after = 0;
    plain.GetChecksum(after);
    EXPECT_EQ(after - before, 1);

    for (WorldActionEntityOperatorType type : {WorldActionEntityOperatorType::PlayWorldEffect,
                                               WorldActionEntityOperatorType::PlayProjectileEffectFromSecondaryEntity})
    {
        WorldActionEntityOperator entityOperator;
        entityOperator.SetType(type);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, entityOperator);
        // The search text lacks its first letter so that it matches spawnPoint and names ending in
        // SpawnPoint alike, which lets one check serve both operator types. It also shows that the
        // initial Addon0 is written out rather than skipped as a default.
        EXPECT_NE(text.find("pawnPoint \"Addon0\""), std::string::npos) << text;
        ExpectRoundTrip(entityOperator);
    }
}
} // namespace
