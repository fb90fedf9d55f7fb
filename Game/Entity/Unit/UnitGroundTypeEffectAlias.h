// A sound alias that animation key frames name, answered with the sound for the ground material
// the unit stands on.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/World/WorldEnums.h"

class UnitGroundTypeEffectAlias : public Archivable
{
public:
    using SoundsPerGroundMaterial = EnumIndexedArray<WorldGroundMaterialType, SoundId, kWorldGroundMaterialTypeCount>;

    // "name", "defaultSoundId", "soundIdsPerGroundMaterial" (one sound under each material's name).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Resolves the default sound and every material's.
    void PreloadResources();
    // The material's sound, else the default sound; null when neither names a sound.
    const SoundId* SoundFor(WorldGroundMaterialType material) const;

    DynamicString name;
    // When no ground material applies.
    SoundId defaultSoundId;
    SoundsPerGroundMaterial soundIdsPerGroundMaterial;

private:
    template <typename Io>
    void Visit(Io& io);
};
