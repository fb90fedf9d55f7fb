/*
 * Shows what happens to units by passing it to the unit's own parts or to the client's world
 * effects. The methods that change what a unit shows ask IsOfClientWorld first, directly or
 * through EffectsFor, and silently skip other units. PlaySoundAt has no unit to ask about and
 * DefenseResponderOf only reads, so neither makes that check.
 */
#include "Game/Render/GameViewDamagePresentation.h"

#include "Core/Math/Vector3.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/WorldEffects.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/WorldClient/WorldClient.h"

GameViewDamagePresentation::GameViewDamagePresentation(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

bool GameViewDamagePresentation::IsOfClientWorld(const Entity& unit) const
{
    // The null test on the unit's world matters: without it, a unit in no world would match a
    // client that has no world yet. Callers also rely on this check before they use IUnit().
    return unit.IUnit() != nullptr && unit.World() != nullptr && unit.World() == worldClient.GetWorld();
}

WorldEffects* GameViewDamagePresentation::EffectsFor(const Entity& unit) const
{
    return IsOfClientWorld(unit) ? worldClient.GetWorldEffects() : nullptr;
}

void GameViewDamagePresentation::AddFloatingText(Entity& unit, MainViewFloatingTextType type, float value)
{
    if (IsOfClientWorld(unit))
        unit.IUnit()->floatingText.ShowValue(type, value);
}

void GameViewDamagePresentation::StartPointEffect(Entity& unit, const EffectId& effect, const SoundId& sound,
                                                  UnitMeshPointGroupId spawnPoint, const Vector3* direction)
{
    WorldEffects* effects = EffectsFor(unit);
    if (effects == nullptr)
        return;
    // The basis starts at the spawn point in the entity's space; a direction, when given, then
    // sets its rotation.
    WorldEffectBasis basis = WorldEffectBasis::CreateForEntity(&unit, spawnPoint, WorldEffectBasisSpace::Entity);
    if (direction != nullptr)
        basis.SetRotationFromDirection(*direction);
    effects->CreatePointEffect(PointEffectParams(&effect, &sound, basis));
}

void GameViewDamagePresentation::PlaySoundAt(const SoundId& sound, const Vector3& position)
{
    if (WorldEffects* effects = worldClient.GetWorldEffects(); effects != nullptr)
        effects->CreatePointEffect(PointEffectParams(nullptr, &sound, WorldEffectBasis(position)));
}

DefenseResponderType GameViewDamagePresentation::DefenseResponderOf(const Entity& unit)
{
    const IUnit* iunit = unit.IUnit();
    // A unit without IUnit or without a current skin ends as Invalid.
    const ISkinDef* skin = iunit != nullptr ? iunit->skins.GetCurrentSkinDef() : nullptr;
    return skin != nullptr ? skin->effects.defenseType : DefenseResponderType::Invalid;
}

void GameViewDamagePresentation::RefreshAttackTargetEffect(Entity& unit)
{
    if (IsOfClientWorld(unit))
        unit.IUnit()->effects.UpdateTowerAttackTargetEffect();
}

void GameViewDamagePresentation::PlayDeathDialog(Entity& unit)
{
    if (IsOfClientWorld(unit))
        worldClient.PlayUnitDialog(unit, UnitDialogType::Death);
}

void GameViewDamagePresentation::RestartEffects(Entity& unit)
{
    if (!IsOfClientWorld(unit))
        return;
    unit.IUnit()->effects.CancelCleanUp();
    unit.IUnit()->addons.CancelCleanUp();
}
