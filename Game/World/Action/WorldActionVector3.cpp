/*
 * Works out a position or direction from a tree of nodes, where a node's source type decides which
 * of its fields count. Evaluate sends types that read an actor's unit to EvaluateActor and other
 * leaves to EvaluateSource; for the rest it evaluates the sub-vectors first and passes their
 * values to Combine. A failed step comes back with isValid false and ends the evaluation above it.
 * InitPreset and Read fill the same tree that Write stores, with the label methods tying source
 * types to archive keys. A new source type therefore has to be fitted into the range checks, the
 * switches and the labels together.
 */
#include "Game/World/Action/WorldActionVector3.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

namespace
{
using Source = WorldActionVector3SourceType;

// Marks a value as usable. The failing paths return a default WorldActionVector3Result instead,
// whose isValid is false.
WorldActionVector3Result Found(const Vector3& value)
{
    return WorldActionVector3Result{true, value};
}

// Works on its own copy of v, so the operands that Combine passes by const reference stay as they
// were.
Vector3 Normalized(Vector3 v)
{
    return v.Normalize();
}

// Makes a node without sub-vectors for InitPreset; the caller owns it. The actor matters just for
// the source types that HasContextActor accepts.
std::unique_ptr<WorldActionVector3> Leaf(Source sourceType, WorldActionActor actor = WorldActionActor::Invalid)
{
    auto vector = std::make_unique<WorldActionVector3>();
    vector->sourceType = sourceType;
    vector->contextActor = actor;
    return vector;
}

// Clones a whole subtree: make_unique runs the copy constructor, which assigns, which calls CopyOf
// again one level down until it meets empty slots.
std::unique_ptr<WorldActionVector3> CopyOf(const std::unique_ptr<WorldActionVector3>& source)
{
    return source != nullptr ? std::make_unique<WorldActionVector3>(*source) : nullptr;
}

bool AreEqual(const std::unique_ptr<WorldActionVector3>& a, const std::unique_ptr<WorldActionVector3>& b)
{
    // With at least one side empty, the pointers are equal only if both are empty. Past this point
    // both can be dereferenced, and the comparison goes by content, not by address.
    if (a == nullptr || b == nullptr)
        return a == b;
    return *a == *b;
}

// Gives Invalid for an empty slot without calling GetVector3Type, so Validate can ask about
// sub-vectors that were never set.
WorldActionVector3Type TypeOf(const std::unique_ptr<WorldActionVector3>& vector)
{
    return vector != nullptr ? vector->GetVector3Type() : WorldActionVector3Type::Invalid;
}

bool IsSourceKnown(Source sourceType)
{
    const int32_t value = static_cast<int32_t>(sourceType);
    return value >= 0 && value < kWorldActionVector3SourceTypeCount;
}

bool HasContextActor(Source sourceType)
{
    // A range test on the enum's numeric order, covering 0 to 4. A type inserted between these two
    // ends would be taken as one that reads contextActor, both in Evaluate and in the archive.
    return static_cast<int32_t>(sourceType) >= static_cast<int32_t>(Source::ActorPosition) &&
           static_cast<int32_t>(sourceType) <= static_cast<int32_t>(Source::ActorEventPhysicsParamsStartDirection);
}

bool HasSubVectors(Source sourceType)
{
    // The same kind of range test, covering 11 to 15. NegativeDirection belongs to it although it
    // has just a primary sub-vector, which Evaluate handles separately.
    return static_cast<int32_t>(sourceType) >= static_cast<int32_t>(Source::NegativeDirection) &&
           static_cast<int32_t>(sourceType) <=
               static_cast<int32_t>(Source::MirrorPrimaryDirectionAlongSecondaryDirection);
}
}

WorldActionVector3::WorldActionVector3(const WorldActionVector3& source)
{
    *this = source;
}

// Written out because unique_ptr members rule out a defaulted copy. After it, the two recipes
// share no nodes, so changing a sub-vector of one leaves the other alone.
WorldActionVector3& WorldActionVector3::operator=(const WorldActionVector3& source)
{
    // Assigning a recipe to itself would merely clone its own sub-vectors and throw the old ones
    // away.
    if (this == &source)
        return *this;
    sourceType = source.sourceType;
    contextActor = source.contextActor;
    primarySubWorldActionVector3 = CopyOf(source.primarySubWorldActionVector3);
    secondarySubWorldActionVector3 = CopyOf(source.secondarySubWorldActionVector3);
    distanceValue = source.distanceValue;
    direction = source.direction;
    return *this;
}

