// The card of an item in the shop's small views (the recipe tree, the future items, the item
// hints, the owned items): anchored at its top right to the rectangle that spans the shop
// horizontally and runs from the view's top to the shop's bottom.
#pragma once

#include <cstdint>

class Entity;
class GameInfoCard;
class ShopItemViewHost;

namespace ShopItemCard
{
// A definition's proxy at its default level, priced for the active player in the HUD, with its
// lore and purchase price.
void FillProxy(GameInfoCard& card, ShopItemViewHost& shop, Entity* proxyItem, int32_t top);
// An owned item at its own level, with its owner, the active player, and its sale value.
void FillOwned(GameInfoCard& card, ShopItemViewHost& shop, Entity* item, int32_t top);
} // namespace ShopItemCard
