// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class StopMatchSearchRequest : public MessageOf<StopMatchSearchRequest, MessageId::StopMatchSearchRequest>
{
public:
    template <typename Io>
    void Visit(Io&)
    {
    }
};
} // namespace Qor
