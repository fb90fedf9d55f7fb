// One candidate of an add-on group: the add-on definition and its weight in the group's draw.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class AddonGroupEntry : public Archivable
{
public:
    // "id", "createChanceWeight".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId id;
    int32_t createChanceWeight = 1;

private:
    template <typename Io>
    void Visit(Io& io);
};
