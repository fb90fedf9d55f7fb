#include "Game/Entity/Item/ItemAbilities.h"

namespace
{
ItemAbilities g_neutralItemAbilities;
ItemAbilities* g_itemAbilities = &g_neutralItemAbilities;
} // namespace

ItemAbilities& GetItemAbilities()
{
    return *g_itemAbilities;
}

void SetItemAbilities(ItemAbilities* abilities)
{
    g_itemAbilities = abilities != nullptr ? abilities : &g_neutralItemAbilities;
}

Entity* ItemAbilities::CreateItemAbility(Entity&, Entity*)
{
    return nullptr;
}

void ItemAbilities::ReleaseItemAbility(Entity&, Entity&, Entity*)
{
}

void ItemAbilities::AttachToHero(Entity&, Entity&)
{
}

void ItemAbilities::DetachFromHero(Entity&, Entity&)
{
}

int32_t ItemAbilities::Charges(const Entity&) const
{
    return 0;
}

void ItemAbilities::SetCharges(Entity&, int32_t)
{
}

float ItemAbilities::RemainingActiveCooldownFraction(const Entity&) const
{
    return 0.0f;
}

float ItemAbilities::RemainingPassiveCooldownFraction(const Entity&) const
{
    return 0.0f;
}

float ItemAbilities::ActiveCooldownDuration(const Entity&) const
{
    return 0.0f;
}

float ItemAbilities::PassiveCooldownDuration(const Entity&) const
{
    return 0.0f;
}

void ItemAbilities::SetActiveCooldownProgress(Entity&, float)
{
}

void ItemAbilities::SetPassiveCooldownProgress(Entity&, float)
{
}

bool ItemAbilities::IsUsingAbility(const Entity&) const
{
    return false;
}

bool ItemAbilities::HasActiveAction(const Entity&) const
{
    return false;
}
