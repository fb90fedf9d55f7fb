// The targets a world action gathered, in the order it will take them; its nodes come from the
// "WorldActionTargetListNodeFactory" pool (g_worldActionTargetListNodeFactory), so the actions build
// and drop these lists every tick without touching the heap.
#pragma once

#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"
#include "Game/World/Action/WorldActionTarget.h"

#include <cstdint>

class WorldActionTargetList : public List<WorldActionTarget>
{
public:
    // Enough for every unit of a crowded fight in one list at a time.
    static constexpr uint32_t kNodeFactoryCapacity = 1000;

    WorldActionTargetList();
};

// Created with the game systems, before any world runs.
extern ListNodeFactory* g_worldActionTargetListNodeFactory;
ListNodeFactory* CreateWorldActionTargetListNodeFactory();
