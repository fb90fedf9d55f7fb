// Which value tables the player's meta-game gear puts in place of an ability's own: for each
// ability that some gear changes, one entry per value type. Rebuilt from the gear, never archived.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class EntityDef;
class EntityList;
class ItemGearModifierValue;

class PlayerItemsGearActionValueCache
{
public:
    static constexpr int32_t kMaxEntryCount = 6;

    // The gear's modifiers in gear and modifier order; the first value of a type for an ability
    // wins, a later one is reported.
    void Rebuild(const EntityList& gearItems);
    // The gear's value of the type for the ability definition, or null.
    const ItemGearModifierValue* GetValue(const EntityDef* abilityDef, WorldActionValueType valueType) const;
    bool IsCacheValid() const { return isCacheValid; }
    void Invalidate() { isCacheValid = false; }

private:
    struct Entry
    {
        const EntityDef* abilityDef = nullptr;
        FixedArray<const ItemGearModifierValue*, kWorldActionValueTypeCount> values;
    };

    bool isCacheValid = false;
    FixedVector<Entry, kMaxEntryCount> entries;
};
