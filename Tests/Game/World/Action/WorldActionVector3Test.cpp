/*
 * Checks how a WorldActionVector3 recipe turns world state into a position or a direction. Small
 * builders assemble recipes, often nested ones, and the fixture supplies a world with two units
 * and one shared WorldActionParams that the recipes read their actors, target point and ability
 * values from. Tests change those params before they evaluate, and Evaluate runs the recipe inside
 * a simulation step. OutputCapture separates quiet invalid results from those that must raise an
 * assert. The validation and record tests need no world: they look only at the log lines and the
 * archive form of a recipe.
 */
#include "Game/World/Action/WorldActionVector3.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Source = WorldActionVector3SourceType;
using Actor = WorldActionActor;

// Fields other than the source and the actor keep their defaults. Actor::Invalid suits sources
// that read no unit, such as the target point or a random direction.
std::unique_ptr<WorldActionVector3> Make(Source source, Actor actor = Actor::Invalid)
{
    auto vector = std::make_unique<WorldActionVector3>();
    vector->sourceType = source;
    vector->contextActor = actor;
    return vector;
}

// The vector is stored exactly as given, neither normalized nor checked, so cases can pass a zero
// axis or one of length 2.
std::unique_ptr<WorldActionVector3> Direction(const Vector3& direction)
{
    auto vector = Make(Source::WorldSpaceDirection);
    vector->direction = direction;
    return vector;
}

// Takes ownership of both sub-vectors, so a recipe can be built inside the call that nests it.
// Either may be null: NegativeDirection uses the primary alone, and MissingSubVectorsAreReported
// leaves out sub-vectors on purpose.
std::unique_ptr<WorldActionVector3> Combined(Source source, std::unique_ptr<WorldActionVector3> primary,
                                             std::unique_ptr<WorldActionVector3> secondary = nullptr)
{
    auto vector = Make(source);
    vector->primarySubWorldActionVector3 = std::move(primary);
    vector->secondarySubWorldActionVector3 = std::move(secondary);
    return vector;
}

// With the default tolerance of 0 each component must match exactly. Pass a tolerance only where
// the expected value is worked out by different arithmetic and may differ by rounding.
void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 0.0f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class WorldActionVector3Test : public FenUnitWorld
{
protected:
    // Places the units 3 apart in x and 4 in z, so their distance is 5 and the direction from
    // spawner to other comes out as (0.6, 0, 0.8).
    WorldActionVector3Test()
    {
        // The turn of 0.5 about Y keeps the spawner's axes away from the world axes. Without it, a
        // recipe that ignored the unit's rotation would still give the expected forward.
        Matrix33 turned;
        turned.SetRotationY(0.5f);
        CreateUnitParams unitParams(Proxy("Minion_Fenguard"), Vector3(10.0f, 0.0f, 20.0f), turned);
        spawner = world.Entities().CreateUnit(unitParams);
        CreateUnitParams otherParams(Proxy("Minion_Fenguard"), Vector3(13.0f, 0.0f, 24.0f), Matrix33());
        other = world.Entities().CreateUnit(otherParams);
        params.world = &world;
        // One unit plays both the first and the current spawner, which gives the equal-points
        // cases their zero distance. The target and the previous spawner stay unset here: Recipes
        // needs the target missing, and Presets fills in both.
        params.firstSpawner = spawner;
        params.currentSpawner = spawner;
        params.targetPoint = Vector3(30.0f, 1.0f, 40.0f);
        params.proxySourceAbility = &ability.proxy;
        // Range0 is the length that the offset recipe looks up by way of the source ability, so
        // the ability must be set in params before such a recipe is evaluated.
        ability.def.SetFixed(WorldActionValueType::Range0, 2.0f);
    }

    // Reads the params member as it stands at the call, so a test must change it first. The result
    // is copied out through the captured reference, because the recipe itself runs inside the
    // simulation callback.
    WorldActionVector3Result Evaluate(const WorldActionVector3& vector, Entity* primary = nullptr,
                                      const Vector3& spawnPoint = Vector3())
    {
        WorldActionVector3Result result;
        RunAsSimulation(world, [&] { result = vector.Evaluate(params, primary, nullptr, spawnPoint); });
        return result;
    }

    Vector3 Position(const Entity* unit) const { return unit->IUnit()->basis.Basis().position; }
    Matrix33 Rotation(const Entity* unit) const { return unit->IUnit()->basis.Basis().rotation; }
    // Asks the world's own terrain for the height, so expected points hold for whatever ground the
    // test map has at that x and z.
    Vector3 GroundUnder(float x, float z) const
    {
        return world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
    }

    WorldActionAbility ability{"Ability_Vectors"};
    Entity* spawner = nullptr;
    Entity* other = nullptr;
    WorldActionParams params;
};

