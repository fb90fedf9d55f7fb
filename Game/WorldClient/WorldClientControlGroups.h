// The ten groups of units the local player can keep. Nothing assigns units to them yet; the
// client removes every unit that dies or leaves the world from all of them.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class Entity;
class WorldClient;

class WorldClientControlGroups
{
public:
    static constexpr int32_t kGroupCount = 10;
    // A group holds what a band box could catch; more is the assigning's concern.
    static constexpr int32_t kMaxGroupUnitCount = 64;
    using Group = FixedVector<Entity*, kMaxGroupUnitCount>;

    explicit WorldClientControlGroups(WorldClient& client);
    // Asserts that every group is empty.
    ~WorldClientControlGroups();
    WorldClientControlGroups(const WorldClientControlGroups&) = delete;
    WorldClientControlGroups& operator=(const WorldClientControlGroups&) = delete;

    // The group at index 0 to 9; an index outside is reported and answered with the first.
    Group& GetGroup(int32_t index);
    // From all ten groups.
    void RemoveUnit(const Entity* unit);
    // At teardown every group must be empty; each one that is not is reported and emptied.
    void AssertEmpty();

private:
    WorldClient& client;
    FixedArray<Group, kGroupCount> controlGroupUnits;
};
