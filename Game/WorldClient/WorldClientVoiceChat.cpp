/*
 * Keeps the list of team mates whose voice is exchanged, sends the local voice to them and plays
 * theirs. UpdateTeamMembers matches the list to the lobby's seats, while Update works each frame
 * on the list as it stands, so a changed seat reaches the list only with the next
 * UpdateTeamMembers. Account ids tie the parts together: they name the seat's player, the packet's
 * receiver and its sender. Sending and receiving stamp the time of the last voice, and the talking
 * queries derive their answers from those stamps. Reset has to run before destruction, because it
 * releases the remaining voice players.
 */
#include "Game/WorldClient/WorldClientVoiceChat.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Sound/VoiceChatPlayer.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Qor/QorParty.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamVoiceChat.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientLobby.h"

#include <limits>

namespace
{
// The lowest float makes "now minus last voice" huge, so a player never heard does not count as
// talking. With 0 instead, everyone would seem to have just spoken during the first half second of
// real time.
constexpr float kNoVoiceTime = std::numeric_limits<float>::lowest();

bool IsVoiceChatEnabled()
{
    // Without loaded settings voice chat counts as off.
    return g_gameSettings != nullptr && g_gameSettings->isVoiceChatEnabled.GetValue();
}
} // namespace

WorldClientVoiceChat::WorldClientVoiceChat(WorldClient& client_)
    : client(client_)
    , lastLocalVoiceTime(kNoVoiceTime)
{
}

// Releases nothing itself; it only checks that Reset has emptied the list.
WorldClientVoiceChat::~WorldClientVoiceChat()
{
    ASSERT_AS(_teamMembers.Count() == 0, "_teamMembers.Count() == 0");
}

// Each early return leaves the list empty, and UpdateTeamMembers then removes every member. That
// is how switching voice chat off or losing the seat ends the exchange.
void WorldClientVoiceChat::FindWantedMembers(WantedMembers& wanted) const
{
    wanted.Clear();
    if (!IsVoiceChatEnabled())
        return;
    const WorldClientLobby& lobby = client.GetLobby();
    const PlayerSlots& seats = lobby.GetLobby().playerSlots;
    const int32_t localSlotIndex = lobby.GetActivePlayerSlotIndex();
    if (localSlotIndex < 0 || localSlotIndex >= seats.Count())
        return;
    const int32_t localTeamIndex = seats.Slot(localSlotIndex).GetTeamIndex();
    // Without this test, all players without a team would match each other as team mates.
    if (localTeamIndex < 0)
        return;
    const int64_t localAccountId = client.IsSetup() ? client.GetSetupParams().player.accountId : 0;
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        const PlayerSlot& slot = seats.Slot(i);
        const int64_t accountId = slot._coreState._humanDetails.accountId;
        if (!slot.IsOccupiedWithHuman() || accountId == localAccountId || slot.GetTeamIndex() != localTeamIndex)
            continue;
        // The seats come from the host: a team of more than the members' room is its fault, and
        // the later ones go unheard.
        if (!ASSERT_AS(wanted.CanPushBack(), "CanPushBack()"))
            break;
        wanted.PushBack({i, accountId});
    }
}

// The tests go from the widest permission to the narrowest: setting off, then party, then friends.
// Without Steam nobody can be shown to be a friend, so an account outside the party starts
// blocked.
bool WorldClientVoiceChat::StartsBlocked(int64_t accountId)
{
    if (g_gameSettings == nullptr || !g_gameSettings->willVoiceChatMuteUnknownPlayers.GetValue())
        return false;
    if (g_qorParty != nullptr && g_qorParty->IsPartyMember(accountId))
        return false;
    return g_steam == nullptr || !g_steam->GetFriendsManager().ContainsFriend(static_cast<uint64_t>(accountId));
}

