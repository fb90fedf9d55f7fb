// The world point groups of a map, from the package item "WorldPointGroups.worldPointGroups".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/WorldPointGroup.h"

#include <cstdint>

class WorldPointGroups : public Archivable
{
public:
    static constexpr const char* kItemName = "WorldPointGroups.worldPointGroups";

    // "groupCount", then each "group".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The index of the first group named exactly name, else -1.
    int32_t FindGroupIndex(const char* name) const;
    // The first group named name, or null.
    const WorldPointGroup* FindGroup(const char* name) const;
    int32_t Count() const { return groups.Count(); }
    // The group at a valid index; another is reported and answers null.
    const WorldPointGroup* GetGroup(int32_t index) const;
    // baseName when no group has it, else the first "baseName-N", N from 1, that no group has.
    WorldPointGroup::Name MakeUniqueName(const char* baseName) const;

    void Add(const WorldPointGroup& group) { groups.PushBack(group); }
    void Clear() { groups.Clear(); }

private:
    DynamicVector<WorldPointGroup> groups;

    template <typename Io>
    void Visit(Io& io);
};