WorldActionVector3Type WorldActionVector3::GetVector3Type() const
{
    // Looks at this node alone. NegativeDirection reports Direction even when its sub-vector is a
    // position; such a mismatch is for Validate to log.
    switch (sourceType)
    {
    case Source::ActorPosition:
    case Source::ActorOwnerSpawnPosition:
    case Source::BuffVector3ValuePosition:
    case Source::UnitSpawnPosition:
    case Source::WorldActionParamsTargetPosition:
    case Source::WorldSpaceOffsetFromWorldActionVector3:
        return WorldActionVector3Type::Position;
    case Source::ActorForward:
    case Source::ActorCross:
    case Source::ActorEventPhysicsParamsStartDirection:
    case Source::BuffVector3ValueDirection:
    case Source::RandomDirection:
    case Source::WorldSpaceDirection:
    case Source::NegativeDirection:
    case Source::DirectionFromPrimaryToSecondaryPosition:
    case Source::ProjectedPrimaryDirectionOntoSecondaryDirection:
    case Source::MirrorPrimaryDirectionAlongSecondaryDirection:
        return WorldActionVector3Type::Direction;
    default:
        ASSERT(false);
        return WorldActionVector3Type::Invalid;
    }
}

WorldActionVector3Result WorldActionVector3::EvaluateActor(const WorldActionParams& params, Entity* primary,
                                                           Entity* secondary) const
{
    // Resolves contextActor to an entity and then to its unit. An absent entity and an entity
    // without a unit end the same way, with an invalid result, before the basis is read.
    const Entity* actor = params.GetActorEntity(contextActor, primary, secondary);
    const IUnit* unit = actor != nullptr ? actor->IUnit() : nullptr;
    if (unit == nullptr)
        return WorldActionVector3Result();
    const Basis& basis = unit->basis.Basis();
    switch (sourceType)
    {
    case Source::ActorPosition:
        return Found(basis.position);
    case Source::ActorOwnerSpawnPosition:
    {
        Vector3 location;
        const World* world = actor->World();
        // The order of the tests matters: the player index is read only for a unit that has a
        // player, and the world is dereferenced only after the null check.
        if (!unit->ownership.HasPlayer() || world == nullptr ||
            !WorldActionLookups::GetPlayerSpawnLocation(*world, unit->ownership.PlayerIndex(), location))
            return WorldActionVector3Result();
        return Found(location);
    }
    case Source::ActorForward:
        // The rotation keeps its axes in rows: row 2 is the forward axis and row 0 the cross axis
        // returned by the next case.
        return Found(basis.rotation.GetRow(2));
    case Source::ActorCross:
        return Found(basis.rotation.GetRow(0));
    case Source::ActorEventPhysicsParamsStartDirection:
    {
        Vector3 startDirection;
        if (!WorldActionLookups::GetEventPhysicsStartDirection(*unit, startDirection))
            return WorldActionVector3Result();
        return Found(startDirection);
    }
    default:
        return WorldActionVector3Result();
    }
}

WorldActionVector3Result WorldActionVector3::EvaluateSource(const WorldActionParams& params,
                                                            const Vector3& spawnPoint) const
{
    switch (sourceType)
    {
    case Source::BuffVector3ValuePosition:
    case Source::BuffVector3ValueDirection:
    {
        Vector3 value;
        // The position and direction types read the same buff value; they differ only in what
        // GetVector3Type reports. The null test has to come first, as the buff is dereferenced for
        // the lookup.
        if (params.buff == nullptr || !WorldActionLookups::GetBuffVector3Value(*params.buff, value))
            return WorldActionVector3Result();
        return Found(value);
    }
    case Source::RandomDirection:
    {
        if (!ASSERT_AS(params.world != nullptr, "params.world != NULL"))
            return WorldActionVector3Result();
        // Draws from the world's stream on every evaluation, so an extra or skipped call on one
        // machine would shift the later draws there and break the lock step. The 2D vector lies in
        // the ground plane: (0.6, 0.8) becomes (0.6, 0, 0.8).
        const Vector2 onCircle = params.world->GetRandomStream().UnitVector2();
        return Found(Vector3(onCircle.x, 0.0f, onCircle.y));
    }
    case Source::UnitSpawnPosition:
        if (!ASSERT_AS(params.world != nullptr, "params.world != NULL"))
            return WorldActionVector3Result();
        return Found(params.world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(spawnPoint));
    case Source::WorldActionParamsTargetPosition:
        return Found(params.targetPoint);
    case Source::WorldSpaceDirection:
        // Returned as stored, without normalising. A direction of length 2 used by
        // WorldSpaceOffsetFromWorldActionVector3 therefore doubles the offset.
        return Found(direction);
    default:
        return WorldActionVector3Result();
    }
}

