// How one kind of step of one foot sounds: the mesh-point group the step sounds at, and a sound per
// ground material with a default for the materials that have none.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/WorldEnums.h"

class FootstepTypeData : public Archivable
{
public:
    using SoundsPerGroundMaterial = EnumIndexedArray<WorldGroundMaterialType, SoundId, kWorldGroundMaterialTypeCount>;

    // "attachPoint", "defaultSound", "soundIdsPerGroundMaterial" (one sound under each material's name).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The sound of the material when it names a definition, else the default one when that does;
    // null otherwise. material must be a valid material.
    SoundId* SoundFor(WorldGroundMaterialType material);
    // Looks up the default sound and every material's.
    void PreloadResources();

    UnitMeshPointGroupId attachPoint = UnitMeshPointGroupId::Invalid;
    SoundId defaultSound;
    SoundsPerGroundMaterial soundIdsPerGroundMaterial;

private:
    template <typename Io>
    void Visit(Io& io);
};
