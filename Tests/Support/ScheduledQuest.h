// A world whose quest schedule holds one quest of the definition, not yet started.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"

// The scheduled quest, or null when the definition makes none.
inline Entity* ScheduleOnlyQuest(World& world, const char* name)
{
    EntityDefId id;
    id.SetName(name);
    EntityDefIdList ids;
    ids.ids.PushBack(id);
    world.Quests().SetMaxQuestCount(1);
    world.Quests().CreateQuestsInOrder(ids);
    return world.Quests().Quests().First();
}

// A quest of the definition after those the world's schedule holds, not yet started; null when
// the definition makes none.
inline Entity* AppendQuest(World& world, const char* name)
{
    EntityDefId id;
    id.SetName(name);
    EntityDefIdList ids;
    ids.ids.PushBack(id);
    const int32_t count = world.Quests().Quests().Count();
    world.Quests().SetMaxQuestCount(count + 1);
    world.Quests().CreateQuestsInOrder(ids);
    return world.Quests().Quests().Count() > count ? world.Quests().Quests().GetAt(count) : nullptr;
}