// Joins sub-vector values that Evaluate has already found valid: p comes from the primary, s from
// the secondary. It does not check whether they are positions or directions.
WorldActionVector3Result WorldActionVector3::Combine(const WorldActionParams& params, Entity* primary,
                                                     Entity* secondary, const Vector3& p, const Vector3& s) const
{
    switch (sourceType)
    {
    case Source::NegativeDirection:
        return Found(-p);
    case Source::DirectionFromPrimaryToSecondaryPosition:
        // Points from primary to secondary: p (2, 0, 0) and s (2, 0, 5) differ by (0, 0, 5), which
        // gives (0, 0, 1). A height difference stays part of the direction.
        return Found(Normalized(s - p));
    case Source::WorldSpaceOffsetFromWorldActionVector3:
    {
        if (!ASSERT_AS(params.world != nullptr, "params.world != NULL"))
            return WorldActionVector3Result();
        // The distance is looked up by value type through the params at the moment of use, so it
        // can differ between two evaluations of one recipe.
        const float distance = params.GetValue(distanceValue, primary, secondary);
        const float x = p.x + s.x * distance;
        const float z = p.z + s.z * distance;
        // Only x and z are carried over; the height comes from the ground there, not from p. With
        // p (10, 7, 5), s (0, 0, 1) and distance 3, the ground is asked for at x 10, z 8.
        return Found(params.world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z));
    }
    case Source::ProjectedPrimaryDirectionOntoSecondaryDirection:
    {
        // A zero axis projects nothing (the projection would divide by 0): its normalisation stands in.
        const Vector3 projected = IsEqualToZero(s.Length()) ? Vector3() : Vector3::ProjectOnto(p, s);
        // A primary at right angles to the axis leaves nothing after projection, so the axis
        // itself is the answer: p (1, 0, 0) on s (0, 0, 1) gives (0, 0, 1). The tolerance also
        // catches tiny remainders, whose direction would be mostly rounding error.
        if (IsEqual(projected.Length(), 0.0f, ZeroWithErrorTolerance))
            return Found(Normalized(s));
        return Found(Normalized(projected));
    }
    case Source::MirrorPrimaryDirectionAlongSecondaryDirection:
    {
        // Mirroring about a parallel or a zero axis has no direction of its own.
        if (Vector3::IsParallel(p, s) || IsEqualToZero(s.Length()))
            return WorldActionVector3Result();
        // Twice the part along the axis minus the vector flips the part across it. With p (0.6, 0,
        // 0.8) and s (0, 0, 1) the projection is (0, 0, 0.8) and the result (-0.6, 0, 0.8).
        const Vector3 projected = Vector3::ProjectOnto(p, s);
        return Found(Normalized(projected * 2.0f - p));
    }
    default:
        return WorldActionVector3Result();
    }
}

