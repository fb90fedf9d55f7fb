// The texts shown when the host refuses a join: one general text and one per refusal the player
// can act on (a full game, a wrong password, another build of the program, a finished game).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"

class FailedJoinGameMessages : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("generic", generic);
        io.Field("serverFull", serverFull);
        io.Field("passwordDiffers", passwordDiffers);
        io.Field("applicationDiffers", applicationDiffers);
        io.Field("gameIsOver", gameIsOver);
    }

    StringId generic;
    StringId serverFull;
    StringId passwordDiffers;
    StringId applicationDiffers;
    StringId gameIsOver;
};
