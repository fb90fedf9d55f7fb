// What a projectile effect shows at its launch, in its flight and at its hit, as an action's data
// names it: the effects and sounds directly, or, when skinned, aliases that the first spawner's
// skin turns into them. Shared by the operators that play projectile effects.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"

class PlayProjectileEffectParams;

class ProjectileEffectSet : public Archivable
{
public:
    // "isSkinned"; skinned "useAmplifiedLevel" and the three alias ids, else the three effect and
    // sound ids.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A skinned set is named by aliases of the unit's skin, which only the unit's effects
    // resolve: here it shows nothing.
    void Fill(PlayProjectileEffectParams& played) const;
    // Logs "***ERROR*** <actionName> atomic has no effectAliasIds : <defName>" for a skinned set
    // without aliases and "***ERROR*** <actionName> (non-skinned) atomic has no effects or sounds :
    // <defName>" for another one that names nothing; the travel sound counts only with countsTravelSound.
    void Validate(const char* actionName, const char* defName, bool countsTravelSound) const;

    bool isSkinned = false;
    bool useAmplifiedLevel = false;
    UnitEffectAliasId spawnEffectAliasId;
    UnitEffectAliasId travelEffectAliasId;
    UnitEffectAliasId hitEffectAliasId;
    EffectId spawnEffectId;
    // The sounds cache their definitions as they are looked up.
    mutable SoundId spawnSoundId;
    EffectId travelEffectId;
    mutable SoundId travelSoundId;
    EffectId hitEffectId;
    mutable SoundId hitSoundId;

private:
    template <typename Io>
    void Visit(Io& io);
};
