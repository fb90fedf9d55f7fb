/*
 * Turns a kind of click into an effect id from the world constants and starts that effect through
 * the client's world effects, at a point or attached to a unit. Both ways look the id up in
 * ClickEffectId and do nothing when it is null. Voice lines go straight to the hero's dialog
 * instead, so they need neither the constants nor the world effects.
 */
#include "Game/Render/GameViewCommandClickFeedback.h"

#include "Core/Effect/EffectId.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/PlayUnitDialogParams.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

GameViewCommandClickFeedback::GameViewCommandClickFeedback(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

bool GameViewCommandClickFeedback::IsCinematicModeEnabled() const
{
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}

const EffectId* GameViewCommandClickFeedback::ClickEffectId(CommandClickEffect effect)
{
    // In the order of CommandClickEffect.
    static constexpr EffectId UserInterfaceConstData::*kClickEffectIds[kCommandClickEffectCount] = {
        &UserInterfaceConstData::movedToPositionEffect,
        &UserInterfaceConstData::movedToEntityEffect,
        &UserInterfaceConstData::attackedPositionEffect,
        &UserInterfaceConstData::attackedEntityEffect,
        &UserInterfaceConstData::usedAbilityOnFriendlyTargetEntityEffect,
        &UserInterfaceConstData::usedAbilityOnHostileTargetEntityEffect};
    // The value becomes a table index, so it is range-checked before use; 2 picks
    // attackedPositionEffect. Missing constants are tested first and return null without raising
    // the assert.
    const int32_t index = static_cast<int32_t>(effect);
    if (g_worldConst == nullptr || !ASSERT(index >= 0 && index < kCommandClickEffectCount))
        return nullptr;
    // The table holds pointers to members, so the constants object is only looked up here, at the
    // call.
    return &(g_worldConst->userInterface.*kClickEffectIds[index]);
}

void GameViewCommandClickFeedback::PlayPointEffect(CommandClickEffect effect, const Vector3& position)
{
    WorldEffects* effects = worldClient.GetWorldEffects();
    const EffectId* effectId = ClickEffectId(effect);
    if (effects == nullptr || effectId == nullptr)
        return;
    effects->CreatePointEffect(PointEffectParams(effectId, nullptr, WorldEffectBasis(position)));
}

void GameViewCommandClickFeedback::PlayEffectOnUnit(CommandClickEffect effect, Entity& unit)
{
    WorldEffects* effects = worldClient.GetWorldEffects();
    const EffectId* effectId = ClickEffectId(effect);
    if (effects == nullptr || effectId == nullptr || unit.IUnit() == nullptr)
        return;
    // Bound to the entity rather than to a position, unlike the basis in PlayPointEffect.
    WorldEffectBasis onUnit;
    onUnit.SetEntity(&unit);
    PointEffectParams params(effectId, nullptr, onUnit);
    // A marker around the unit clicked, as large as the unit is to pick.
    params.sizeFromSelectionRadius = true;
    effects->CreatePointEffect(params);
}

void GameViewCommandClickFeedback::PlayVoiceLine(Entity& hero, UnitDialogType dialogType, Entity* target)
{
    if (hero.IUnit() == nullptr)
        return;
    PlayUnitDialogParams params;
    params.dialogType = dialogType;
    params.other = target;
    hero.IUnit()->dialog.PlayDialog(params);
}