WorldActionVector3Result WorldActionVector3::Evaluate(const WorldActionParams& params, Entity* primary,
                                                      Entity* secondary, const Vector3& spawnPoint) const
{
    // Without this test an unknown type would fall through to EvaluateSource and come back invalid
    // with nothing reported.
    if (!ASSERT_AS(IsSourceKnown(sourceType), "false"))
        return WorldActionVector3Result();
    if (HasContextActor(sourceType))
        return EvaluateActor(params, primary, secondary);
    if (!HasSubVectors(sourceType))
        return EvaluateSource(params, spawnPoint);
    if (sourceType == Source::NegativeDirection)
    {
        if (!ASSERT_AS(primarySubWorldActionVector3 != nullptr, "primarySubWorldActionVector3 != NULL"))
            return WorldActionVector3Result();
        const WorldActionVector3Result p =
            primarySubWorldActionVector3->Evaluate(params, primary, secondary, spawnPoint);
        // Combine ignores its last argument for this type, so an empty vector fills the place.
        return p.isValid ? Combine(params, primary, secondary, p.value, Vector3()) : p;
    }
    if (!ASSERT_AS(primarySubWorldActionVector3 != nullptr && secondarySubWorldActionVector3 != nullptr,
                   "primarySubWorldActionVector3 != NULL && secondarySubWorldActionVector3 != NULL"))
        return WorldActionVector3Result();
    // The primary goes first, and its failure skips the secondary. Both facts are part of the
    // simulation's behaviour, since a RandomDirection in either branch draws from the shared
    // stream; swapping the two calls would change which branch gets which draw.
    const WorldActionVector3Result p = primarySubWorldActionVector3->Evaluate(params, primary, secondary, spawnPoint);
    if (!p.isValid)
        return p;
    const WorldActionVector3Result s = secondarySubWorldActionVector3->Evaluate(params, primary, secondary, spawnPoint);
    if (!s.isValid)
        return s;
    return Combine(params, primary, secondary, p.value, s.value);
}

Matrix33 WorldActionVector3::GetRotation(const Entity* fallbackRotationUnit, const WorldActionParams& params,
                                         const Vector3& spawnPoint) const
{
    ASSERT(GetVector3Type() == WorldActionVector3Type::Direction);
    // Passes no primary or secondary entity, so a recipe used for a rotation cannot rely on the
    // caller to supply those two actors.
    const WorldActionVector3Result result = Evaluate(params, nullptr, nullptr, spawnPoint);
    Matrix33 rotation;
    if (result.isValid)
    {
        rotation.SetFromForwardAndUp(result.value, Vector3(0.0f, 1.0f, 0.0f));
        return rotation;
    }
    // Reached only when the recipe gave nothing. The fallback unit is looked up this late, so a
    // caller whose recipe succeeds may pass null without a report.
    const IUnit* unit = fallbackRotationUnit != nullptr ? fallbackRotationUnit->IUnit() : nullptr;
    if (!ASSERT_AS(unit != nullptr, "fallbackRotationUnit != NULL"))
        return rotation;
    return unit->basis.Basis().rotation;
}

