// Who is talking on the local player's team's voice chat, as the icons beside the players' names
// ask: the local player, and each team member by account with whether the local player has
// blocked it. Presentation only. "Now" is real time in seconds.
#pragma once

#include <cstdint>

class WorldClientVoiceTalkers
{
public:
    virtual bool IsLocalPlayerTalking() const = 0;
    // After more than a second of voice until half a second after its last packet; false for an
    // account that is no member.
    virtual bool IsTeamMemberTalking(int64_t accountId) = 0;
    // Whether the account is one of the local player's voice team mates.
    virtual bool IsTeamMember(int64_t accountId) const = 0;
    // False for an account that is no member.
    virtual bool IsTeamMemberBlocked(int64_t accountId) const = 0;
    // When the member's current talk began (0 while not talking); 0 for an account that is no
    // member.
    virtual float TeamMemberTalkStartTime(int64_t accountId) const = 0;

protected:
    ~WorldClientVoiceTalkers() = default;
};