// Holds a unique_ptr and so can be moved but not copied. That is why the cases are added with
// push_back: an initializer list would have to copy them. The expected vector is compared only
// when isValid is true.
struct VectorCase
{
    const char* name;
    std::unique_ptr<WorldActionVector3> vector;
    bool isValid;
    Vector3 expected;
    float tolerance;
};

TEST_F(WorldActionVector3Test, Recipes)
{
    const Vector3 spawnerPosition = Position(spawner);
    const Vector3 otherPosition = Position(other);
    // The offset (3, 0, 4) has length 5, and multiplying by 0.2 normalizes it to (0.6, 0, 0.8).
    // This takes another route than normalizing, hence the small tolerance in the case that uses
    // it.
    const Vector3 toOther = Vector3(3.0f, 0.0f, 4.0f) * 0.2f;
    std::vector<VectorCase> cases;
    cases.push_back({"position", Make(Source::ActorPosition, Actor::FirstSpawner), true, spawnerPosition, 0.0f});
    cases.push_back(
        {"position of the primary", Make(Source::ActorPosition, Actor::Primary), true, otherPosition, 0.0f});
    // The fixture sets no target, so the actor can't be resolved. The result must be invalid, yet
    // without an assert, since a missing actor can happen in play.
    cases.push_back(
        {"position of a missing target", Make(Source::ActorPosition, Actor::Target), false, Vector3(), 0.0f});
    cases.push_back(
        {"forward", Make(Source::ActorForward, Actor::CurrentSpawner), true, Rotation(spawner).GetRow(2), 0.0f});
    cases.push_back(
        {"cross", Make(Source::ActorCross, Actor::CurrentSpawner), true, Rotation(spawner).GetRow(0), 0.0f});
    cases.push_back({"spawn location of a unit without a player",
                     Make(Source::ActorOwnerSpawnPosition, Actor::FirstSpawner), false, Vector3(), 0.0f});
    cases.push_back({"buff value without a buff", Make(Source::BuffVector3ValuePosition), false, Vector3(), 0.0f});
    cases.push_back({"target point", Make(Source::WorldActionParamsTargetPosition), true, params.targetPoint, 0.0f});
    cases.push_back({"world direction", Direction(Vector3(0.0f, 0.0f, 1.0f)), true, Vector3(0.0f, 0.0f, 1.0f), 0.0f});
    // The loop passes the spawn point (7, 50, 9). Its height of 50 is dropped, and the result lies
    // on the ground at x 7, z 9.
    cases.push_back(
        {"spawn point on the ground", Make(Source::UnitSpawnPosition), true, GroundUnder(7.0f, 9.0f), 0.0f});
    cases.push_back({"negative", Combined(Source::NegativeDirection, Direction(Vector3(1.0f, 2.0f, 3.0f))), true,
                     Vector3(-1.0f, -2.0f, -3.0f), 0.0f});
    // An invalid sub-vector makes the whole recipe invalid. This differs from a null sub-vector,
    // which also raises an assert.
    cases.push_back({"negative of nothing",
                     Combined(Source::NegativeDirection, Make(Source::ActorForward, Actor::Target)), false, Vector3(),
                     0.0f});
    cases.push_back(
        {"between two units",
         Combined(Source::DirectionFromPrimaryToSecondaryPosition, Make(Source::ActorPosition, Actor::FirstSpawner),
                  Make(Source::ActorPosition, Actor::Primary)),
         true, toOther, 1e-6f});
    // Both actors are the same unit, so the difference is zero and has no direction. The result
    // still counts as valid and falls back to the X axis, so callers get a finite unit vector.
    cases.push_back(
        {"between equal points",
         Combined(Source::DirectionFromPrimaryToSecondaryPosition, Make(Source::ActorPosition, Actor::FirstSpawner),
                  Make(Source::ActorPosition, Actor::CurrentSpawner)),
         true, Vector3(1.0f, 0.0f, 0.0f), 0.0f});
    cases.push_back(
        {"between a point and nothing",
         Combined(Source::DirectionFromPrimaryToSecondaryPosition, Make(Source::ActorPosition, Actor::FirstSpawner),
                  Make(Source::ActorPosition, Actor::Target)),
         false, Vector3(), 0.0f});
    // The target point (30, 1, 40) moves by Range0, 2, along (0, 5, -1): z becomes 40 - 2 = 38 and
    // x stays 30. The upward part has no effect, as the expected point takes its height from the
    // ground.
    auto offset = Combined(Source::WorldSpaceOffsetFromWorldActionVector3,
                           Make(Source::WorldActionParamsTargetPosition), Direction(Vector3(0.0f, 5.0f, -1.0f)));
    offset->distanceValue = WorldActionValueType::Range0;
    cases.push_back({"offset along a direction", std::move(offset), true, GroundUnder(30.0f, 38.0f), 0.0f});
    // The dot product is 0, so the projection itself would be a zero vector. The expected result
    // is the axis (0, 0, 2) brought to unit length.
    cases.push_back({"projection onto a perpendicular",
                     Combined(Source::ProjectedPrimaryDirectionOntoSecondaryDirection,
                              Direction(Vector3(1.0f, 0.0f, 0.0f)), Direction(Vector3(0.0f, 0.0f, 2.0f))),
                     true, Vector3(0.0f, 0.0f, 1.0f), 0.0f});
    // The dot product is -4, and -4 times the axis (0, 0, -1) gives (0, 0, 4), which normalizes to
    // (0, 0, 1). The result follows the primary's side of the axis, not the axis's own sign.
    cases.push_back({"projection",
                     Combined(Source::ProjectedPrimaryDirectionOntoSecondaryDirection,
                              Direction(Vector3(3.0f, 0.0f, 4.0f)), Direction(Vector3(0.0f, 0.0f, -1.0f))),
                     true, Vector3(0.0f, 0.0f, 1.0f), 0.0f});
    // With no axis to fall back on, the projection yields the same X axis as the equal-points case
    // and stays valid.
    cases.push_back({"projection onto a zero axis",
                     Combined(Source::ProjectedPrimaryDirectionOntoSecondaryDirection,
                              Direction(Vector3(3.0f, 0.0f, 4.0f)), Direction(Vector3())),
                     true, Vector3(1.0f, 0.0f, 0.0f), 0.0f});
    // Reflecting about the diagonal swaps x and z: twice the dot product times the axis is (1, 0,
    // 1), and subtracting (1, 0, 0) leaves (0, 0, 1). The rounded axis constants call for the
    // tolerance.
    cases.push_back({"mirror",
                     Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection,
                              Direction(Vector3(1.0f, 0.0f, 0.0f)), Direction(Vector3(0.70710678f, 0.0f, 0.70710678f))),
                     true, Vector3(0.0f, 0.0f, 1.0f), 1e-6f});
    // Mirroring a direction about its own line is refused, whichever way the axis points. A zero
    // axis is refused too, unlike in the projection, which falls back to the X axis.
    cases.push_back({"mirror about itself",
                     Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection,
                              Direction(Vector3(0.0f, 0.0f, 1.0f)), Direction(Vector3(0.0f, 0.0f, 1.0f))),
                     false, Vector3(), 0.0f});
    cases.push_back({"mirror about the opposite",
                     Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection,
                              Direction(Vector3(0.0f, 0.0f, 1.0f)), Direction(Vector3(0.0f, 0.0f, -1.0f))),
                     false, Vector3(), 0.0f});
    cases.push_back({"mirror about a zero axis",
                     Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection,
                              Direction(Vector3(0.0f, 0.0f, 1.0f)), Direction(Vector3())),
                     false, Vector3(), 0.0f});
    for (const VectorCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        // The primary is the other unit here, so Actor::Primary and Actor::FirstSpawner give
        // different positions.
        const WorldActionVector3Result result = Evaluate(*each.vector, other, Vector3(7.0f, 50.0f, 9.0f));
        EXPECT_EQ(result.isValid, each.isValid);
        if (each.isValid)
        {
            ExpectVector(result.value, each.expected, each.tolerance);
            EXPECT_TRUE(result.value.IsFinite());
        }
        // Invalid cases must stay silent too. An assert is kept for recipes that are built
        // wrongly, not for actors or values that happen to be absent.
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
}

