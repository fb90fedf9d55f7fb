/*
 * Archives the connection flag and the socket number through one Visit, while the log text gives
 * the flag alone.
 */
#include "Game/World/PlayerSlots/PlayerSlotServerState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotServerState)

template <typename Io>
void PlayerSlotServerState::Visit(Io& io)
{
    io.Bool("hasSocket", _hasSocket);
    io.Int("socketUid", _socketUid);
}

FixedString<512> PlayerSlotServerState::ToText() const
{
    FixedString<512> text;
    text.Format("HasSocket:%s", _hasSocket ? "true" : "false");
    return text;
}
