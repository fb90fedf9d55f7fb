// The player's party on the online service, as the match client suggests its fellow players for
// it and lets its members' team chat through. g_qorParty is null until the party handling exists;
// no suggestion is made then and nobody is a member.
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
    // Whether the account is in the member list of the local player's party.
    virtual bool IsPartyMember(int64_t accountId) const = 0;

protected:
    ~QorParty() = default;
};

extern QorParty* g_qorParty;