void WorldActionVector3::InitPreset(WorldActionVector3ValueType valueType)
{
    using V = WorldActionVector3ValueType;
    using A = WorldActionActor;
    // One preset as a flat row: the outer node and up to two leaves. Presets thus nest one level
    // at most; deeper trees come from the archive.
    struct Recipe
    {
        Source sourceType;
        A actor;
        Source primarySource;
        A primaryActor;
        Source secondarySource;
        A secondaryActor;
    };
    // The start is an actor's position in all of these presets; the end may be another actor, the
    // target point or the spawn position, with toActor Invalid when the end reads no actor.
    const auto directionBetween = [](A from, Source toSource, A toActor) {
        return Recipe{Source::DirectionFromPrimaryToSecondaryPosition,
                      A::Invalid,
                      Source::ActorPosition,
                      from,
                      toSource,
                      toActor};
    };
    const auto leaf = [](Source source, A actor) {
        return Recipe{source, actor, Source::Invalid, A::Invalid, Source::Invalid, A::Invalid};
    };
    Recipe recipe = leaf(Source::Invalid, A::Invalid);
    switch (valueType)
    {
    case V::ParamsTargetPosition:
        recipe = leaf(Source::WorldActionParamsTargetPosition, A::Invalid);
        break;
    case V::ActorPositionFirstSpawner:
        recipe = leaf(Source::ActorPosition, A::FirstSpawner);
        break;
    case V::ActorPositionCurrentSpawner:
        recipe = leaf(Source::ActorPosition, A::CurrentSpawner);
        break;
    case V::ActorPositionTarget:
        recipe = leaf(Source::ActorPosition, A::Target);
        break;
    case V::ActorForwardFirstSpawner:
        recipe = leaf(Source::ActorForward, A::FirstSpawner);
        break;
    case V::ActorForwardCurrentSpawner:
        recipe = leaf(Source::ActorForward, A::CurrentSpawner);
        break;
    case V::ActorForwardTarget:
        recipe = leaf(Source::ActorForward, A::Target);
        break;
    case V::BuffVector3ValuePosition:
        recipe = leaf(Source::BuffVector3ValuePosition, A::Invalid);
        break;
    case V::DefaultUnitForward:
        recipe = leaf(Source::WorldSpaceDirection, A::Invalid);
        break;
    case V::DirectionFromActorPositionFirstSpawnerToParamsTargetPosition:
        recipe = directionBetween(A::FirstSpawner, Source::WorldActionParamsTargetPosition, A::Invalid);
        break;
    case V::DirectionFromActorPositionCurrentSpawnerToParamsTargetPosition:
        recipe = directionBetween(A::CurrentSpawner, Source::WorldActionParamsTargetPosition, A::Invalid);
        break;
    case V::DirectionFromActorPositionFirstSpawnerToActorPositionTarget:
        recipe = directionBetween(A::FirstSpawner, Source::ActorPosition, A::Target);
        break;
    case V::DirectionFromActorPositionFirstSpawnerToActorPositionCurrentSpawner:
        recipe = directionBetween(A::FirstSpawner, Source::ActorPosition, A::CurrentSpawner);
        break;
    case V::DirectionFromActorPositionCurrentSpawnerToUnitSpawnPosition:
        recipe = directionBetween(A::CurrentSpawner, Source::UnitSpawnPosition, A::Invalid);
        break;
    case V::DirectionFromActorPositionPreviousSpawnerToActorPositionPrimary:
        recipe = directionBetween(A::PreviousSpawner, Source::ActorPosition, A::Primary);
        break;
    default:
        // The custom vectors come from the definition's data.
        ASSERT(false);
        // Leaves before the reset below, so a value type without a preset keeps the recipe's
        // former contents.
        return;
    }
    *this = WorldActionVector3();
    sourceType = recipe.sourceType;
    contextActor = recipe.actor;
    // Recipe has no slot for a vector, so the one preset built on a stored direction,
    // DefaultUnitForward, gets its +z axis here.
    if (sourceType == Source::WorldSpaceDirection)
        direction = Vector3(0.0f, 0.0f, 1.0f);
    // An Invalid primary source marks a leaf preset, whose two slots stay empty after the reset.
    if (recipe.primarySource != Source::Invalid)
    {
        primarySubWorldActionVector3 = Leaf(recipe.primarySource, recipe.primaryActor);
        secondarySubWorldActionVector3 = Leaf(recipe.secondarySource, recipe.secondaryActor);
    }
}

void WorldActionVector3::Validate(const EntityDef& owningDef) const
{
    const char* name = owningDef.entityDefId.GetName();
    // Sub-vector types are read once, ahead of the switch. An empty slot counts as Invalid, so a
    // NegativeDirection without its sub-vector is logged as well. Nothing is repaired or rejected
    // here; the outcome is just log lines.
    const WorldActionVector3Type primaryType = TypeOf(primarySubWorldActionVector3);
    const WorldActionVector3Type secondaryType = TypeOf(secondarySubWorldActionVector3);
    const bool bothDirections =
        primaryType == WorldActionVector3Type::Direction && secondaryType == WorldActionVector3Type::Direction;
    switch (sourceType)
    {
    case Source::NegativeDirection:
        if (primaryType != WorldActionVector3Type::Direction)
            OUTPUT_PRINT("%s has NegativeDirection WorldActionVector3 with Position type", name);
        break;
    case Source::DirectionFromPrimaryToSecondaryPosition:
        if (primaryType == WorldActionVector3Type::Direction || secondaryType == WorldActionVector3Type::Direction)
            OUTPUT_PRINT("%s has DirectionFromPrimaryToSecondaryPosition WorldActionVector3 with Direction type.",
                         name);
        break;
    case Source::WorldSpaceOffsetFromWorldActionVector3:
        if (primaryType != WorldActionVector3Type::Position || secondaryType != WorldActionVector3Type::Direction)
            OUTPUT_PRINT("%s has WorldSpaceOffsetFromWorldActionVector3 WorldActionVector3 with mismatched type.",
                         name);
        break;
    case Source::ProjectedPrimaryDirectionOntoSecondaryDirection:
        if (!bothDirections)
            OUTPUT_PRINT(
                "%s has ProjectedPrimaryDirectionOntoSecondaryDirection WorldActionVector3 with Position type.", name);
        break;
    case Source::MirrorPrimaryDirectionAlongSecondaryDirection:
        if (!bothDirections)
            OUTPUT_PRINT("%s has MirrorPrimaryDirectionAlongSecondaryDirection WorldActionVector3 with Position type.",
                         name);
        break;
    default:
        break;
    }
}

