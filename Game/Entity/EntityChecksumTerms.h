// The checksum terms of the entity references a world record holds: a live entity counts by its
// id and a definition's proxy by its definition's index, each 0 for none.
#pragma once

#include <cstdint>

class Entity;

uint32_t EntityIdTerm(const Entity* entity);
uint32_t ProxyDefIndexTerm(const Entity* proxy);
