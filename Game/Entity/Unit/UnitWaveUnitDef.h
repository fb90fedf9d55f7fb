// One member of a wave definition: the unit to create and its place in the wave's formation.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Game/Entity/EntityDefId.h"

class UnitWaveUnitDef : public Archivable
{
public:
    // "defaultUnitDefId", "offset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId defaultUnitDefId;
    // Relative to the wave in its own frame: x sideways, y forward (the world's third axis).
    Vector2 offset;

private:
    template <typename Io>
    void Visit(Io& io);
};
