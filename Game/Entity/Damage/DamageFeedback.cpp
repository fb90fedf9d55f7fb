/*
 * Turns a landed hit into what the player at this client sees and hears. ShowDamageFeedback checks
 * once that the damaged unit has a unit part and a client world, then runs four independent steps:
 * number, responses, defence sound and alert. Those steps dereference both without testing again,
 * so they must be entered through it. Texts, effects and sounds leave through the replaceable
 * DamagePresentation, while the alert goes straight to the client's alert sink. ShowText is a
 * separate entrance for a single floating text.
 */
#include "Game/Entity/Damage/DamageFeedback.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Damage/UnitDamageDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Null for a unit outside a world as well as for a world without a client view, so one test covers
// both.
WorldClientRoles* ClientOf(const Entity& unit)
{
    const World* world = unit.World();
    return world != nullptr ? world->GetWorldClient() : nullptr;
}

// SelfInflicted has no text kind of its own and would reach the assertion, so it must be kept out
// before this call.
MainViewFloatingTextType DamageNumberType(DamageType damageType, bool isCritical)
{
    switch (damageType)
    {
    case DamageType::Physical:
        return isCritical ? MainViewFloatingTextType::PhysicalCriticalDamage : MainViewFloatingTextType::PhysicalDamage;
    case DamageType::Magic:
        return isCritical ? MainViewFloatingTextType::MagicCriticalDamage : MainViewFloatingTextType::MagicDamage;
    case DamageType::Pure:
        return isCritical ? MainViewFloatingTextType::PureCriticalDamage : MainViewFloatingTextType::PureDamage;
    default:
        ASSERT(false);
        return MainViewFloatingTextType::Invalid;
    }
}

// Bounds given in either order.
bool IsWithin(float value, float bound0, float bound1)
{
    // Both ends count as inside. Bounds of 0.5 and 0.2 make the range 0.2 to 0.5, so 0.3 and 0.5
    // pass and 0.6 fails.
    return value >= Min(bound0, bound1) && value <= Max(bound0, bound1);
}
} // namespace

void DamageFeedback::ShowText(Entity& unit, MainViewFloatingTextType type, float value)
{
    // Unlike a damage number, this text is not filtered by who owns the unit or by the size of the
    // value; the caller decides that.
    if (ClientOf(unit) != nullptr)
        GetDamagePresentation().AddFloatingText(unit, type, value);
}

void DamageFeedback::ShowDamageFeedback(Entity& damagedUnit, Entity* dealer, DamageType damageType, float damageDealt,
                                        bool isCritical)
{
    if (ClientOf(damagedUnit) == nullptr || damagedUnit.IUnit() == nullptr)
        return;
    ShowDamageNumber(damagedUnit, dealer, damageType, damageDealt, isCritical);
    ShowDamageResponses(damagedUnit, dealer, damageDealt, isCritical);
    PlayDefenseSound(damagedUnit, damageDealt);
    RaiseUnderAttackAlert(damagedUnit);
}

void DamageFeedback::ShowDamageNumber(Entity& damagedUnit, const Entity* dealer, DamageType damageType,
                                      float damageDealt, bool isCritical)
{
    const WorldClientActivePlayerView& activePlayer = ClientOf(damagedUnit)->GetActivePlayer();
    const bool isDealtByActivePlayer =
        dealer != nullptr && dealer->IUnit() != nullptr && dealer->IUnit()->ownership.IsOwnedByActivePlayer();
    // One of three is enough: the active player owns the dealer, has this unit as hero, or owns
    // this unit. A hit between other players' units shows no number but still goes through the
    // later steps.
    const bool concernsActivePlayer = isDealtByActivePlayer || activePlayer.HeroUnit() == &damagedUnit ||
                                      damagedUnit.IUnit()->ownership.IsOwnedByActivePlayer();
    // The negated comparison drops a NaN amount as well as zero and negative ones.
    if (!concernsActivePlayer || !(damageDealt > 0.0f))
        return;
    const MainViewFloatingTextType type = DamageNumberType(damageType, isCritical);
    if (type != MainViewFloatingTextType::Invalid)
        GetDamagePresentation().AddFloatingText(damagedUnit, type, damageDealt);
}

