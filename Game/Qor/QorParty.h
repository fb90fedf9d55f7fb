// The player's party on the online service, as the match client suggests its fellow players for
// it. g_qorParty is null until the party handling exists; no suggestion is made then.
#pragma once

#include <cstdint>

class QorParty
{
public:
    enum class SuggestionReason : int32_t
    {
        RecentlyPlayedWith = 0,
    };

    virtual void AddPartyMemberSuggestion(int64_t accountId, SuggestionReason reason) = 0;

protected:
    ~QorParty() = default;
};

extern QorParty* g_qorParty;
