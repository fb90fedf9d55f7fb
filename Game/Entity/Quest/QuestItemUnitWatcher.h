// The quest items of one item definition and the units of one unit definition (the dropped form
// of such an item) that exist while a quest runs. The owning type adds them from its creation
// events and removes them from its release events (TryRemove on the lists).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class QuestItemUnitWatcher : public Archivable, public Checksummable
{
public:
    QuestItemUnitWatcher(const EntityDefId& itemDefId, const EntityDefId& unitDefId);
    // A watcher that still lists entities is reported.
    ~QuestItemUnitWatcher();
    QuestItemUnitWatcher(const QuestItemUnitWatcher&) = delete;
    QuestItemUnitWatcher& operator=(const QuestItemUnitWatcher&) = delete;

    // "itemDefId", "unitDefId", "items", "units"; references through the state's registry.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The two resolved definition indices plus the id checksums of both lists.
    void GetChecksum(int32_t& checksum) const override;

    // Lists an item of the watched definition; one listed already is reported and listed again.
    void OnItemCreated(Entity& item);
    void OnUnitCreated(Entity& unit);
    // Releases every listed item and kills every listed unit (LifetimeExpired, no dealer).
    void Clear();
    bool IsEmpty() const { return items.IsEmpty() && units.IsEmpty(); }

    EntityDefId itemDefId;
    EntityDefId unitDefId;
    EntityList items;
    EntityList units;

private:
    template <typename Io>
    void Visit(Io& io);
};