void DamageFeedback::ShowDamageResponses(Entity& damagedUnit, const Entity* dealer, float damageDealt, bool isCritical)
{
    const int32_t responder = static_cast<int32_t>(damagedUnit.IUnit()->damage.Def().damageResponderType);
    const DamageConstData& constants = g_worldConst->damage;
    // The responder type indexes the table below, so one without an entry must leave here. The
    // random stream is needed for the chance rolls.
    if (!constants.damageResponsesPerResponder.IsIndexValid(responder) || g_randomStream == nullptr)
        return;
    const float hitPointFraction = damagedUnit.IUnit()->damage.GetHitPointFraction();
    const Vector3& position = damagedUnit.IUnit()->basis.Basis().position;
    Vector3 direction;
    const bool hasDirection = dealer != nullptr && dealer->IUnit() != nullptr;
    // Points from the dealer to the damaged unit: a dealer at x = 2 and a unit at x = 5 give +3 on
    // x. Without a dealer the effect gets a null direction, not a zero vector.
    if (hasDirection)
        direction = position - dealer->IUnit()->basis.Basis().position;
    const DamageResponseList& list = constants.damageResponsesPerResponder[responder];
    for (int32_t i = 0; i < list.responses.Count(); ++i)
    {
        const DamageResponse& response = list.responses[i];
        if (!IsWithin(hitPointFraction, response.minHitPointsPercentage, response.maxHitPointsPercentage) ||
            !IsWithin(damageDealt, response.minDamageAmount, response.maxDamageAmount) ||
            (response.mustBeCriticalDamage && !isCritical))
            continue;
        // Rolled separately for each response that passed the conditions above, so one hit can
        // start several effects or none. With a chance of 0.25 a draw of 0.2 starts the effect and
        // 0.3 skips it. A response that was filtered out takes no draw from the stream.
        if (g_randomStream->NextFloat() > response.chanceToCreateEffect)
            continue;
        GetDamagePresentation().StartPointEffect(damagedUnit, response.effectId, response.soundId, response.spawnPoint,
                                                 hasDirection ? &direction : nullptr);
    }
}

void DamageFeedback::PlayDefenseSound(Entity& damagedUnit, float damageDealt)
{
    // Without this test a defence sound would give away a unit that the active player has not
    // detected.
    if (!ClientOf(damagedUnit)->GetActivePlayer().IsUnitDetected(&damagedUnit))
        return;
    DamagePresentation& presentation = GetDamagePresentation();
    const DefenseResponderType responder = presentation.DefenseResponderOf(damagedUnit);
    const int32_t index =
        g_worldConst->FindDefenseResponseIndex(responder, damagedUnit.IUnit()->damage.CurrentHitPoints(), damageDealt);
    // Negative means that no response fits. The responder serves as a table index right after
    // this, so the lookup must answer negative for one that has no list.
    if (index < 0)
        return;
    const DefenseResponse& response =
        g_worldConst->damage.defenseResponsesPerResponder[static_cast<int32_t>(responder)].responses[index];
    presentation.PlaySoundAt(response.soundId, damagedUnit.IUnit()->basis.Basis().position);
}

void DamageFeedback::RaiseUnderAttackAlert(Entity& damagedUnit)
{
    WorldClientRoles& client = *ClientOf(damagedUnit);
    const int32_t teamIndex = damagedUnit.IUnit()->ownership.TeamIndex();
    const WorldClientAlertType alertType = damagedUnit.IUnit()->damage.Def().underAttackAlertType;
    // Without the separate -1 test, a unit without a team would match an active player whose team
    // index is also -1.
    if (teamIndex == -1 || teamIndex != client.GetActivePlayer().TeamIndex() ||
        alertType == WorldClientAlertType::Invalid)
        return;
    client.GetAlerts().AddUnitAlert(&damagedUnit, alertType);
}
