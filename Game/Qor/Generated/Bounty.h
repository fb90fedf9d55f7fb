// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// An active bounty and its progress.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class Bounty : public RecordOf<Bounty>
{
public:
    int64_t bountyId = 0;
    DynamicString bountyTypeName;
    int32_t progressPoints = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("bountyId", bountyId);
        io.String("bountyTypeName", bountyTypeName);
        io.Int("progressPoints", progressPoints);
    }
};
} // namespace Qor
