/*
 * Gives the commands two separate paths: one builds orders and adds them to a unit, the other
 * plays click effects and voice lines. An order starts in CommandOrder or GroundMoveOrder, the
 * caller then sets its target and queue flag, and AddOrder passes it on. Feedback has to get past
 * ShowsClickFeedback before it plays a thing, and it finds the hero through LivingHero rather than
 * GetPlayerHero.
 */
#include "Game/Command/Type/HeroCommandOrders.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// The hero for feedback, which asks quietly: the hero may be gone by the time the client shows it.
Entity* LivingHero(const World& world, int32_t playerIndex)
{
    // Valid indices run from 0 to kMaxPlayerCount - 1; -1 and kMaxPlayerCount itself give null
    // without a report.
    if (playerIndex < 0 || playerIndex >= WorldPlayers::kMaxPlayerCount)
        return nullptr;
    const Entity* player = world.Players().GetPlayer(playerIndex);
    Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    if (hero == nullptr || hero->IUnit() == nullptr || hero->IUnit()->death.IsDead())
        return nullptr;
    return hero;
}
} // namespace

// Unlike LivingHero, this does not test for death, so a caller may get a dead hero back.
Entity* HeroCommandOrders::GetPlayerHero(World& world, int32_t playerIndex)
{
    const Entity* player = world.Players().GetPlayerOrNone(playerIndex);
    // The value of ASSERT is the tested condition, so a missing player is both reported and turned
    // into an early return.
    if (!ASSERT(player != NULL))
        return nullptr;
    Entity* hero = player->IPlayer()->avatar.Hero();
    if (!ASSERT(hero != NULL))
        return nullptr;
    return hero;
}

Entity* HeroCommandOrders::FindHeroAbility(const Entity& hero, const EntityDefId& abilityDefId)
{
    // The proxy is only the key of the search; the result is the ability that the hero itself
    // holds.
    const Entity* proxy = abilityDefId.GetProxyEntity();
    if (proxy == nullptr || hero.IUnit() == nullptr)
        return nullptr;
    return hero.IUnit()->abilities.FindAbilityByProxy(proxy);
}

Vector3 HeroCommandOrders::GroundPoint(const World& world, float x, float z)
{
    return world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
}

OrderParams HeroCommandOrders::CommandOrder(const Entity& unit, OrderType type)
{
    OrderParams params;
    params.InitCommon(unit, OrderSourceType::Command);
    // Set after InitCommon, so that nothing InitCommon writes can replace the requested type.
    params.orderType = type;
    return params;
}

OrderParams HeroCommandOrders::GroundMoveOrder(const World& world, const Entity& hero, float x, float z,
                                               int32_t attackMoveType)
{
    OrderParams params;
    params.SetupMoveToPosition(OrderSourceType::Command, hero, GroundPoint(world, x, z), attackMoveType, Vector3());
    return params;
}

void HeroCommandOrders::AddOrder(Entity& unit, const OrderParams& params)
{
    GetUnitCommandOrders().AddOrder(unit, params);
}

bool HeroCommandOrders::ShowsClickFeedback(const World& world, int32_t playerIndex)
{
    WorldClientRoles* client = world.GetWorldClient();
    // The null test must stay first, because the active player is asked through this pointer.
    return client != nullptr && client->GetActivePlayer().PlayerIndex() == playerIndex &&
           !GetCommandClickFeedback().IsCinematicModeEnabled();
}

void HeroCommandOrders::ShowGroundClick(World& world, int32_t playerIndex, float x, float z, CommandClickEffect effect,
                                        UnitDialogType voiceLine)
{
    if (!ShowsClickFeedback(world, playerIndex))
        return;
    CommandClickFeedback& feedback = GetCommandClickFeedback();
    // The effect does not depend on the hero: if the hero is dead, the click still shows and only
    // the voice line is left out.
    feedback.PlayPointEffect(effect, GroundPoint(world, x, z));
    Entity* hero = LivingHero(world, playerIndex);
    if (hero != nullptr)
        feedback.PlayVoiceLine(*hero, voiceLine, nullptr);
}

void HeroCommandOrders::ShowUnitClick(World& world, int32_t playerIndex, int32_t targetId, CommandClickEffect effect,
                                      UnitDialogType voiceLine, bool voiceLineHasTarget)
{
    if (!ShowsClickFeedback(world, playerIndex))
        return;
    CommandClickFeedback& feedback = GetCommandClickFeedback();
    Entity* target = world.Entities().FindEntity(targetId, EntityType::Unit);
    // A missing target drops the effect but not the voice line, which then gets a null target even
    // when voiceLineHasTarget is set.
    if (target != nullptr)
        feedback.PlayEffectOnUnit(effect, *target);
    Entity* hero = LivingHero(world, playerIndex);
    if (hero != nullptr)
        feedback.PlayVoiceLine(*hero, voiceLine, voiceLineHasTarget ? target : nullptr);
}
