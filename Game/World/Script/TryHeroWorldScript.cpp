/*
 * Runs the practice mode: two timed alerts, free shopping for humans and payments that let
 * computer players keep up with human purchases. Update handles only the alerts; the rest is
 * driven by events and queries. IsHumanPlayer is the single test that decides who shops for free,
 * whose items are tracked and who is paid. The highest item value seen so far lives in the state
 * and links one payment to the next.
 */
#include "Game/World/Script/TryHeroWorldScript.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Script/LaneGameRules.h"
#include "Game/World/World.h"
#include "Game/World/WorldGameOver.h"
#include "Game/World/WorldPlayers.h"

// Both helpers take parts of def, which therefore has to remain declared before them in the class.
TryHeroWorldScript::TryHeroWorldScript()
    : heroKillRewards(def.heroDeathRewardDef)
    , unitImmunityDependencies(*this, def.unitImmunityDependenciesDef)
{
}

// An entity that is not a player at all also gives false. The tests run in this order because each
// pointer has to exist before the next step uses it.
bool TryHeroWorldScript::IsHumanPlayer(const Entity* player)
{
    return player != nullptr && player->IPlayer() != nullptr && !player->IPlayer()->ai.IsHeroAiEnabled();
}

void TryHeroWorldScript::ResolveReferences(const char* gameModeId)
{
    if (!def.recallAbility.IsEmpty())
        def.recallAbility.ResolveOrFail(gameModeId);
}

void TryHeroWorldScript::OnNewGameStarted()
{
    unitImmunityDependencies.OnNewGameStarted();
}

// The time step goes unused: the alerts depend on their configured times and on flags in the
// state, not on a sum kept here.
void TryHeroWorldScript::Update(float)
{
    World* world = GetWorld();
    if (!ASSERT(world != NULL))
        return;
    if (world->GetDebugWorldState().ignoreScript || world->GetGameOver().IsGameOver())
        return;
    LaneGameRules::UpdateAlert(*this, def.welcomeMajorAlertTime, def.welcomeAlert, state.welcomeMajorAlertSpawned);
    LaneGameRules::UpdateAlert(*this, def.minionSpawnDelayTime, def.minionSpawnAlert,
                               state.minionSpawnMajorAlertSpawned);
}

Basis TryHeroWorldScript::PlayerSpawnLocation(int32_t playerIndex) const
{
    Basis basis;
    if (ASSERT_AS(def.playerSpawnLocations.IsIndexValid(playerIndex),
                  "def.playerSpawnLocations.IsIndexValid(playerIndex)"))
        LaneGameRules::FindGroundPoint(*GetWorld(), def.playerSpawnLocations[playerIndex], basis);
    return basis;
}

bool TryHeroWorldScript::IgnoreCostsWhenPurchasingItems(const Entity* player) const
{
    // Null needs its own test because IsHumanPlayer answers false for it, which would make a query
    // without a player charge the cost.
    return player == nullptr || IsHumanPlayer(player);
}

ShopRangeQuery TryHeroWorldScript::GetShopRangeQuery(const Entity* hero) const
{
    ShopRangeQuery query;
    // Having a hero is the only condition; the other fields of the query keep their defaults.
    query.isValid = hero != nullptr;
    return query;
}

bool TryHeroWorldScript::CountsIncomeInStatistics(EconomyReason reason) const
{
    // This is the reason OnPlayerItemsChanged passes with its payments. The two have to stay the
    // same, or those payments would drop out of the statistics.
    return reason == EconomyReason::WorldScriptIncome;
}

bool TryHeroWorldScript::IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const
{
    return def.validLoadingScreenTipTypes.Contains(type);
}

Entity* TryHeroWorldScript::GetRecallAbility() const
{
    if (def.recallAbility.IsEmpty() || !def.recallAbility.IsValid())
        return nullptr;
    return def.recallAbility.GetProxyAbility();
}

bool TryHeroWorldScript::IsMajorAlertTypeEnabled(MajorAlertType type) const
{
    // Tested ahead of the range check so that Invalid is refused without being reported.
    if (type == MajorAlertType::Invalid)
        return false;
    const int32_t value = static_cast<int32_t>(type);
    if (!ASSERT_AS(value >= 0 && value < kMajorAlertTypeCount, "false"))
        return false;
    return type != MajorAlertType::Ace;
}

void TryHeroWorldScript::OnUnitKilled(Entity& killedUnit, Entity*, Entity*)
{
    unitImmunityDependencies.OnUnitDeathChanged(killedUnit);
}

void TryHeroWorldScript::OnUnitMadeAlive(Entity& unit)
{
    unitImmunityDependencies.OnUnitDeathChanged(unit);
}

// Pays on a high-water mark. From 0, items worth 500 pay 500; a rise to 800 pays 300; selling down
// to 600 and returning to 800 pays nothing. The mark is shared by all humans, so a second one
// reaching 700 pays nothing either. Being called twice for one purchase is harmless, since the
// second call finds no gain.
void TryHeroWorldScript::OnPlayerItemsChanged(Entity& player)
{
    World* world = GetWorld();
    // Changes to a computer player's items stop here, so what the bots buy with their payments
    // never raises the mark.
    if (!IsHumanPlayer(&player) || !ASSERT(world != NULL))
        return;
    const float value = player.IPlayer()->items.GetInventoryWorth().GetGold();
    const float gain = value - state.humanPlayerOwnedItemsMaxValue;
    // Written as a negated comparison so that a gain that is not a number also leaves the mark and
    // the economies alone.
    if (!(gain > 0.0f))
        return;
    state.humanPlayerOwnedItemsMaxValue = value;
    // Each computer player gets the full gain, not a share: a gain of 300 with four bots pays 300
    // to each. Slots can be empty, and human players are passed over.
    for (int32_t index = 0; index < WorldPlayers::kMaxPlayerCount; ++index)
    {
        Entity* other = world->Players().GetPlayer(index);
        if (other != nullptr && !IsHumanPlayer(other))
            other->IPlayer()->economy.AddAssets(EconomyReason::WorldScriptIncome, Assets(gain));
    }
}

void TryHeroWorldScript::AwardAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                                     bool showEffect)
{
    GiveAndShowAssets(player, assets, reason, unit, showEffect);
}
