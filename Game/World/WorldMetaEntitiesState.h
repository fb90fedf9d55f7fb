// The units a new game created from the map's placed entities, in creation order. Archived with the
// world state under "metaEntitiesState"; a created unit that is released leaves the list, and the
// list is empty once the state is torn down.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityList.h"

class Entity;
class World;
class WorldMetaEntities;

class WorldMetaEntitiesState : public Archivable, public Checksummable
{
public:
    WorldMetaEntitiesState() = default;
    // The units are released by now.
    ~WorldMetaEntitiesState();
    WorldMetaEntitiesState(const WorldMetaEntitiesState&) = delete;
    WorldMetaEntitiesState& operator=(const WorldMetaEntitiesState&) = delete;

    // "units", as references through the world's entity registry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the units.
    void GetChecksum(int32_t& checksum) const override;

    // A new game's units: one per placed entity whitelisted for gameModeId, in list order, which
    // fixes their ids. A placed entity whose definition is missing or names no definition is
    // reported and skipped, one whose definition is of another kind too.
    void CreateUnits(World& world, WorldMetaEntities& metaEntities, const char* gameModeId);
    // A released unit leaves the list; another is left alone.
    void RemoveUnit(Entity* unit) { units.TryRemove(unit); }
    // Forgets the units of a refused state read, whose references may name anything.
    void Clear() { units.Clear(); }
    const EntityList& Units() const { return units; }

private:
    EntityList units;

    template <typename Io>
    void Visit(Io& io);
};
