/*
 * Holds a player's gold and changes it through one path for additions and one for removals, each
 * of which replaces the balance and then logs it before and after. Passive income and purchases
 * end in these two paths, while other income is handed to the world's script to award. A player
 * outside a world can still gain and lose gold, but nothing is logged or counted.
 */
#include "Game/Entity/Player/PlayerEconomy.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

PlayerEconomy::PlayerEconomy(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerEconomy)

template <typename Io>
void PlayerEconomy::Visit(Io& io)
{
    io.Field("assets", assets);
}

void PlayerEconomy::GetChecksum(int32_t& checksum) const
{
    assets.GetChecksum(checksum);
}

namespace
{
// The statistic that counts the gold of an income reason; Invalid for the other reasons.
WorldStatisticType GoldStatisticOf(EconomyReason reason)
{
    // Reasons that are not listed fall to Invalid, even some named as income: CaptureIncome and
    // WorldScriptIncome raise the gold but no statistic here. A new income reason needs its own
    // case to be counted.
    switch (reason)
    {
    case EconomyReason::EnemyKillIncome:
        return WorldStatisticType::GoldEarnedFromEnemyKillIncome;
    case EconomyReason::EnemyKillAssistIncome:
        return WorldStatisticType::GoldEarnedFromEnemyKillAssistIncome;
    case EconomyReason::CreepKillIncome:
        return WorldStatisticType::GoldEarnedFromCreepKillIncome;
    case EconomyReason::CreepKillAssistIncome:
        return WorldStatisticType::GoldEarnedFromCreepKillAssistIncome;
    case EconomyReason::AbilityIncome:
        return WorldStatisticType::GoldEarnedFromAbilityIncome;
    case EconomyReason::PassiveIncome:
        return WorldStatisticType::GoldEarnedFromPassiveIncome;
    case EconomyReason::ObjectiveIncome:
        return WorldStatisticType::GoldEarnedFromObjectiveIncome;
    default:
        return WorldStatisticType::Invalid;
    }
}
} // namespace

int32_t PlayerEconomy::PlayerIndex() const
{
    return thisEntity->IPlayer()->playerIndex;
}

bool PlayerEconomy::AddAssets(EconomyReason reason, const Assets& increment)
{
    ASSERT(increment.AreAllNotNegative());
    if (!increment.IsGreaterThanZero())
        return false;
    // Read before the balance is replaced, because the log line needs both values.
    const float oldGold = assets.GetGold();
    assets = Assets(oldGold + increment.GetGold());
    const float newGold = assets.GetGold();
    World* world = thisEntity->World();
    // The gold has already been added, so the result is true even with no world to log to.
    if (world == nullptr)
        return true;
    // The logged gain is the difference of the two balances, while the statistic below takes the
    // increment itself. They can differ by float rounding: 16777216 plus 1 stays 16777216 in a
    // float, which logs a gain of 0.
    world->LogEvent("Economy assets added { PlayerIndex:%d , OldGold:%.2f , NewGold:%.2f (+%.2f) , Reason:%s",
                    PlayerIndex(), oldGold, newGold, newGold - oldGold, ToString(reason));
    const WorldStatisticType statistic = GoldStatisticOf(reason);
    if (statistic != WorldStatisticType::Invalid && world->GetScript() != nullptr &&
        world->GetScript()->CountsIncomeInStatistics(reason))
        world->Statistics().AddToPlayer(statistic, PlayerIndex(), increment.GetGold());
    return true;
}

void PlayerEconomy::RemoveAssets(EconomyReason reason, const Assets& decrement)
{
    ASSERT(decrement.AreAllNotNegative());
    if (!decrement.IsGreaterThanZero())
        return;
    const float oldGold = assets.GetGold();
    const float remaining = oldGold - decrement.GetGold();
    // With 50 gold and a decrement of 80, remaining is -30 and the balance becomes 0. The log then
    // shows -50, the gold really taken, not the 80 asked for.
    assets = Assets(remaining < 0.0f ? 0.0f : remaining);
    const float newGold = assets.GetGold();
    World* world = thisEntity->World();
    if (world != nullptr)
        world->LogEvent("Economy assets removed { PlayerIndex:%d , OldGold:%.2f , NewGold:%.2f (-%.2f) , Reason:%s",
                        PlayerIndex(), oldGold, newGold, oldGold - newGold, ToString(reason));
}

void PlayerEconomy::SpendForPurchase(const Assets& price, EconomyReason reason)
{
    // Must come before the removal: with 100 gold and a price of 70 the check passes, but against
    // the 30 left afterwards it would fail.
    ASSERT_AS(CanPay(price), "CanPurchase(price).CanPurchase()");
    RemoveAssets(reason, price);
}

bool PlayerEconomy::CanPay(const Assets& price) const
{
    const World* world = thisEntity->World();
    const bool isWaived =
        world != nullptr &&
        (world->GetDebugWorldState().ignorePurchaseRestrictions ||
         (world->GetScript() != nullptr && world->GetScript()->IgnoreCostsWhenPurchasingItems(thisEntity)));
    // A price equal to the gold can be paid: 100 covers 100. A waiver only affects this answer, so
    // a waived purchase still goes through RemoveAssets at its full price.
    return isWaived || !(price.GetGold() > assets.GetGold());
}

void PlayerEconomy::AddPassiveIncome(float elapsedSeconds)
{
    const World* world = thisEntity->World();
    if (world == nullptr || world->GetDebugWorldState().ignorePassiveIncome)
        return;
    // Only a script can hold passive income back; a world without one pays from the start.
    if (world->GetScript() != nullptr && !world->GetScript()->HasPassiveIncomeStarted())
        return;
    // Without a hero the rate stays 0, and AddAssets returns on the zero amount before it logs.
    // With a hero, a rate of 2 over 0.5 seconds adds 1 gold.
    float rate = 0.0f;
    const Entity* hero = thisEntity->IPlayer()->avatar.Hero();
    if (hero != nullptr)
        rate = hero->IUnit()->attributes.GetAttributeValue(UnitAttributeType::PassiveGoldIncome);
    AddAssets(EconomyReason::PassiveIncome, Assets(rate * elapsedSeconds));
}

// Touches no balance itself: amount and reason reach the script unaltered, along with this
// player's entity.
void PlayerEconomy::GiveIncome(const Assets& amount, EconomyReason reason, Entity* sourceUnit, bool showEffect)
{
    World* world = thisEntity->World();
    if (world != nullptr && world->GetScript() != nullptr)
        world->GetScript()->AwardAssets(*thisEntity, amount, reason, sourceUnit, showEffect);
}
