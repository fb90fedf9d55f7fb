// An ability reduced to what world actions read of it: a definition holding a value table per value
// type and a vector per vector value type, and its proxy entity, for tests that drive
// WorldActionParams::GetValue and GetVector3 with tables of their own.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/PlainEntityDef.h"
#include "Game/World/Action/WorldActionDefinitionTables.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Action/WorldActionVector3.h"

#include <cstdint>

class WorldActionAbilityDef : public PlainEntityDef, public WorldActionDefinitionTables
{
public:
    explicit WorldActionAbilityDef(const char* name) { entityDefId.SetName(name); }

    const WorldActionDefinitionTables* WorldActionTables() const override { return this; }
    const WorldActionValueTable* GetValueTable(WorldActionValueType valueType, const Entity*) const override
    {
        const int32_t i = static_cast<int32_t>(valueType);
        return tables.IsIndexValid(i) ? &tables[i] : nullptr;
    }
    const WorldActionVector3* GetVector3(WorldActionVector3ValueType valueType) const override
    {
        const int32_t i = static_cast<int32_t>(valueType);
        return vectors.IsIndexValid(i) ? &vectors[i] : nullptr;
    }

    WorldActionValueTable& Table(WorldActionValueType valueType) { return tables[static_cast<int32_t>(valueType)]; }
    WorldActionVector3& Vector(WorldActionVector3ValueType valueType)
    {
        return vectors[static_cast<int32_t>(valueType)];
    }
    // A Fixed table of the five level values.
    void SetFixed(WorldActionValueType valueType, float v0, float v1, float v2, float v3, float v4)
    {
        WorldActionValueTable& table = Table(valueType);
        table = WorldActionValueTable();
        table.isValid = true;
        table.transformType = WorldActionValueTransformType::Fixed;
        for (float value : {v0, v1, v2, v3, v4})
            table.values.values.PushBack(value);
    }
    void SetFixed(WorldActionValueType valueType, float value)
    {
        SetFixed(valueType, value, value, value, value, value);
    }

    FixedArray<WorldActionValueTable, kWorldActionValueTypeCount> tables;
    FixedArray<WorldActionVector3, kWorldActionVector3ValueTypeCount> vectors;
};

// The definition's proxy: no world, id -1.
class WorldActionAbilityEntity : public Entity
{
public:
    explicit WorldActionAbilityEntity(WorldActionAbilityDef& def)
        : Entity(&def)
    {
        def.proxyEntity = this;
    }
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void GetChecksum(int32_t& checksum) const override { checksum = 0; }
};

// A definition with its proxy.
struct WorldActionAbility
{
    explicit WorldActionAbility(const char* name)
        : def(name)
        , proxy(def)
    {
    }
    WorldActionAbilityDef def;
    WorldActionAbilityEntity proxy;
};
