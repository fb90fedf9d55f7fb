// Voice between the human players of the local player's team during a match. Voice goes through
// Steam (SteamVoiceChat), not the match connection: captured, decompressed and sent to each team
// mate's account, and each mate's voice played through a voice player of its own. The members
// follow the client's lobby view; the user can block any of them. Updated every frame; the HUD
// and lobby screens ask who is talking. "Now" is real time in seconds.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/WorldClient/WorldClientVoiceTalkers.h"

#include <cstdint>

class SteamVoiceChat;
class VoiceChatPlayer;
class WorldClient;

class WorldClientVoiceChat final : public WorldClientVoiceTalkers
{
public:
    static constexpr int32_t kMaxTeamMemberCount = 5;
    static constexpr int32_t kVoiceSampleRate = 11025;
    // Voice this recent counts as still coming.
    static constexpr float kVoiceHoldSeconds = 0.5f;
    // A member shows as talking after this much voice without a gap.
    static constexpr float kTalkingAfterSeconds = 1.0f;

    struct TeamMember
    {
        int32_t playerIndex = -1;
        int64_t accountId = 0;
        bool isBlocked = false;
        // Owned; null without a sound system.
        VoiceChatPlayer* voicePlayer = nullptr;
        float lastVoiceTime = 0.0f;
        bool isTalking = false;
        float talkStartTime = 0.0f;
    };

    explicit WorldClientVoiceChat(WorldClient& client);
    // Asserts that the members were released.
    ~WorldClientVoiceChat();
    WorldClientVoiceChat(const WorldClientVoiceChat&) = delete;
    WorldClientVoiceChat& operator=(const WorldClientVoiceChat&) = delete;

    // Whenever the lobby view changes: the members become the other humans of the local slot's
    // team while voice chat is on, none otherwise.
    void UpdateTeamMembers();
    // Every frame: sends the local voice (when anyone may hear it) and plays what came in.
    void Update();
    void SetIsTeamMemberBlocked(int64_t accountId, bool isBlocked);
    bool IsTeamMemberBlocked(int64_t accountId) const override;
    bool IsTeamMember(int64_t accountId) const override;
    bool IsTeamMemberTalking(int64_t accountId) override;
    float TeamMemberTalkStartTime(int64_t accountId) const override;
    bool IsLocalPlayerTalking() const override;
    // At teardown: every voice player released, no member left.
    void Reset();

    const FixedVector<TeamMember, kMaxTeamMemberCount>& TeamMembers() const { return _teamMembers; }

private:
    struct WantedMember
    {
        int32_t playerIndex;
        int64_t accountId;
    };
    using WantedMembers = FixedVector<WantedMember, kMaxTeamMemberCount>;

    void FindWantedMembers(WantedMembers& wanted) const;
    // Whether a new member starts blocked: muting unknown players is on and the account is
    // neither in the local player's party nor a Steam friend.
    static bool StartsBlocked(int64_t accountId);
    void ReleaseMember(TeamMember& member);
    TeamMember* FindMember(int64_t accountId);
    const TeamMember* FindMember(int64_t accountId) const;
    // The voice source; null, logged once, where the platform has none.
    SteamVoiceChat* GetSource();
    void SendLocalVoice(SteamVoiceChat& source);
    void ReceiveVoice(SteamVoiceChat& source);
    // Whether the user holds push-to-talk. Released until the game's named inputs exist.
    bool IsPushToTalkHeld() const { return false; }

    WorldClient& client;
    FixedVector<TeamMember, kMaxTeamMemberCount> _teamMembers;
    float lastLocalVoiceTime = -1.0f;
    bool hasLoggedMissingSource = false;
};
