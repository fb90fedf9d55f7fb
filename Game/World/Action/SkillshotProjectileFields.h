// The fields of the actions that launch skill-shot projectiles, and the launch of one: a unit of a
// definition with the SkillShotProjectile trait, whose flight comes from the buff it carries, which
// is active before the action returns. Definition data embedded in the projectile actions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class EntityDef;
class WorldActionParams;

class SkillshotProjectileFields : public Archivable
{
public:
    // "projectile", "projectileSpawnOrientationForwardValue", "boundsType", then for BoundingRadius
    // "projectileBoundingRadiusValue", for BoundingBox "halfBoundingBoxWidthValue" and
    // "halfBoundingBoxLengthValue"; "buffOnProjectile", "copyParentBuffValues". A bounds type
    // outside the three reports "false".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The projectile at spawnPoint facing the orientation value (fallbackUnit's facing without it),
    // owned as the params' ownership, its buff aimed at targetPoint and already active. The buff
    // (null without one) goes to createdBuff; false when no projectile could be made (reported).
    bool Launch(const WorldActionParams& params, const Vector3& spawnPoint, const Entity* fallbackUnit,
                const Vector3& targetPoint, Entity*& createdBuff) const;

    void Validate(const EntityDef& def, const char* kindName) const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) const;
    // AppliedBuff: buffOnProjectile's proxy; Width: the radius or half-width value for every bounds
    // type; Length: the half-length value.
    bool QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const;

    EntityDefId projectile;
    WorldActionVector3ValueType projectileSpawnOrientationForwardValue = WorldActionVector3ValueType::Invalid;
    WorldActionCreatedEntityBoundsType boundsType = WorldActionCreatedEntityBoundsType::Invalid;
    WorldActionValueType projectileBoundingRadiusValue = WorldActionValueType::Invalid;
    WorldActionValueType halfBoundingBoxWidthValue = WorldActionValueType::Invalid;
    WorldActionValueType halfBoundingBoxLengthValue = WorldActionValueType::Invalid;
    EntityDefId buffOnProjectile;
    bool copyParentBuffValues = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
