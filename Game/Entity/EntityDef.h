// The base of every entity definition. A definition is read from an ".entity" file by the
// definition system, which keeps it for the program's life, and owns the proxy entity of its
// kind through which code reads its static data. Each kind adds its own definition part, read as
// one object under the kind's key ("iPlayerDef", "iUnitDef" ...).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class Entity;
class WorldActionDefinitionTables;

constexpr int kEntityDefTextCapacity = 512;

class EntityDef : public Archivable
{
public:
    EntityDef() = default;
    EntityDef(const EntityDef&) = delete;
    EntityDef& operator=(const EntityDef&) = delete;

    // The operations each kind may override, in this order.
    void Read(Archive& archive) override = 0;
    void Write(Archive& archive) override = 0;
    virtual ~EntityDef();
    // After every definition was loaded.
    virtual void OnLoaded();
    // Checks the definition's references; requestingDef: the definition that asks, or null.
    virtual void Validate(const EntityDef* requestingDef);
    virtual void LoadResources();
    virtual void ReleaseResources();
    // The value tables and vectors of a definition whose entities run world actions, else null.
    virtual const WorldActionDefinitionTables* WorldActionTables() const { return nullptr; }

    // "name (path)", "???" standing for the path of an address that names no file.
    FixedString<kEntityDefTextCapacity> ToString() const;

    // -1 until the definition is created for a kind.
    EntityType entityType = EntityType::Invalid;
    // The definition's own name and index.
    EntityDefId entityDefId;
    // The file's read checksum right after this definition's body was read.
    int32_t checksum = 0;
    // The file that defined it.
    DataAddress sourceAddress;
    // Owned; created right after the definition is read.
    Entity* proxyEntity = nullptr;
};
