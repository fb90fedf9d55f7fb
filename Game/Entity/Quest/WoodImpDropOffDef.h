// A kind of unit whose kill for a player yields siege kits, and how many.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class WoodImpDropOffDef : public Archivable
{
public:
    // "unitDefId", "dropOffValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId unitDefId;
    int32_t dropOffValue = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
