// The effect an action plays, as its data names it: an effect and a sound directly, or, when
// skinned, an alias that the first spawner's skin turns into an effect and a sound per level.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"

#include <cstdint>

class EntityDef;

class WorldActionNamedEffect : public Archivable
{
public:
    // "isSkinned"; skinned "useAmplifiedLevel" and "effectAliasId", else "effectId" and "soundId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the fields' checksums: booleans as 0 or 1, names by their string hash.
    uint32_t ChecksumTerm() const;

    // A skinned effect needs its alias, another one an effect or a sound that resolves; logged
    // with the kind of action (for example "PlayBuffEffect") and def.
    void Validate(const char* actionName, const EntityDef& def) const;

    // The effect and sound to play. A skinned effect is named by an alias of the unit's skin,
    // which only the unit's effects resolve: here it plays neither.
    const EffectId* Effect() const { return isSkinned ? nullptr : &effectId; }
    SoundId* Sound() const { return isSkinned ? nullptr : &soundId; }

    bool isSkinned = false;
    bool useAmplifiedLevel = false;
    UnitEffectAliasId effectAliasId;
    EffectId effectId;
    // Caches its definition as it is looked up.
    mutable SoundId soundId;

private:
    template <typename Io>
    void Visit(Io& io);
};
