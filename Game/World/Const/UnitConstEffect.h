// An effect of the "unit" section shown on a unit (a level gained, a status, a tower's target):
// its effect and sound, whether it plays on a unit the viewer does not detect, and the mesh
// point it attaches to.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Sound/SoundId.h"

class UnitConstEffect : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EffectId effectId;
    SoundId soundId;
    bool canPlayIfNotDetected = false;
    MeshPointId attachPoint = MeshPointId::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
