#include "Core/Effect/Effect.h"

void Effect::SetDef(EffectDef* newDef)
{
    def = newDef;
}

void Effect::SaveState(ParticleEffectState&)
{
}
