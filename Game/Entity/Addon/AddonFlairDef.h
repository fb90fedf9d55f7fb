// The looping effect an add-on may carry on one of its meshes (a glint on a blade, a flicker on a
// banner), with its spawn sound.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Sound/SoundId.h"

#include <cstdint>

class AddonFlairDef : public Archivable
{
public:
    // "effectId", "soundId", "canPlayIfNotDetected", "meshIndex", "attachPoint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Whether there is anything to start: an effect or a sound.
    bool HasEffectOrSound() const;

    EffectId effectId;
    SoundId soundId;
    bool canPlayIfNotDetected = false;
    // The add-on mesh that carries the effect; -1 for none.
    int32_t meshIndex = -1;
    MeshPointId attachPoint = MeshPointId::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
