// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/GameReport.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameInstanceGameFinished : public MessageOf<GameInstanceGameFinished, MessageId::GameInstanceGameFinished>
{
public:
    GameReport gameReport;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("gameReport", gameReport);
    }
};
} // namespace Qor
