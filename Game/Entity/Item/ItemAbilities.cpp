/*
 * Connects items with the ability entities through which they act. An ability is created with its
 * item as parent, attached to a hero and later detached, then released after its parent link is
 * cleared. Attaching and detaching start from the primary ability and carry its secondary along.
 * The remaining methods read or set charges and cooldowns on the ability part, with a neutral
 * result when an entity has no such part.
 */
#include "Game/Entity/Item/ItemAbilities.h"

#include "Core/Utility/Output.h"
#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

namespace
{
// Holds no state: every world's items may go through it.
ReplaceableInstance<ItemAbilities> g_itemAbilities;

IAbility* PartOf(Entity& ability)
{
    return ability.IAbility();
}

const IAbility* PartOf(const Entity& ability)
{
    return ability.IAbility();
}

// The item ability and its secondary, in this order.
template <typename Visit>
void ForAbilityAndSecondary(Entity& ability, Visit visit)
{
    IAbility* part = PartOf(ability);
    if (!ASSERT(part != NULL))
        return;
    // Fetched before the first visit, so whatever the visit does to the primary cannot change
    // which secondary is visited.
    Entity* secondary = part->SecondaryAbility();
    visit(*part);
    if (secondary != nullptr && secondary->IAbility() != nullptr)
        visit(*secondary->IAbility());
}
} // namespace

ItemAbilities& GetItemAbilities()
{
    return g_itemAbilities.Get();
}

void SetItemAbilities(ItemAbilities* abilities)
{
    g_itemAbilities.Set(abilities);
}

Entity* ItemAbilities::CreateItemAbility(Entity& item, Entity* hero)
{
    World* world = item.World();
    const IItemDef* def = item.IItem() != nullptr ? item.IItem()->Def() : nullptr;
    // An item without a world, an item part or a valid ability id gets null without an assertion,
    // as an item need not have an ability. A failed creation is asserted.
    if (world == nullptr || def == nullptr || !def->ability.IsValid())
        return nullptr;
    Entity* itemAbility = world->Entities().CreateAbility(def->ability.EntityDef(), nullptr, hero);
    if (!ASSERT(itemAbility != NULL))
        return nullptr;
    // Links the ability to the item but not the reverse: the item's own ability reference is not
    // set here, so the caller has to store the result.
    itemAbility->IAbility()->SetParentItem(&item);
    return itemAbility;
}

void ItemAbilities::ReleaseItemAbility(Entity& item, Entity& ability, Entity* hero)
{
    IAbility* part = PartOf(ability);
    World* world = item.World();
    if (!ASSERT(part != NULL) || !ASSERT(world != NULL))
        return;
    // The outcome is not tested, so a mismatch does not by itself skip the release.
    ASSERT_AS(part->ParentItem() == &item, "parentItem == _parentItem");
    // Must precede the release, so that the ability is given back without a link to the item.
    part->ClearParentItem();
    world->Entities().ReleaseAbility(&ability, nullptr, hero);
}

void ItemAbilities::AttachToHero(Entity& ability, Entity& hero)
{
    // Takes the primary ability alone; a secondary passed in is refused, since it gets its owner
    // through its primary.
    if (!ASSERT_AS(PartOf(ability) != NULL && PartOf(ability)->PrimaryAbility() == NULL, "primaryAbility == NULL"))
        return;
    ForAbilityAndSecondary(ability, [&hero](IAbility& part) { part.SetOwnerUnit(&hero); });
}

void ItemAbilities::DetachFromHero(Entity& ability, Entity& hero)
{
    if (!ASSERT_AS(PartOf(ability) != NULL && PartOf(ability)->PrimaryAbility() == NULL, "primaryAbility == NULL"))
        return;
    ForAbilityAndSecondary(ability, [&hero](IAbility& part) {
        // The hero goes away: its orders are not looked at again.
        if (part.IsUsingAbility())
            part.StopUse(false, false);
        // Comes after StopUse, so that a use in progress ends while the hero is still the owner.
        part.ClearOwnerUnit(&hero);
    });
}

int32_t ItemAbilities::Charges(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    // ASSERT yields its condition, so an entity without an ability part is reported and reads as
    // 0; the cooldown getters below do the same.
    return ASSERT(part != NULL) ? part->charges : 0;
}

void ItemAbilities::SetCharges(Entity& ability, int32_t charges)
{
    IAbility* part = PartOf(ability);
    if (ASSERT(part != NULL))
        part->charges = charges;
}

float ItemAbilities::RemainingActiveCooldownFraction(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    return ASSERT(part != NULL) ? part->ActiveCooldownRemainingPercentage() : 0.0f;
}

float ItemAbilities::RemainingPassiveCooldownFraction(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    return ASSERT(part != NULL) ? part->PassiveCooldownRemainingPercentage() : 0.0f;
}

float ItemAbilities::ActiveCooldownDuration(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    return ASSERT(part != NULL) ? part->ActiveCooldownTime() : 0.0f;
}

float ItemAbilities::PassiveCooldownDuration(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    return ASSERT(part != NULL) ? part->PassiveCooldownTime() : 0.0f;
}

void ItemAbilities::SetActiveCooldownProgress(Entity& ability, float progress)
{
    IAbility* part = PartOf(ability);
    // Stored as given, with no clamping. The active progress lives in the use state, the passive
    // one directly on the ability part.
    if (ASSERT(part != NULL))
        part->useState.cooldownProgress.progress = progress;
}

void ItemAbilities::SetPassiveCooldownProgress(Entity& ability, float progress)
{
    IAbility* part = PartOf(ability);
    if (ASSERT(part != NULL))
        part->passiveCooldownProgress.progress = progress;
}

bool ItemAbilities::IsUsingAbility(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    // Unlike the charge and cooldown getters, the two queries from here on accept an entity
    // without an ability part and answer false without an assertion.
    return part != nullptr && part->IsUsingAbility();
}

bool ItemAbilities::HasActiveAction(const Entity& ability) const
{
    const IAbility* part = PartOf(ability);
    return part != nullptr && part->HasActiveAction();
}
