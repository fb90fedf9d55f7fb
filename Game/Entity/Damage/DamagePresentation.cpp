#include "Game/Entity/Damage/DamagePresentation.h"

namespace
{
DamagePresentation g_silentPresentation;
DamagePresentation* g_presentation = &g_silentPresentation;
} // namespace

DamagePresentation& GetDamagePresentation()
{
    return *g_presentation;
}

void SetDamagePresentation(DamagePresentation* presentation)
{
    g_presentation = presentation != nullptr ? presentation : &g_silentPresentation;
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
