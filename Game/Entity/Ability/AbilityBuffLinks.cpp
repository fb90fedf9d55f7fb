#include "Game/Entity/Ability/AbilityBuffLinks.h"

namespace
{
AbilityBuffLinks g_neutralLinks;
AbilityBuffLinks* g_links = &g_neutralLinks;
} // namespace

AbilityBuffLinks& GetAbilityBuffLinks()
{
    return *g_links;
}

void SetAbilityBuffLinks(AbilityBuffLinks* links)
{
    g_links = links != nullptr ? links : &g_neutralLinks;
}

bool AbilityBuffLinks::IsDead(const Entity&) const
{
    return false;
}

void AbilityBuffLinks::MakeDead(Entity&)
{
}

Entity* AbilityBuffLinks::Owner(const Entity&) const
{
    return nullptr;
}

void AbilityBuffLinks::QueryProperty(const Entity&, WorldActionPropertyQuery&, WorldActionProperty) const
{
}

void AbilityBuffLinks::UpdatePendingBuffs(Entity&)
{
}

void AbilityBuffLinks::TriggerAbilityStarted(Entity&, Entity&, Entity*, const Vector3&)
{
}

void AbilityBuffLinks::TriggerAbilityUsed(Entity&, Entity&)
{
}
