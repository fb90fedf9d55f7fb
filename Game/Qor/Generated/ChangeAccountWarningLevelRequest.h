// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class ChangeAccountWarningLevelRequest
    : public MessageOf<ChangeAccountWarningLevelRequest, MessageId::ChangeAccountWarningLevelRequest>
{
public:
    int64_t accountIdToChange = 0;
    int32_t newWarningLevel = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountIdToChange", accountIdToChange);
        io.Int("newWarningLevel", newWarningLevel);
    }
};
} // namespace Qor
