// One item the shop's catalogue lists: the definition's proxy item and the definition's index,
// which the shop's grid and list keep as their items' data.
#pragma once

#include <cstdint>

class Entity;

struct ShopCatalogueEntry
{
    Entity* item = nullptr;
    int32_t defIndex = -1;
};