// Decides which slots Read and Write visit, null meaning that the slot is skipped. The strings are
// archive keys, so renaming one cuts off data already written with it.
const char* WorldActionVector3::PrimaryLabel() const
{
    switch (sourceType)
    {
    case Source::NegativeDirection:
        return "sourceDirection";
    case Source::DirectionFromPrimaryToSecondaryPosition:
        return "primaryPosition";
    case Source::WorldSpaceOffsetFromWorldActionVector3:
        return "position";
    case Source::ProjectedPrimaryDirectionOntoSecondaryDirection:
    case Source::MirrorPrimaryDirectionAlongSecondaryDirection:
        return "primaryDirection";
    default:
        return nullptr;
    }
}

// NegativeDirection is missing here on purpose of its shape: it has one operand, so its secondary
// slot is neither read nor written.
const char* WorldActionVector3::SecondaryLabel() const
{
    switch (sourceType)
    {
    case Source::DirectionFromPrimaryToSecondaryPosition:
        return "secondaryPosition";
    case Source::WorldSpaceOffsetFromWorldActionVector3:
        return "direction";
    case Source::ProjectedPrimaryDirectionOntoSecondaryDirection:
    case Source::MirrorPrimaryDirectionAlongSecondaryDirection:
        return "secondaryDirection";
    default:
        return nullptr;
    }
}

void WorldActionVector3::Read(Archive& archive)
{
    // Has to be read first, since the tests below and both labels go by it. Fields the new type
    // does not use keep the values they held before.
    ReadEnum(archive, "vector3SourceType", sourceType);
    if (HasContextActor(sourceType))
        ReadEnum(archive, "contextActor", contextActor);
    if (sourceType == Source::WorldSpaceDirection)
        archive.ReadVector3("direction", direction);
    if (const char* label = PrimaryLabel())
    {
        // A node already in the slot is read into in place; ReadObject needs an existing object,
        // and its own Read builds the next level the same way.
        if (primarySubWorldActionVector3 == nullptr)
            primarySubWorldActionVector3 = std::make_unique<WorldActionVector3>();
        archive.ReadObject(label, *primarySubWorldActionVector3);
    }
    if (const char* label = SecondaryLabel())
    {
        if (secondarySubWorldActionVector3 == nullptr)
            secondarySubWorldActionVector3 = std::make_unique<WorldActionVector3>();
        archive.ReadObject(label, *secondarySubWorldActionVector3);
    }
    if (sourceType == Source::WorldSpaceOffsetFromWorldActionVector3)
        ReadEnum(archive, "distanceValue", distanceValue);
}

void WorldActionVector3::Write(Archive& archive)
{
    // Mirrors Read key by key and in the same order; a change to one of the two needs the same
    // change in the other.
    WriteEnum(archive, "vector3SourceType", sourceType);
    if (HasContextActor(sourceType))
        WriteEnum(archive, "contextActor", contextActor);
    if (sourceType == Source::WorldSpaceDirection)
        archive.WriteVector3("direction", direction);
    // A missing sub-vector is written as an empty recipe, so that the keys stay where a reader expects them.
    WorldActionVector3 empty;
    if (const char* label = PrimaryLabel())
        archive.WriteObject(label, primarySubWorldActionVector3 != nullptr ? *primarySubWorldActionVector3 : empty);
    if (const char* label = SecondaryLabel())
        archive.WriteObject(label, secondarySubWorldActionVector3 != nullptr ? *secondarySubWorldActionVector3 : empty);
    if (sourceType == Source::WorldSpaceOffsetFromWorldActionVector3)
        WriteEnum(archive, "distanceValue", distanceValue);
}

bool WorldActionVector3::operator==(const WorldActionVector3& rhs) const
{
    // Compares fields even when the source type does not use them: two ActorForward recipes with
    // different leftover distanceValue are unequal. The subtrees come last, so a cheap difference
    // ends the comparison before the recursion.
    return sourceType == rhs.sourceType && contextActor == rhs.contextActor && distanceValue == rhs.distanceValue &&
           direction.IsEqual(rhs.direction) &&
           AreEqual(primarySubWorldActionVector3, rhs.primarySubWorldActionVector3) &&
           AreEqual(secondarySubWorldActionVector3, rhs.secondarySubWorldActionVector3);
}
