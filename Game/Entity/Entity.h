// The base of every object of a match world: players, units, buffs, orders, abilities, addons,
// items, skins, teams, quests and missions. An entity is made from a definition and carries the
// part of its kind (IPlayer, IUnit ...), reached through its kind accessor: every accessor but
// its own kind's answers null, so `entity->IUnit() != NULL` is the test for a unit.
//
// An entity in a world has an id of 0 or more, given by the world in creation order. Every
// definition also owns one proxy entity of its kind (id -1, no world), through which code reads
// the definition's static data by the kind interface. A released entity has the id -2.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityId.h"

#include <cstdint>

class EntityDef;
class EntityDefId;
class World;
class IAbility;
class IAddon;
class IBuff;
class IItem;
class IMission;
class IOrder;
class IPlayer;
class IQuest;
class ISkin;
class ITeam;
class IUnit;
struct CreateUnitParams;
struct OrderTargetLink;

constexpr int kEntityTextCapacity = 256;

class Entity : public Archivable, public Checksummable
{
public:
    // Not in a world yet: id -1, no world.
    explicit Entity(EntityDef* def);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The operations each kind overrides, in this order.
    void Read(Archive& archive) override = 0;
    void Write(Archive& archive) override = 0;
    virtual ~Entity();
    // Once, after the world gave the entity its id and world. params: the unit creation
    // parameters for a unit, else null.
    virtual void OnCreated(const CreateUnitParams* params);
    // When the world releases the entity, before its id becomes kReleasedEntityId.
    virtual void OnReleased();
    // On a proxy, just before it is destroyed with its definition.
    virtual void TeardownProxy();
    // After the entity's definition was read again.
    virtual void OnDefChanged();
    // After a world state was read, to rebuild what is not archived.
    virtual void RestoreNonArchivableState();
    virtual const ::IAbility* IAbility() const { return nullptr; }
    virtual ::IAbility* IAbility() { return nullptr; }
    virtual const ::IBuff* IBuff() const { return nullptr; }
    virtual ::IBuff* IBuff() { return nullptr; }
    virtual const ::IOrder* IOrder() const { return nullptr; }
    virtual ::IOrder* IOrder() { return nullptr; }
    virtual const ::IPlayer* IPlayer() const { return nullptr; }
    virtual ::IPlayer* IPlayer() { return nullptr; }
    // Not virtual, unlike the other kinds: the simulation asks every unit for its part in its
    // inner loops, so the unit entity hands its part's address over at construction.
    const ::IUnit* IUnit() const { return unitPart; }
    ::IUnit* IUnit() { return unitPart; }
    virtual const ::IAddon* IAddon() const { return nullptr; }
    virtual ::IAddon* IAddon() { return nullptr; }
    virtual const ::IItem* IItem() const { return nullptr; }
    virtual ::IItem* IItem() { return nullptr; }
    virtual const ::ISkin* ISkin() const { return nullptr; }
    virtual ::ISkin* ISkin() { return nullptr; }
    virtual const ::ITeam* ITeam() const { return nullptr; }
    virtual ::ITeam* ITeam() { return nullptr; }
    virtual const ::IQuest* IQuest() const { return nullptr; }
    virtual ::IQuest* IQuest() { return nullptr; }
    virtual const ::IMission* IMission() const { return nullptr; }
    virtual ::IMission* IMission() { return nullptr; }

    EntityDef* Def() const { return def; }
    // Whether the entity was made from that definition; a name that resolves to none matches nothing.
    bool IsOfDef(const EntityDefId& defId) const;
    int32_t GetId() const { return id; }
    ::World* World() const { return world; }
    bool IsProxy() const { return id == kNoEntityId; }
    bool IsReleased() const { return id == kReleasedEntityId; }

    // Given by the world's registry.
    void SetId(int32_t newId) { id = newId; }
    void SetWorld(::World* newWorld) { world = newWorld; }

    // The definition's name for a proxy, else "name:id".
    FixedString<kEntityTextCapacity> ToString() const;

    // The first of the links of the orders that refer to the entity (OrderTargetLinks keeps them).
    OrderTargetLink* FirstOrderLink() const { return firstOrderLink; }
    void SetFirstOrderLink(OrderTargetLink* link) { firstOrderLink = link; }

protected:
    // The unit entity's: its part's address is known before the part is constructed, which may ask for it.
    Entity(EntityDef* def, ::IUnit* unitPart);

private:
    EntityDef* def;
    ::IUnit* unitPart = nullptr;
    int32_t id = kNoEntityId;
    ::World* world = nullptr;
    OrderTargetLink* firstOrderLink = nullptr;
};
