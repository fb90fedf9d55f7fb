// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class AnswerGameAssemblyRequest : public MessageOf<AnswerGameAssemblyRequest, MessageId::AnswerGameAssemblyRequest>
{
public:
    int64_t gameId = 0;
    bool isAccepted = false;
    bool isInGame = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Bool("isAccepted", isAccepted);
        io.Bool("isInGame", isInGame);
    }
};
} // namespace Qor
