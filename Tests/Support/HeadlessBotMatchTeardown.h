// Seed 107 of the bots' skirmish, the match whose teardown once touched a buff it had already
// released: at its end an ability is still in a use that ends with the buff it spawned. Shared by
// the whole match (optimised build) and the part of it that reaches such a use (sanitized build).
#pragma once

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/World/World.h"
#include "Support/HeadlessMatch.h"
#include "Support/ShippedHeroes.h"

#include <cstdint>

namespace HeadlessBotMatchTeardown
{
constexpr int32_t kSeed = 107;
constexpr const char* kGameMode = "Highmoor_Skirmish";
// A skirmish between bots ends within 35 minutes of match time.
constexpr int32_t kLongestTicks = 210000;

inline PlayerSlots Seats()
{
    return HeadlessMatch::BotSeats(ShippedHeroNames());
}

// Whether some ability is in a use that watches a buff of its own spawning (a channel).
inline bool IsABuffWatched(const World& world)
{
    const EntityList& abilities = world.Entities().EntitiesOfType(EntityType::Ability);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
    {
        if ((*i)->IAbility()->useState.watchedBuff != nullptr)
            return true;
    }
    return false;
}
} // namespace HeadlessBotMatchTeardown
