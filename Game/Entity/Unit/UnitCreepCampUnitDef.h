// One creep of a creep camp definition: the unit to create and its place around the camp.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Game/Entity/EntityDefId.h"

class UnitCreepCampUnitDef : public Archivable
{
public:
    // "id", "offset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId id;
    // Metres in the camp's own frame: x along its first rotation axis, y along its third.
    Vector2 offset;

private:
    template <typename Io>
    void Visit(Io& io);
};