// Members already listed are left as they are, so the user's block, the voice player and the talk
// times survive a lobby change.
void WorldClientVoiceChat::UpdateTeamMembers()
{
    WantedMembers wanted;
    FindWantedMembers(wanted);
    for (const WantedMember& each : wanted)
    {
        if (FindMember(each.accountId) != nullptr)
            continue;
        OUTPUT_PRINT("WorldClientVoiceChat adding team member : { PlayerIndex:%d , AccountId:%lld }", each.playerIndex,
                     static_cast<long long>(each.accountId));
        TeamMember& member = _teamMembers.PushBack();
        member = TeamMember();
        member.playerIndex = each.playerIndex;
        member.accountId = each.accountId;
        member.isBlocked = StartsBlocked(each.accountId);
        // The struct's default of 0 would count as recent voice shortly after the clock's start.
        member.lastVoiceTime = kNoVoiceTime;
        member.voicePlayer =
            g_soundSystem != nullptr ? g_soundSystem->CreateVoiceChatPlayer(kVoiceSampleRate) : nullptr;
    }
    // Backwards, because Erase shifts the later entries down. With A, B, C and B unwanted, C is
    // checked at 2, B erased at 1, and A is still at 0.
    for (int32_t i = _teamMembers.Count() - 1; i >= 0; --i)
    {
        TeamMember& member = _teamMembers[i];
        bool isWanted = false;
        for (const WantedMember& each : wanted)
            isWanted = isWanted || each.accountId == member.accountId;
        if (isWanted)
            continue;
        OUTPUT_PRINT("WorldClientVoiceChat removing team member : { PlayerIndex:%d , AccountId:%lld }",
                     member.playerIndex, static_cast<long long>(member.accountId));
        // Before the erase, which would lose the pointer needed to destroy the player.
        ReleaseMember(member);
        _teamMembers.Erase(_teamMembers.Begin() + i);
    }
}

void WorldClientVoiceChat::ReleaseMember(TeamMember& member)
{
    if (member.voicePlayer != nullptr && g_soundSystem != nullptr)
        g_soundSystem->DestroyVoiceChatPlayer(member.voicePlayer);
    // Cleared so that releasing the same member again does nothing.
    member.voicePlayer = nullptr;
}

// The pointer leads into the member list, so it must not be kept across UpdateTeamMembers or
// Reset.
WorldClientVoiceChat::TeamMember* WorldClientVoiceChat::FindMember(int64_t accountId)
{
    for (TeamMember& member : _teamMembers)
        if (member.accountId == accountId)
            return &member;
    return nullptr;
}

const WorldClientVoiceChat::TeamMember* WorldClientVoiceChat::FindMember(int64_t accountId) const
{
    // The cast is allowed because the other overload only reads.
    return const_cast<WorldClientVoiceChat*>(this)->FindMember(accountId);
}

SteamVoiceChat* WorldClientVoiceChat::GetSource()
{
    SteamVoiceChat* source = g_steam != nullptr ? g_steam->GetVoiceChat() : nullptr;
    // Said once, and only where someone could have been heard.
    if (source == nullptr && _teamMembers.Count() > 0 && !hasLoggedMissingSource)
    {
        OUTPUT_PRINT("WorldClientVoiceChat : this platform has no voice chat; nothing is recorded, sent or received.");
        hasLoggedMissingSource = true;
    }
    return source;
}

void WorldClientVoiceChat::Update()
{
    ProfilerScope scope("WorldClientVoiceChat::Update");
    SteamVoiceChat* source = GetSource();
    if (source == nullptr)
        return;
    // Stays false with no members or with all of them blocked; the local voice is then not fetched
    // at all.
    bool isAnyoneListening = false;
    for (const TeamMember& member : _teamMembers)
        isAnyoneListening = isAnyoneListening || !member.isBlocked;
    if (IsVoiceChatEnabled() && isAnyoneListening)
        SendLocalVoice(*source);
    // Outside the condition above, so waiting packets are taken from the source even when nothing
    // is sent.
    ReceiveVoice(*source);
}

