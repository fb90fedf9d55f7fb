/*
 * Gives the neutral answers and empty event hooks that a game mode's script overrides where it
 * differs, along with the logic that modes share: loading the definition, describing the shop
 * range and paying out assets. LoadDef drives the virtual ReadDef and then ResolveReferences, so a
 * mode supplies those two steps and not the loading itself. The game mode id must be set before
 * LoadDef, and the world before locations are asked for or starting assets are given.
 */
#include "Game/World/Script/WorldScript.h"

#include "Core/Data/DataSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/PassiveIncomeDef.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackage.h"
#include "Game/World/WorldPackageSystem.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

void WorldScript::ResolveReferences(const char*)
{
}

void WorldScript::Update(float)
{
}

int32_t WorldScript::GetPlayersPerTeam() const
{
    if (gameModeId.IsEmpty())
        return 0;
    if (!ASSERT(g_worldPackageSystem != NULL))
        return 0;
    const PlayerSlotConfiguration slotConfiguration = g_worldPackageSystem->GetPlayerSlotConfiguration(gameModeId);
    if (!ASSERT(slotConfiguration != PlayerSlotConfiguration::Invalid))
        return 0;
    // The leading :: selects the free function; the plain name would find this method, which takes
    // no argument, and fail to compile.
    return ::GetPlayersPerTeam(slotConfiguration);
}

void WorldScript::SetAfterVictoryFocusUnit(Entity*)
{
}

Basis WorldScript::PlayerSpawnLocation(int32_t) const
{
    Basis basis;
    // Without a world the default basis is returned unchanged.
    if (ASSERT(world != NULL))
        basis.position = world->GetTerrainSurface().GetCenter();
    return basis;
}

float WorldScript::PlayerRespawnTime(int32_t) const
{
    return 0.0f;
}

bool WorldScript::CanStructuresRespawn(const Entity&) const
{
    return true;
}

bool WorldScript::IgnoreCostsWhenPurchasingItems(const Entity*) const
{
    return false;
}

ShopRangeQuery WorldScript::GetShopRangeQuery(const Entity* hero) const
{
    ShopRangeQuery query;
    if (hero == nullptr || hero->IUnit() == nullptr)
        return query;
    const IUnit& unit = *hero->IUnit();
    query.requiresRange = true;
    query.isValid = true;
    // A dead hero still gets its position and the shop's filled in; only the distance is to be
    // disregarded.
    query.ignoreRange = unit.death.IsDead();
    query.heroPosition = unit.basis.Basis().position;
    const int32_t teamIndex = unit.ownership.GetOwnership().teamIndex;
    // With index -1 the shop position keeps its default although requiresRange is already true.
    // TeamShopLocation is virtual, so a mode that moves its shops need not override this query.
    if (teamIndex != -1)
        query.shopPosition = TeamShopLocation(teamIndex);
    return query;
}

Vector3 WorldScript::TeamShopLocation(int32_t) const
{
    if (!ASSERT(world != NULL))
        return Vector3();
    return world->GetTerrainSurface().GetCenter();
}

bool WorldScript::CountsIncomeInStatistics(EconomyReason) const
{
    return true;
}

bool WorldScript::IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const
{
    // Accepts just the type whose value is 0; a mode with further tip types has to override this.
    return static_cast<int32_t>(type) == 0;
}

Assets WorldScript::GetPassiveIncomeRate(int32_t) const
{
    return Assets();
}

Assets WorldScript::HeroKillReward(const Entity&) const
{
    return Assets();
}

float WorldScript::GetNextQuestStartTime(bool) const
{
    return 0.0f;
}

float WorldScript::GetQuestStartDelay(bool) const
{
    return 0.0f;
}

bool WorldScript::IsMajorAlertTypeEnabled(MajorAlertType type) const
{
    return type != MajorAlertType::Invalid;
}

void WorldScript::OnUnitCreated(Entity&)
{
}

void WorldScript::OnUnitKilled(Entity&, Entity*, Entity*)
{
}

void WorldScript::OnUnitDamaged(Entity&, Entity*, float, const DamageInfo&, Entity*, Entity*)
{
}

void WorldScript::OnUnitMadeAlive(Entity&)
{
}