TEST_F(WorldActionVector3Test, TheActorsEventPhysicsGivesItsStartDirectionWhileItRuns)
{
    const auto startDirection = Make(Source::ActorEventPhysicsParamsStartDirection, Actor::CurrentSpawner);
    EXPECT_FALSE(Evaluate(*startDirection).isValid) << "no event physics";
    // The knockback has to begin inside a simulation step, like the evaluations. Its direction
    // (0.6, 0, 0.8) already has unit length, so it can be compared without tolerance.
    RunAsSimulation(world, [&] {
        spawner->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::Knockback(
            other, 12, 0.0f, Vector3(0.6f, 0.0f, 0.8f), 8.0f, 1.0f, 3.0f,
            UnitEventPhysicsFacingType::OriginalOrientation, true, 5, false, UnitEventPhysicsDisjoinType::Never));
    });
    ASSERT_TRUE(spawner->IUnit()->eventPhysics.IsActive());
    const WorldActionVector3Result result = Evaluate(*startDirection);
    EXPECT_TRUE(result.isValid);
    ExpectVector(result.value, Vector3(0.6f, 0.0f, 0.8f), 0.0f);
}

TEST_F(WorldActionVector3Test, RandomDirectionDrawsOnceFromTheWorldsStream)
{
    // This is a copy of the stream, taken before the evaluation. Drawing from it predicts the
    // result without moving the world's own stream.
    RandomStream stream = world.GetRandomStreamState();
    const Vector2 expected = stream.UnitVector2();
    const WorldActionVector3Result result = Evaluate(*Make(Source::RandomDirection));
    ASSERT_TRUE(result.isValid);
    // The 2D draw lies in the ground plane: its y becomes the world z, and the height is 0.
    ExpectVector(result.value, Vector3(expected.x, 0.0f, expected.y));
    // Equal states show that the recipe made the same single draw as the copy. An extra draw would
    // shift every later random result in the simulation.
    EXPECT_EQ(world.GetRandomStreamState().GetIy(), stream.GetIy());
}

