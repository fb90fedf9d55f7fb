// One changed record of a seat in a lobby delta: the seat index and the seat's record of that kind.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

template <typename Record>
class LobbySlotChange : public Archivable
{
public:
    // "playerIndex", then the record as "data".
    void Read(Archive& archive) override
    {
        archive.ReadInt("playerIndex", playerIndex);
        archive.ReadObject("data", data);
    }
    void Write(Archive& archive) override
    {
        archive.WriteInt("playerIndex", playerIndex);
        archive.WriteObject("data", data);
    }

    int32_t playerIndex = 0;
    Record data;
};