void WorldClientVoiceChat::SendLocalVoice(SteamVoiceChat& source)
{
    const bool isPushToTalk = g_gameSettings != nullptr && g_gameSettings->isVoiceChatRecordingPushToTalk.GetValue();
    const bool isRecordingWanted =
        client.IsSetup() && !client.GetSetupParams().IsChatConstrained && (!isPushToTalk || IsPushToTalkHeld());
    const SteamVoiceBytes compressed = source.GetVoice(isRecordingWanted, isPushToTalk);
    if (compressed.IsEmpty())
        return;
    // Mates get the decompressed samples, and ReceiveVoice hands a packet's bytes to the player
    // without decoding them. Both ends have to change together.
    const SteamVoiceBytes samples = source.DecompressVoice(compressed);
    if (samples.IsEmpty())
        return;
    lastLocalVoiceTime = RealTime::GetSeconds();
    for (const TeamMember& member : _teamMembers)
        if (!member.isBlocked)
            source.SendP2PPacket(static_cast<uint64_t>(member.accountId), samples);
}

void WorldClientVoiceChat::ReceiveVoice(SteamVoiceChat& source)
{
    uint64_t sender = 0;
    SteamVoiceBytes samples;
    // Empties the whole queue each frame. Packets from an account that is not a member, such as
    // one that has just left the team, are dropped.
    while (source.ReceiveP2PPacket(sender, samples))
    {
        TeamMember* member = FindMember(static_cast<int64_t>(sender));
        if (member == nullptr)
            continue;
        // Stamped before the block is looked at, so a blocked member still shows as talking while
        // its voice is not played.
        member->lastVoiceTime = RealTime::GetSeconds();
        if (!member->isBlocked && member->voicePlayer != nullptr && !samples.IsEmpty())
            member->voicePlayer->AddData(samples.data, samples.size);
    }
}

// The block lives in the member entry: an account that is no member is only logged, and one that
// leaves and returns starts again from StartsBlocked.
void WorldClientVoiceChat::SetIsTeamMemberBlocked(int64_t accountId, bool isBlocked)
{
    OUTPUT_PRINT("WorldClientVoiceChat::SetIsTeamMemberBlocked { AccountId:%lld , IsBlocked:%s }",
                 static_cast<long long>(accountId), isBlocked ? "true" : "false");
    if (TeamMember* member = FindMember(accountId); member != nullptr)
        member->isBlocked = isBlocked;
}

bool WorldClientVoiceChat::IsTeamMemberBlocked(int64_t accountId) const
{
    const TeamMember* member = FindMember(accountId);
    return member != nullptr && member->isBlocked;
}

bool WorldClientVoiceChat::IsTeamMember(int64_t accountId) const
{
    return FindMember(accountId) != nullptr;
}

// Asking also advances the member's talk state, which is why this is not const. With voice from
// 10.0 on and a query each frame, the start becomes 10.0, the answer is still false at 10.8 and
// true at 11.1. If the last packet came at 11.2, the answer at 11.8 is false again and the start
// returns to 0.
bool WorldClientVoiceChat::IsTeamMemberTalking(int64_t accountId)
{
    TeamMember* member = FindMember(accountId);
    if (member == nullptr)
        return false;
    const float now = RealTime::GetSeconds();
    if (now - member->lastVoiceTime > kVoiceHoldSeconds)
    {
        member->isTalking = false;
        member->talkStartTime = 0.0f;
    }
    else
    {
        // 0 marks that no talk is running, so the start is taken once and later packets do not
        // move it.
        if (member->talkStartTime <= 0.0f)
            member->talkStartTime = member->lastVoiceTime;
        member->isTalking = now - member->talkStartTime > kTalkingAfterSeconds;
    }
    return member->isTalking;
}

// Gives what the last IsTeamMemberTalking left behind; it does not look at the clock itself.
float WorldClientVoiceChat::TeamMemberTalkStartTime(int64_t accountId) const
{
    const TeamMember* member = FindMember(accountId);
    return member != nullptr ? member->talkStartTime : 0.0f;
}

// Unlike a team member, the local player counts as talking at once, without the second of
// build-up.
bool WorldClientVoiceChat::IsLocalPlayerTalking() const
{
    return RealTime::GetSeconds() - lastLocalVoiceTime < kVoiceHoldSeconds;
}

// The note about a missing voice source stays marked as logged, so it is not repeated after a
// reset.
void WorldClientVoiceChat::Reset()
{
    for (TeamMember& member : _teamMembers)
        ReleaseMember(member);
    _teamMembers.Clear();
    lastLocalVoiceTime = kNoVoiceTime;
}
