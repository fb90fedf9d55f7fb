// What items and the player's items ask of an item's ability entity: to make and release it with
// the item, to hand it to the hero or take it back, and its charges, cooldowns and use state. The
// program's instance works on the ability entities of the item's world and keeps nothing of its
// own, so every world may share it. Tests put a recording instance in its place to watch what the
// player's items ask without abilities of their own.
#pragma once

#include <cstdint>

class Entity;

class ItemAbilities
{
public:
    virtual ~ItemAbilities() = default;

    // The ability entity of the item definition's "ability", owned by the hero (none yet without
    // one) and with the item as its parent item; null when the definition names none that
    // resolves.
    virtual Entity* CreateItemAbility(Entity& item, Entity* hero);
    // Clears the parent item and releases the ability (with its secondary) from the hero; the
    // world has ended a use that was going on.
    virtual void ReleaseItemAbility(Entity& item, Entity& ability, Entity* hero);
    // The hero becomes (or stops being) the owner of the ability and its secondary ability. A use
    // going on ends, unfinished, with the hero that ran it.
    virtual void AttachToHero(Entity& ability, Entity& hero);
    virtual void DetachFromHero(Entity& ability, Entity& hero);

    virtual int32_t Charges(const Entity& ability) const;
    virtual void SetCharges(Entity& ability, int32_t charges);
    // The fraction of the running cooldown still to go, 0 to 1, and its whole length in seconds.
    virtual float RemainingActiveCooldownFraction(const Entity& ability) const;
    virtual float RemainingPassiveCooldownFraction(const Entity& ability) const;
    virtual float ActiveCooldownDuration(const Entity& ability) const;
    virtual float PassiveCooldownDuration(const Entity& ability) const;
    // The fraction of the cooldown already gone, 0 to 1.
    virtual void SetActiveCooldownProgress(Entity& ability, float progress);
    virtual void SetPassiveCooldownProgress(Entity& ability, float progress);
    virtual bool IsUsingAbility(const Entity& ability) const;
    virtual bool HasActiveAction(const Entity& ability) const;
};

// The program's instance; null brings it back after a test's.
ItemAbilities& GetItemAbilities();
void SetItemAbilities(ItemAbilities* abilities);
