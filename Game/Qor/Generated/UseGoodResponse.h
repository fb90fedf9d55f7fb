// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountBoosts.h"
#include "Game/Qor/Generated/AccountLevel.h"
#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Carries the answer to using a good: the good and action concerned, a status, and the account's
// resulting changes, boosts and level. Visit hands the fields to the given Io in one fixed order,
// flags directly before the objects they belong to.
class UseGoodResponse : public MessageOf<UseGoodResponse, MessageId::UseGoodResponse>
{
public:
    DynamicString goodName;
    UseGoodAction action = UseGoodAction::Invalid;
    StatusCode statusCode = StatusCode::Invalid;
    DynamicVector<GoodChange> accountGoodChanges;
    bool hasAccountBoosts = false;
    AccountBoosts accountBoosts;
    bool hasAccountLevel = false;
    AccountLevel accountLevel;
    DynamicVector<GoodChange> levelIncreasedGoodChanges;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("goodName", goodName);
        io.Enum("action", action);
        io.Enum("statusCode", statusCode);
        io.List("accountGoodChanges", accountGoodChanges);
        // The object after each flag is visited even when the flag is false, so the sequence of
        // fields stays constant and whoever consumes the message tests the flag.
        io.Bool("hasAccountBoosts", hasAccountBoosts);
        io.Object("accountBoosts", accountBoosts);
        io.Bool("hasAccountLevel", hasAccountLevel);
        io.Object("accountLevel", accountLevel);
        io.List("levelIncreasedGoodChanges", levelIncreasedGoodChanges);
    }
};
} // namespace Qor
