// The fields of the actions that create units of a definition, and the creation of one such unit at
// a point: its facing, owner, level, lifetime, the buff put on it, whom it follows and who hears of
// it. Definition data embedded in the unit-creating actions.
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
struct CreateUnitParams;

class CreatedUnitFields : public Archivable
{
public:
    // "unitTypeToCreate", "unitOwnerActor", "useActionLevelAsUnitLevel", "unitCountValue",
    // "spawnOrientationForwardValue", "unitLifetimeValue", "buffOnCreatedUnit", "copyParentBuffValues",
    // "createdUnitLinkType", "skinGroupInheritanceActor", "creationCallbackActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The creation parameters of one unit at point: facing from the orientation value with
    // fallbackUnit, the owner actor's team and player (actors resolved with primary and
    // secondary), level and lifetime, and the skin group of the inheritance actor's unit (else the
    // default group).
    CreateUnitParams MakeParams(const WorldActionParams& params, const Vector3& point, const Entity* fallbackUnit,
                                Entity* primary, Entity* secondary) const;
    // What follows a created unit: its buff (returned, or null) aimed at buffPoint, the link to the
    // owner's player and the creation callback.
    Entity* FinishUnit(const WorldActionParams& params, Entity* newUnit, const Vector3& buffPoint, Entity* primary,
                       Entity* secondary) const;

    // The created definition must exist, its buff when named, and an owner must be named for the
    // links that follow a player; kindText names the kind in the owner reports.
    void Validate(const EntityDef& def, const char* kindText) const;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) const;
    // AppliedBuff: the proxy of buffOnCreatedUnit.
    bool QueryAppliedBuff(WorldActionPropertyQuery& query, WorldActionProperty property) const;

    EntityDefId unitTypeToCreate;
    WorldActionActor unitOwnerActor = WorldActionActor::Invalid;
    bool useActionLevelAsUnitLevel = false;
    WorldActionValueType unitCountValue = WorldActionValueType::Invalid;
    WorldActionVector3ValueType spawnOrientationForwardValue = WorldActionVector3ValueType::Invalid;
    WorldActionValueType unitLifetimeValue = WorldActionValueType::Invalid;
    EntityDefId buffOnCreatedUnit;
    bool copyParentBuffValues = false;
    WorldActionCreatedEntityLinkType createdUnitLinkType = WorldActionCreatedEntityLinkType::Invalid;
    WorldActionActor skinGroupInheritanceActor = WorldActionActor::Invalid;
    WorldActionActor creationCallbackActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
