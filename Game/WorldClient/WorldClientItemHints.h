// The item guides the shop suggests to the local player: named guides, each a list of item
// definition names. The online service sends the player's own guides before the match; when they
// have not come by the start, the active hero's default guides stand in.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/ItemGuide.h"

#include <cstdint>

class EntityDef;
class WorldClient;

class WorldClientItemHints
{
public:
    explicit WorldClientItemHints(WorldClient& client);
    WorldClientItemHints(const WorldClientItemHints&) = delete;
    WorldClientItemHints& operator=(const WorldClientItemHints&) = delete;

    // The online service's guides for the hero, replacing any held.
    void SetItemGuides(const DynamicVector<Qor::ItemGuide>& guides);
    // At the start of the game: with no guide held and an active hero, the hero's defaults (logged).
    void SetDefaultsIfMissing();
    // The item definition named at that place; null for an index outside the guides or their items,
    // for an empty name and for a name of no definition.
    EntityDef* ItemAt(int32_t guideIndex, int32_t itemIndex) const;
    const DynamicVector<Qor::ItemGuide>& GetItemGuides() const { return itemGuides; }
    // At teardown.
    void Clear() { itemGuides.Clear(); }

private:
    WorldClient& client;
    DynamicVector<Qor::ItemGuide> itemGuides;
};
