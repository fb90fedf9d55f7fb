// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// Bounty points one player earned in a game, and what for; the fields a change does not need stay
// empty.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class BountyPointChange : public RecordOf<BountyPointChange>
{
public:
    int32_t pointDelta = 0;
    BountyPointType pointType = BountyPointType::Invalid;
    MatchType matchType = MatchType::Invalid;
    DynamicString heroStrengthType;
    DynamicString heroAttackType;
    DynamicString heroName;
    DynamicString questName;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("pointDelta", pointDelta);
        io.Enum("pointType", pointType);
        io.Enum("matchType", matchType);
        io.String("heroStrengthType", heroStrengthType);
        io.String("heroAttackType", heroAttackType);
        io.String("heroName", heroName);
        io.String("questName", questName);
    }
};
} // namespace Qor
