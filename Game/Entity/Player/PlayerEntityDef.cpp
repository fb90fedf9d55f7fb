/*
 * Archives the player part of the definition as the nested object "iPlayerDef".
 */
#include "Game/Entity/Player/PlayerEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerEntityDef)

template <typename Io>
void PlayerEntityDef::Visit(Io& io)
{
    io.Object("iPlayerDef", iPlayerDef);
}
