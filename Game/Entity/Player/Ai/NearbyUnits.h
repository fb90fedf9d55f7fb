// What the hero bot knows of its hero's surroundings, refilled before each of its passes from the
// hero's unit-AI lists. Missions and the unit AI read these lists of any player's bot.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptListGroupChecksum.h"
#include "Game/Entity/EntityList.h"

class Entity;

class NearbyUnits : public Archivable, public Checksummable
{
public:
    // "attackers", "enemyHeroes", "enemyMinions", "enemyTowers", "friendlyHeroes",
    // "friendlyNonHeroes", each an entity reference list.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksums of the six lists.
    void GetChecksum(int32_t& checksum) const override;

    // Refills the lists for hero.
    void Update(const Entity& hero);
    // A unit died or left the world: it is in none of the lists any more.
    void Forget(Entity* unit);

    // Enemies whose current order targets the hero, seen lately by the hero's side and in reach.
    EntityList attackers;
    // Enemy heroes seen lately by the hero's side.
    EntityList enemyHeroes;
    EntityList enemyMinions;
    EntityList enemyTowers;
    EntityList friendlyHeroes;
    EntityList friendlyNonHeroes;

private:
    // The lists are refilled at the bot's passes, once in many ticks, by clears and appends, and
    // lose a unit before it is released (Forget): one sum kept for the six.
    KeptListGroupChecksum<Entity*, 6> listsSum;

    template <typename Io>
    void Visit(Io& io);
};
