// A view's effects that show nothing and see everything: a test overrides only the requests it
// records.
#pragma once

#include "Game/Effect/IWorldEffects.h"

class SilentWorldEffects : public IWorldEffects
{
public:
    bool IsVisible(const WorldEffectClientVisibility&) const override { return true; }
    void PlayPointEffect(const PlayPointEffectParams&) override {}
    void PlayProjectileEffect(const PlayProjectileEffectParams&) override {}
    void PlayBuffEffect(const Entity&, const PlayPointEffectParams&, bool) override {}
    void StopBuffEffects(const Entity&) override {}
    void PlayUnitEffect(Entity&, const UnitConstEffect&) override {}
};