TEST_F(WorldActionVector3Test, MissingSubVectorsAreReported)
{
    OutputCapture capture;
    EXPECT_FALSE(Evaluate(*Make(Source::NegativeDirection)).isValid);
    EXPECT_FALSE(Evaluate(*Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection, Direction(Vector3(1, 0, 0))))
                     .isValid);
    EXPECT_FALSE(Evaluate(*Make(Source::Invalid)).isValid);
    // One entry for each evaluation, in call order: no primary, a primary without its secondary,
    // and a source that no recipe handles. The evaluation goes on after the assert and returns an
    // invalid result.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"primarySubWorldActionVector3 != NULL",
                                                           "primarySubWorldActionVector3 != NULL && "
                                                           "secondarySubWorldActionVector3 != NULL",
                                                           "false"}));
}

TEST_F(WorldActionVector3Test, RotationFallsBackToTheUnitThenToTheIdentity)
{
    // The target is unset, so this direction can't be evaluated, which forces GetRotation to use
    // its fallback.
    const auto forwardTarget = Make(Source::ActorForward, Actor::Target);
    const auto toPoint =
        Combined(Source::DirectionFromPrimaryToSecondaryPosition, Make(Source::ActorPosition, Actor::FirstSpawner),
                 Make(Source::WorldActionParamsTargetPosition));
    Matrix33 expected;
    // A valid direction takes precedence over the fallback unit: the rotation is built from it
    // with world up, although another unit is passed in.
    expected.SetFromForwardAndUp(Evaluate(*toPoint).value, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(toPoint->GetRotation(other, params, Vector3()).IsEqual(expected));
    EXPECT_TRUE(forwardTarget->GetRotation(other, params, Vector3()).IsEqual(Rotation(other)));
    OutputCapture capture;
    // With neither a direction nor a unit left, the default matrix comes back, and the missing
    // unit is reported.
    EXPECT_TRUE(forwardTarget->GetRotation(nullptr, params, Vector3()).IsEqual(Matrix33()));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"fallbackRotationUnit != NULL"});
    // Asserts pile up in the capture, so it is emptied before the next exact comparison.
    capture.Clear();
    // A position can't give a facing. The type is checked even though the missing target would
    // make the evaluation fail anyway.
    Make(Source::ActorPosition, Actor::Target)->GetRotation(other, params, Vector3());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"GetVector3Type() == WorldActionVector3Type::Direction"});
}

