// What one effect alias of a skin looks and sounds like, per ability or buff level. Abilities, buffs
// and world actions name the alias; each skin answers with its own effect and sound.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitEffectLevel.h"
#include "Game/Entity/Unit/UnitSoundLevel.h"

#include <cstdint>

class UnitEffectAlias : public Archivable
{
public:
    static constexpr int32_t kMaxLevelCount = 4;

    // "name", "canPlayIfNotDetected", "effectLevelCount"/"effectLevel", "soundLevelCount"/"soundLevels";
    // a list longer than kMaxLevelCount is refused and not read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The step in force at level: the last whose minLevel is not above it, the first for a level
    // below every step; null without steps. Steps are kept in ascending minLevel.
    const EffectId* GetEffectForLevel(int32_t level) const;
    const SoundId* GetSoundForLevel(int32_t level) const;
    // Loads the particle resources of the effects and resolves the sounds of levels 3 down to 0.
    void PreloadResources();

    DynamicString name;
    // Effects started from this alias show even while the owner is hidden from the viewer's team.
    bool canPlayIfNotDetected = false;
    FixedVector<UnitEffectLevel, kMaxLevelCount> effectLevels;
    FixedVector<UnitSoundLevel, kMaxLevelCount> soundLevels;

private:
    template <typename Io>
    void Visit(Io& io);
};
