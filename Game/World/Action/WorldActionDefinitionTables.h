// What a definition that runs world actions (an ability's) offers them: its value table for each
// value type and its vector for each vector value type. The definition gives itself through
// EntityDef::WorldActionTables.
#pragma once

#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class Entity;
class WorldActionValueTable;
class WorldActionVector3;

class WorldActionDefinitionTables
{
public:
    // The table of valueType; owningPlayer (may be null) is the player whose items may hold a
    // replacing table. Null for a value type outside the definition's tables.
    virtual const WorldActionValueTable* GetValueTable(WorldActionValueType valueType,
                                                       const Entity* owningPlayer) const = 0;
    // Null for a value type outside the definition's vectors.
    virtual const WorldActionVector3* GetVector3(WorldActionVector3ValueType valueType) const = 0;

protected:
    ~WorldActionDefinitionTables() = default;
};