TEST_F(WorldActionVector3Test, Presets)
{
    using V = WorldActionVector3ValueType;
    // Gives the target and previous-spawner presets a unit to resolve. The primary is the spawner
    // in this test, so the last case runs from other back to spawner, (-0.6, 0, -0.8).
    params.target = other;
    params.previousSpawner = other;
    const Vector3 spawnerPosition = Position(spawner);
    const Vector3 otherPosition = Position(other);
    const Vector3 spawnPoint(11.0f, 0.0f, 20.0f);
    // Normalizes a local copy and returns it by value. The expected directions must match exactly,
    // so they are computed from the same end points rather than written as rounded literals.
    const auto between = [](const Vector3& from, const Vector3& to) {
        Vector3 d = to - from;
        return d.Normalize();
    };
    struct PresetCase
    {
        V type;
        Vector3 expected;
    };
    const PresetCase cases[] = {
        {V::ParamsTargetPosition, params.targetPoint},
        {V::ActorPositionFirstSpawner, spawnerPosition},
        {V::ActorPositionCurrentSpawner, spawnerPosition},
        {V::ActorPositionTarget, otherPosition},
        {V::ActorForwardFirstSpawner, Rotation(spawner).GetRow(2)},
        {V::ActorForwardCurrentSpawner, Rotation(spawner).GetRow(2)},
        {V::ActorForwardTarget, Rotation(other).GetRow(2)},
        {V::DefaultUnitForward, Vector3(0.0f, 0.0f, 1.0f)},
        {V::DirectionFromActorPositionFirstSpawnerToParamsTargetPosition, between(spawnerPosition, params.targetPoint)},
        {V::DirectionFromActorPositionCurrentSpawnerToParamsTargetPosition,
         between(spawnerPosition, params.targetPoint)},
        {V::DirectionFromActorPositionFirstSpawnerToActorPositionTarget, between(spawnerPosition, otherPosition)},
        {V::DirectionFromActorPositionFirstSpawnerToActorPositionCurrentSpawner, Vector3(1.0f, 0.0f, 0.0f)},
        {V::DirectionFromActorPositionCurrentSpawnerToUnitSpawnPosition,
         between(spawnerPosition, GroundUnder(spawnPoint.x, spawnPoint.z))},
        {V::DirectionFromActorPositionPreviousSpawnerToActorPositionPrimary, between(otherPosition, spawnerPosition)},
    };
    for (const PresetCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        WorldActionVector3 vector;
        vector.InitPreset(each.type);
        const WorldActionVector3Result result = Evaluate(vector, spawner, spawnPoint);
        ASSERT_TRUE(result.isValid);
        ExpectVector(result.value, each.expected);
    }
    // Only the source type is checked, because without a buff this preset evaluates to an invalid
    // result, as in Recipes.
    WorldActionVector3 buffValue;
    buffValue.InitPreset(V::BuffVector3ValuePosition);
    EXPECT_EQ(buffValue.sourceType, Source::BuffVector3ValuePosition);
    OutputCapture capture;
    WorldActionVector3 custom;
    // Custom slots are filled by an ability definition and have no preset. Asking for one asserts
    // and leaves the source Invalid.
    custom.InitPreset(V::CustomDirection0);
    EXPECT_EQ(custom.sourceType, Source::Invalid);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(WorldActionVector3Test, ParamsFindTheDefinitionsVector)
{
    using V = WorldActionVector3ValueType;
    // The recipe is stored in the definition, and params reaches it through proxySourceAbility,
    // which the fixture has set.
    ability.def.Vector(V::CustomPosition0).InitPreset(V::ActorPositionFirstSpawner);
    WorldActionVector3Result result;
    RunAsSimulation(world, [&] { result = params.GetVector3(V::CustomPosition0, nullptr, nullptr, Vector3()); });
    EXPECT_TRUE(result.isValid);
    ExpectVector(result.value, Position(spawner));

    OutputCapture capture;
    EXPECT_FALSE(params.GetVector3(V::Invalid, nullptr, nullptr, Vector3()).isValid);
    EXPECT_FALSE(WorldActionParams().GetVector3(V::CustomPosition0, nullptr, nullptr, Vector3()).isValid);
    // V::Invalid fails the index check, while default params fail earlier for want of a source
    // ability. Both return an invalid result instead of reading a vector.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"IsIndexValid(i)", "proxySourceAbility != NULL"}));
}

TEST(WorldActionVector3ValidationTest, LogsSubVectorsOfTheWrongType)
{
    // Each call builds a new recipe, since Combined takes over the ones it is given.
    const auto position = [] { return Make(Source::WorldActionParamsTargetPosition); };
    const auto direction = [] { return Direction(Vector3(0.0f, 0.0f, 1.0f)); };
    struct ValidationCase
    {
        std::unique_ptr<WorldActionVector3> vector;
        // The exact log line without its newline, or null when the recipe is well formed and
        // nothing may be printed.
        const char* line;
    };
    std::vector<ValidationCase> cases;
    cases.push_back({Combined(Source::NegativeDirection, position()),
                     "Ability_Vectors has NegativeDirection WorldActionVector3 with Position type"});
    cases.push_back(
        {Combined(Source::DirectionFromPrimaryToSecondaryPosition, position(), direction()),
         "Ability_Vectors has DirectionFromPrimaryToSecondaryPosition WorldActionVector3 with Direction type."});
    // An offset needs a position first and a direction second. Here the primary is a direction,
    // and the log calls the pair mismatched rather than naming one type.
    cases.push_back(
        {Combined(Source::WorldSpaceOffsetFromWorldActionVector3, direction(), direction()),
         "Ability_Vectors has WorldSpaceOffsetFromWorldActionVector3 WorldActionVector3 with mismatched type."});
    cases.push_back(
        {Combined(Source::ProjectedPrimaryDirectionOntoSecondaryDirection, direction(), position()),
         "Ability_Vectors has ProjectedPrimaryDirectionOntoSecondaryDirection WorldActionVector3 with Position type."});
    cases.push_back(
        {Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection, position(), direction()),
         "Ability_Vectors has MirrorPrimaryDirectionAlongSecondaryDirection WorldActionVector3 with Position type."});
    cases.push_back({Combined(Source::NegativeDirection, direction()), nullptr});
    cases.push_back({Combined(Source::DirectionFromPrimaryToSecondaryPosition, position(), position()), nullptr});
    cases.push_back({Combined(Source::WorldSpaceOffsetFromWorldActionVector3, position(), direction()), nullptr});
    cases.push_back(
        {Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection, direction(), direction()), nullptr});
    WorldActionAbilityDef def("Ability_Vectors");
    for (const ValidationCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.vector->sourceType));
        OutputCapture capture;
        each.vector->Validate(def);
        if (each.line == nullptr)
            EXPECT_TRUE(capture.Prints().empty());
        else
            EXPECT_EQ(capture.Prints(), std::vector<std::string>{std::string(each.line) + "\n"});
    }
}

