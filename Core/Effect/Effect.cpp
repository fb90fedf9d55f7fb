/*
 * Gives effects their plain base behaviour: basis queries are passed on to the hook, or answered
 * with a default basis while there is none, and saving state does nothing unless a subclass
 * overrides it.
 */
#include "Core/Effect/Effect.h"

#include "Core/Effect/EffectHook.h"

void Effect::SetDef(EffectDef* newDef)
{
    def = newDef;
}

void Effect::SaveState(ParticleEffectState&)
{
}

Basis Effect::GetBasis() const
{
    return hook != nullptr ? hook->GetBasis() : Basis();
}

Basis Effect::GetBeamEndBasis() const
{
    return hook != nullptr ? hook->GetBeamEndBasis() : Basis();
}

Basis Effect::GetMeshPointBasis(MeshPointId meshPointId) const
{
    return hook != nullptr ? hook->GetMeshPointBasis(meshPointId) : Basis();
}
