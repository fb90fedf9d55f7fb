/*
 * Keeps units in numbered groups that must be emptied before the object goes: RemoveUnit takes out
 * single units, and AssertEmpty reports and clears what is left.
 */
#include "Game/WorldClient/WorldClientControlGroups.h"

#include "Core/Utility/Output.h"

WorldClientControlGroups::WorldClientControlGroups(WorldClient& client_)
    : client(client_)
{
}

WorldClientControlGroups::~WorldClientControlGroups()
{
    AssertEmpty();
}

WorldClientControlGroups::Group& WorldClientControlGroups::GetGroup(int32_t index)
{
    // A reference has to name some group, so a bad index is reported and answered with group 0.
    if (!ASSERT(index >= 0 && index < kGroupCount))
        return controlGroupUnits[0];
    return controlGroupUnits[index];
}

void WorldClientControlGroups::RemoveUnit(const Entity* unit)
{
    for (int32_t i = 0; i < kGroupCount; ++i)
    {
        Group& group = controlGroupUnits[i];
        // Goes on after a match, so repeated entries go too; running backwards keeps the remaining
        // indices valid.
        for (int32_t j = group.Count() - 1; j >= 0; --j)
            if (group[j] == unit)
                group.Erase(group.Begin() + j);
    }
}

void WorldClientControlGroups::AssertEmpty()
{
    for (int32_t i = 0; i < kGroupCount; ++i)
    {
        // A unit left behind would outlive its world here.
        if (!ASSERT_AS(controlGroupUnits[i].Count() == 0, "controlGroupUnits.At(i).Count() == 0"))
            controlGroupUnits[i].Clear();
    }
}
