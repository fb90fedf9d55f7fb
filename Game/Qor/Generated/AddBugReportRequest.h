// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
// Apart from the game id, the report is free text, and nothing here limits its length or checks
// its form.
class AddBugReportRequest : public MessageOf<AddBugReportRequest, MessageId::AddBugReportRequest>
{
public:
    int64_t gameId = 0;
    DynamicString email;
    DynamicString memory;
    DynamicString gameClientVersion;
    DynamicString description;
    DynamicString log;

    // A member left out here would still compile but would not reach the Io, so a new field needs
    // its line in Visit too.
    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.String("email", email);
        io.String("memory", memory);
        io.String("gameClientVersion", gameClientVersion);
        io.String("description", description);
        io.String("log", log);
    }
};
} // namespace Qor
