// The players waiting in a custom game's lobby without a seat, in their order of arrival: new ones
// are appended and a removal closes the gap. At most 16.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/Lobby/LobbyFreeSlot.h"

#include <cstdint>

class LobbyFreeSlots : public FixedVector<LobbyFreeSlot, 16>, public Archivable
{
public:
    // "count" bounded to 0 .. 16, then each as "slot"; a larger stored count is reported and
    // reads nothing.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The first free slot of the socket or the account, -1 for none.
    int32_t FindBySocketUid(int32_t socketUid) const;
    int32_t FindByAccountId(int64_t accountId) const;

private:
    template <typename Io>
    void Visit(Io& io);
};
