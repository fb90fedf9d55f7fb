// The player's party on the online service, as the match client suggests its fellow players for
// it and lets its members' team chat through, and as the front end's menus ask what party actions
// fit. g_qorParty is null until the party handling exists; no suggestion is made then, nobody is a
// member and no party action is offered.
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
    // Logged in, in no party and not waiting for a party answer.
    virtual bool CanCreateParty() const = 0;
    // In a party that the local player leads, with room for one more and no match search running.
    virtual bool CanSendPartyInvite() const = 0;
    virtual bool IsInParty() const = 0;
    // In a party whose leader is the local player.
    virtual bool IsPartyLeader() const = 0;

protected:
    ~QorParty() = default;
};

extern QorParty* g_qorParty;
