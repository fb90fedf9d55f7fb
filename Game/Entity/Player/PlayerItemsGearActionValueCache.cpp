/*
 * Flattens the ability modifiers of a player's gear into one entry per ability definition, holding
 * one pointer per value type, so that a lookup need not walk the gear again. Rebuild has to run
 * before GetValue and again when the gear changes. Entries point into the gear's item definitions
 * and copy nothing.
 */
#include "Game/Entity/Player/PlayerItemsGearActionValueCache.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"

void PlayerItemsGearActionValueCache::Rebuild(const EntityList& gearItems)
{
    entries.Clear();
    // Set even for an empty gear list, so a lookup then yields null without tripping the
    // assertion.
    isCacheValid = true;
    for (EntityList::ConstIterator i = gearItems.Begin(); i != gearItems.End(); ++i)
    {
        const Entity* gear = *i;
        if (gear == nullptr || gear->IItem() == nullptr)
            continue;
        for (const ItemGearAbilityModifier& modifier : gear->IItem()->Def()->gearAbilityModifiers)
        {
            // Modifiers without a valid ability share the entry keyed by null.
            const EntityDef* abilityDef = modifier.ability.IsValid() ? modifier.ability.EntityDef() : nullptr;
            Entry* entry = nullptr;
            for (Entry& each : entries)
            {
                if (each.abilityDef == abilityDef)
                    entry = &each;
            }
            if (entry == nullptr)
            {
                if (!entries.CanPushBack())
                {
                    REPORT_ERROR("Max number of cached ability gear modifiers exceeded in "
                                 "PlayerItemsGearActionValueCache");
                    // Drops just this modifier; later ones still merge if their ability already
                    // has an entry.
                    continue;
                }
                entry = &entries.PushBack();
                entry->abilityDef = abilityDef;
                // Null marks a value type as unclaimed, which the collision test below relies on.
                for (int32_t i = 0; i < kWorldActionValueTypeCount; ++i)
                    entry->values[i] = nullptr;
            }
            for (const ItemGearModifierValue& value : modifier.modifierValues)
            {
                const int32_t index = static_cast<int32_t>(value.valueType);
                if (!ASSERT_AS(entry->values.IsIndexValid(index), "IsIndexValid(i)"))
                    continue;
                // The first gear in list order wins: if two items modify the same value of one
                // ability, the second is reported and ignored.
                if (entry->values[index] == nullptr)
                    entry->values[index] = &value;
                else
                    REPORT_ERROR("Warning - Gear ability action value collision: %s , %s, %s",
                                 gear->Def()->entityDefId.GetName(), modifier.ability.GetName(),
                                 ToString(value.valueType));
            }
        }
    }
}

const ItemGearModifierValue* PlayerItemsGearActionValueCache::GetValue(const EntityDef* abilityDef,
                                                                       WorldActionValueType valueType) const
{
    if (!ASSERT(isCacheValid))
        return nullptr;
    const int32_t index = static_cast<int32_t>(valueType);
    for (const Entry& entry : entries)
    {
        // Keys are unique, so the first match settles the result, null included.
        if (entry.abilityDef == abilityDef)
            return ASSERT_AS(entry.values.IsIndexValid(index), "IsIndexValid(i)") ? entry.values[index] : nullptr;
    }
    return nullptr;
}
