// One changed record of a seat in a lobby delta: the seat index and the seat's record of that kind.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"

#include <cstdint>

template <typename Record>
class LobbySlotChange : public Archivable
{
public:
    // "playerIndex", then the record as "data".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("playerIndex", playerIndex);
        io.Object("data", data);
    }

    int32_t playerIndex = 0;
    Record data;
};
