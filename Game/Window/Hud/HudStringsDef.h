// The HUD's texts, an object of its definition: the line for a lost connection, the pause and the
// players' events, and the glyph point summary's name and description, which the HUD keeps for the
// windows that show them.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"

class HudStringsDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("disconnected", disconnected);
        io.Field("gamePausedMessage", gamePausedMessage);
        io.Field("gameUnpausedMessage", gameUnpausedMessage);
        io.Field("playerDisconnectedMessage", playerDisconnectedMessage);
        io.Field("playerRejoinedMessage", playerRejoinedMessage);
        io.Field("playerWarnAfkMessage", playerWarnAfkMessage);
        io.Field("playerQuitGameToJoinAnotherMatchedGameMessage", playerQuitGameToJoinAnotherMatchedGameMessage);
        io.Field("glyphPointSummaryName", glyphPointSummaryName);
        io.Field("glyphPointSummaryDesc", glyphPointSummaryDesc);
    }

    StringId disconnected;
    StringId gamePausedMessage;
    StringId gameUnpausedMessage;
    StringId playerDisconnectedMessage;
    StringId playerRejoinedMessage;
    StringId playerWarnAfkMessage;
    StringId playerQuitGameToJoinAnotherMatchedGameMessage;
    StringId glyphPointSummaryName;
    StringId glyphPointSummaryDesc;
};
