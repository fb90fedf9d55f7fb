/*
 * Holds the program's replaceable presentation and the base class behaviour, which shows and plays
 * nothing. Callers such as DamageFeedback need no null test, because GetDamagePresentation returns
 * a reference even when no view has installed its own.
 */
#include "Game/Entity/Damage/DamagePresentation.h"

#include "Core/Utility/ReplaceableInstance.h"
namespace
{
ReplaceableInstance<DamagePresentation> g_presentation;
} // namespace

// Fetch it at each use instead of keeping the reference, since SetDamagePresentation can change
// the instance.
DamagePresentation& GetDamagePresentation()
{
    return g_presentation.Get();
}

void SetDamagePresentation(DamagePresentation* presentation)
{
    g_presentation.Set(presentation);
}

void DamagePresentation::AddFloatingText(Entity&, MainViewFloatingTextType, float)
{
}

void DamagePresentation::StartPointEffect(Entity&, const EffectId&, const SoundId&, UnitMeshPointGroupId,
                                          const Vector3*)
{
}

void DamagePresentation::PlaySoundAt(const SoundId&, const Vector3&)
{
}

DefenseResponderType DamagePresentation::DefenseResponderOf(const Entity&)
{
    return DefenseResponderType::Invalid;
}

void DamagePresentation::RefreshAttackTargetEffect(Entity&)
{
}

void DamagePresentation::PlayDeathDialog(Entity&)
{
}

void DamagePresentation::RestartEffects(Entity&)
{
}