TEST(WorldActionVector3RecordTest, RoundTripsNestedRecipes)
{
    auto offset = Combined(Source::WorldSpaceOffsetFromWorldActionVector3, Make(Source::ActorPosition, Actor::Target),
                           Combined(Source::NegativeDirection, Direction(Vector3(0.25f, 0.0f, -1.5f))));
    offset->distanceValue = WorldActionValueType::Range0;
    // Sub-vectors are archived under labels for their role, position and direction, not under
    // their member names. Renaming a label would break reading of existing text.
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, *offset)),
              (std::vector<std::string>{"vector3SourceType", "position", "direction", "distanceValue"}));
    ExpectRoundTrip(*offset);
    ExpectRoundTrip(*Combined(Source::MirrorPrimaryDirectionAlongSecondaryDirection,
                              Make(Source::ActorCross, Actor::Primary), Make(Source::RandomDirection)));
    WorldActionVector3 copy = *offset;
    EXPECT_TRUE(copy == *offset);
    // Reaches through the negation to the innermost direction. If the copy shared any level with
    // the original, both would change together and still compare equal.
    copy.secondarySubWorldActionVector3->primarySubWorldActionVector3->direction.x = 1.0f;
    EXPECT_FALSE(copy == *offset) << "a copy owns sub-vectors of its own";
}

TEST(WorldActionVector3RecordTest, NestingBeyondTheArchiveLimitIsRefused)
{
    auto chain = Direction(Vector3(0.0f, 0.0f, 1.0f));
    // Wraps the direction two levels more than kMaxObjectDepth, which puts the chain over the
    // limit. Each pass moves the old chain into the new outer recipe.
    for (int32_t depth = 0; depth < kMaxObjectDepth + 2; ++depth)
        chain = Combined(Source::NegativeDirection, std::move(chain));
    for (RoundTrip::Form form : {RoundTrip::Form::Text, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, *chain);
        WorldActionVector3 read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        // Writing accepts the deep chain; the limit is applied on reading. A single error is
        // expected, so the refusal isn't repeated for every level on the way out.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find("is nested too deeply"), std::string::npos) << result.errors[0];
    }
}
}