void WorldScript::OnUnitReleased(Entity&)
{
}

void WorldScript::OnPlayerItemsChanged(Entity&)
{
}

void WorldScript::OnInventoryItemPurchased(Entity&)
{
}

void WorldScript::OnItemDroppedOff(Entity&, Entity&)
{
}

void WorldScript::OnQuestFinished(Entity&)
{
}

void WorldScript::OnShopTransaction(const PlayerShopTransaction&, bool)
{
}

void WorldScript::AwardAssets(Entity&, const Assets&, EconomyReason, Entity*, bool)
{
}

void WorldScript::ReadDef(Archive&)
{
}

void WorldScript::WriteDef(Archive&)
{
}

void WorldScript::ReadState(Archive&)
{
}

void WorldScript::WriteState(Archive&)
{
}

void WorldScript::GetChecksum(int32_t& checksum) const
{
    // Overwrites the caller's value instead of adding to it. The base has no match state to
    // contribute.
    checksum = 0;
}

void WorldScript::LoadDef(const WorldPackage& worldPackage)
{
    if (gameModeId.IsEmpty())
        return;
    // The 16 extra characters hold the 12 of ".worldScript" and a terminator, so a long id is not
    // cut.
    FixedString<kGameModeIdCapacity + 16> itemName;
    itemName.Format(kDefItemNameFormat, gameModeId.GetBuffer());
    Archive* archive = worldPackage.CreateArchiveToReadIfPresent(itemName, -1);
    if (archive == nullptr)
        return;
    ReadDef(*archive);
    // The archive is closed before references are resolved, so ReadDef has to take out everything
    // that ResolveReferences will need.
    g_dataSystem->CloseDefinitionArchive(archive);
    ResolveReferences(gameModeId);
}

float WorldScript::GetGameTime() const
{
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

void WorldScript::GiveStartingAssets(const PassiveIncomeDef& def) const
{
    if (!ASSERT(world != NULL))
        return;
    const EntityList& players = world->Entities().Players();
    // Credits the economy directly and not through GiveAndShowAssets, so no floating text or
    // effect is started here.
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
        (*i)->IPlayer()->economy.AddAssets(EconomyReason::PassiveIncome, def.startingAssets);
}

bool WorldScript::PassiveIncomeHasStarted(const PassiveIncomeDef& def) const
{
    // The start time itself counts: with a start of 90 seconds, 89.99 is false and 90 is true.
    // Without a world the time is 0, so only a start of 0 or less has passed.
    return GetGameTime() >= def.passiveIncomeStartTime;
}

void WorldScript::GiveAndShowAssets(Entity& player, const Assets& assets, EconomyReason reason, Entity* unit,
                                    bool showEffect) const
{
    // The credit comes ahead of the client checks, so it does not depend on who is watching.
    // Everything below is presentation.
    if (!player.IPlayer()->economy.AddAssets(reason, assets))
        return;
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    if (client == nullptr || client->GetActivePlayer().PlayerIndex() != player.IPlayer()->playerIndex)
        return;
    Entity* shownOn = unit;
    if (shownOn == nullptr || reason == EconomyReason::ObjectiveIncome)
        shownOn = player.IPlayer()->avatar.Hero();
    // The hero chosen as a fallback can be null too. Assets that are not above zero have been
    // booked by now but show nothing.
    if (shownOn == nullptr || shownOn->IUnit() == nullptr || !assets.IsGreaterThanZero())
        return;
    DamagePresentation& presentation = GetDamagePresentation();
    presentation.AddFloatingText(*shownOn, MainViewFloatingTextType::AssetsRewardGold, assets.GetGold());
    const UnitConstData& constants = g_worldConst->unit;
    // showEffect governs this effect alone; the gold text above and the objective sound below do
    // not depend on it.
    if (showEffect)
        presentation.StartPointEffect(*shownOn, constants.goldOnDeathEffectId, constants.goldOnDeathSoundId,
                                      constants.goldOnDeathEffectAttachPointGroup, nullptr);
    if (reason == EconomyReason::ObjectiveIncome)
        presentation.PlaySoundAt(constants.objectiveGoldRewardSoundId, shownOn->IUnit()->basis.Basis().position);
}
