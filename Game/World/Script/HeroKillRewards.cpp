/*
 * Works out the gold for a killed hero in two steps. The world's clock first gives a base between
 * two thresholds, then the owning player's streaks raise or lower it. Nothing is stored between
 * calls: the figures are read through the definition reference each time, so a changed definition
 * takes effect at once.
 */
#include "Game/World/Script/HeroKillRewards.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/HeroDeathRewardDef.h"
#include "Game/World/World.h"

#include <algorithm>

HeroKillRewards::HeroKillRewards(const HeroDeathRewardDef& def)
    : def(def)
{
}

float HeroKillRewards::BaseReward(float gameTime) const
{
    const float t0 = def.minBaseHeroKillRewardTimeThreshold;
    const float t1 = def.maxBaseHeroKillRewardTimeThreshold;
    const float low = def.minBaseHeroKillReward;
    const float high = def.maxBasedHeroKillReward;
    // Without a span between the thresholds there is no line to follow, and a division by zero
    // would give the players no gold at all.
    if (!ASSERT(t0 < t1))
        return gameTime <= t0 ? low : high;
    // With 200 gold at 100 seconds and 400 at 300 seconds, a kill at 150 seconds gives 200 + 200 *
    // 50 / 200 = 250.
    const float base = low + (high - low) * (gameTime - t0) / (t1 - t0);
    // The bounds are sorted because std::clamp needs the lower one first, and the data may let the
    // reward fall over time.
    return std::clamp(base, std::min(low, high), std::max(low, high));
}

Assets HeroKillRewards::Compute(const Entity& killedUnit) const
{
    const World* world = killedUnit.World();
    if (!ASSERT(world != NULL) || !ASSERT(killedUnit.IUnit() != NULL))
        return Assets();
    const float base = BaseReward(world->GetTimeSeconds());
    const int32_t playerIndex = killedUnit.IUnit()->ownership.PlayerIndex();
    // Without a player there are no streaks to read, so the base is returned with neither cap nor
    // floor applied.
    if (playerIndex == -1)
        return Assets(base);
    const Entity* owner = world->Players().GetPlayer(playerIndex);
    if (owner == nullptr)
        return Assets(base);
    const PlayerAvatar& avatar = owner->IPlayer()->avatar;
    const int32_t killStreak = avatar.KillStreak();
    if (killStreak >= 2)
    {
        // The first kill of a streak adds nothing, hence the minus one: base 300, scalar 0.2 and
        // streak 3 give 300 * 1.2 * 1.2 = 432 before the cap.
        const float raised =
            base * CMath::Pow(1.0f + def.heroKillStreakAssetRewardScalarPerKill, static_cast<float>(killStreak - 1));
        return Assets(std::min(raised, def.maxHeroKillReward));
    }
    // A death streak of 0 gives a factor of 1 and leaves the base as it is, though the floor still
    // applies. Base 300, scalar 0.2 and streak 2 give 192.
    const float lowered = base * CMath::Pow(1.0f - def.heroDeathStreakAssetRewardScalarPerDeath,
                                            static_cast<float>(avatar.DeathStreak()));
    return Assets(std::max(lowered, def.minHeroKillReward));
}
