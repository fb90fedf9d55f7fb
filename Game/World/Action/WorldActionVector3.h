// A recipe for a position or a direction that a world action places things by (projectiles, created
// units, effects, teleports), worked out at the moment of use from the params, the actors' units,
// the buff and the world. Recipes nest: a vector owns its sub-vectors and destroys them with itself.
// Evaluation runs inside the lock-step simulation; it draws from the world's stream only for
// RandomDirection.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"
#include "Game/World/Action/WorldActionVector3Result.h"

#include <memory>

class Entity;
class EntityDef;
class WorldActionParams;

// What a recipe yields; never archived by name.
enum class WorldActionVector3Type
{
    Invalid = -1,
    Position,
    Direction,
};

class WorldActionVector3 : public Archivable
{
public:
    WorldActionVector3() = default;
    // Copies the sub-vectors too.
    WorldActionVector3(const WorldActionVector3& source);
    WorldActionVector3& operator=(const WorldActionVector3& source);
    virtual ~WorldActionVector3() = default;

    // Position or Direction by the source type; an invalid source type reports "false".
    WorldActionVector3Type GetVector3Type() const;
    // primary and secondary are the entities of the actors Primary and Secondary (either may be null);
    // spawnPoint is the point UnitSpawnPosition puts on the ground. Invalid when an actor, the buff,
    // the world or a sub-vector is missing or gives nothing.
    WorldActionVector3Result Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                      const Vector3& spawnPoint) const;
    // For a Direction recipe: the rotation facing the evaluated direction with up (0, 1, 0); when it
    // gives nothing, the rotation of the fallback unit; without that unit (reported) the identity.
    Matrix33 GetRotation(const Entity* fallbackRotationUnit, const WorldActionParams& params,
                         const Vector3& spawnPoint) const;
    // Fills the recipe of a preset value type (0 to 14); a custom type reports "false".
    void InitPreset(WorldActionVector3ValueType valueType);
    // Logs, with the definition's name, a sub-vector of the wrong type, one level deep.
    void Validate(const EntityDef& owningDef) const;

    // "vector3SourceType", then the keys of that source type: "contextActor" (0-4); "direction" (10);
    // "sourceDirection" (11); "primaryPosition", "secondaryPosition" (12); "position", "direction",
    // "distanceValue" (13); "primaryDirection", "secondaryDirection" (14, 15). Sub-vectors are nested
    // records, created when their slot is empty.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The whole recipe, sub-vectors included.
    bool operator==(const WorldActionVector3& rhs) const;

    WorldActionVector3SourceType sourceType = WorldActionVector3SourceType::Invalid;
    WorldActionActor contextActor = WorldActionActor::Invalid;
    std::unique_ptr<WorldActionVector3> primarySubWorldActionVector3;
    std::unique_ptr<WorldActionVector3> secondarySubWorldActionVector3;
    WorldActionValueType distanceValue = WorldActionValueType::Invalid;
    Vector3 direction;

private:
    WorldActionVector3Result EvaluateActor(const WorldActionParams& params, Entity* primary, Entity* secondary) const;
    WorldActionVector3Result EvaluateSource(const WorldActionParams& params, const Vector3& spawnPoint) const;
    WorldActionVector3Result Combine(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                     const Vector3& p, const Vector3& s) const;
    // The labels of the two sub-vectors for the source type; null where it has none.
    const char* PrimaryLabel() const;
    const char* SecondaryLabel() const;
};
