// The connection of the client seated here; only the host gives one, and only to a
// human seat.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct PlayerSlotServerState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, HasSocket:%s.
    FixedString<512> ToText() const;

    bool _hasSocket = false;
    int32_t _socketUid = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
