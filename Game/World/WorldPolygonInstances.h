// The placed polygons of one kind, in map order. The order matters: grass patches are numbered by
// their place, and of two ground materials of equal priority the later wins.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/WorldPolygonInstance.h"

#include <cstdint>

class WorldPolygonInstances : public Archivable
{
public:
    // "WorldPolygonInstanceCount", then each "WorldPolygonInstance". Read into empty lists: a list
    // that is not is reported and replaced. Every instance read starts from the defaults, so a slot
    // kept from an earlier load never lends it a value.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t Count() const { return instances.Count(); }
    const WorldPolygonInstance& operator[](int32_t i) const { return instances[i]; }
    WorldPolygonInstance& operator[](int32_t i) { return instances[i]; }
    const WorldPolygonInstance* begin() const { return instances.Begin(); }
    const WorldPolygonInstance* end() const { return instances.Begin() + instances.Count(); }

    void Add(const WorldPolygonInstance& instance) { instances.PushBack(instance); }
    // The count goes to 0; the storage stays for the next load.
    void Clear() { instances.Clear(); }

private:
    template <typename Io>
    void Visit(Io& io);
    DynamicVector<WorldPolygonInstance> instances;
};
