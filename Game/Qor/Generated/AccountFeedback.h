// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// Feedback on one player after a game.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
// Names the player it is about but not the game: AddAccountFeedbackRequest carries a list of these
// beside one gameId.
class AccountFeedback : public RecordOf<AccountFeedback>
{
public:
    int64_t accountId = 0;
    // Separate from isNegative below: both start false, and nothing here keeps them from being
    // equal.
    bool isPositive = false;
    bool isOffensiveLanguage = false;
    bool isVerbalAbuse = false;
    bool isAssistingEnemy = false;
    bool isNotResponsive = false;
    bool isNegative = false;
    bool isSpamming = false;
    bool isAfk = false;
    bool isUnskilledPlayer = false;
    DynamicString otherText;

    // The one list of fields for whatever Io is passed. They are handed over as modifiable
    // members, so an Io can fill them as well as read them.
    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
        io.Bool("isPositive", isPositive);
        io.Bool("isOffensiveLanguage", isOffensiveLanguage);
        io.Bool("isVerbalAbuse", isVerbalAbuse);
        io.Bool("isAssistingEnemy", isAssistingEnemy);
        io.Bool("isNotResponsive", isNotResponsive);
        io.Bool("isNegative", isNegative);
        io.Bool("isSpamming", isSpamming);
        io.Bool("isAfk", isAfk);
        io.Bool("isUnskilledPlayer", isUnskilledPlayer);
        io.String("otherText", otherText);
    }
};
} // namespace Qor
