// One entry of an add-on mesh's animation map: while the owner plays parentAnimation, the add-on
// mesh plays childSequence.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshAnimationId.h"
#include "Game/Entity/Unit/UnitAddonAnimationSequence.h"

class AddonAnimationMapEntry : public Archivable
{
public:
    // "parentAnimation", "childSequence".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    MeshAnimationId parentAnimation;
    UnitAddonAnimationSequence childSequence;

private:
    template <typename Io>
    void Visit(Io& io);
};
