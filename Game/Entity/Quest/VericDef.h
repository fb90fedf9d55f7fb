// One kind of monster of the veric plague's waves: its unit, how many a wave brings and how many
// pelts a kill of one yields.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class VericDef : public Archivable
{
public:
    // "unitDefId", "count", "peltValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId unitDefId;
    // Must be set: -1 until it is.
    int32_t count = -1;
    int32_t peltValue = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
