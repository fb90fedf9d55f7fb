/*
 * Reads and writes three icon animations through one field list, and picks from them the brush to
 * draw for a speaker at this moment, or null when that speaker is silent.
 */
#include "Game/World/Const/VoiceChatIcons.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Time/RealTime.h"
#include "Game/WorldClient/WorldClientVoiceTalkers.h"

DEFINE_READ_WRITE_THROUGH_VISIT(VoiceChatIcons)

template <typename Io>
void VoiceChatIcons::Visit(Io& io)
{
    io.Field("activeUserAndChattingIconAnimation", activeUserAndChattingIconAnimation);
    io.Field("blockedUserAndChattingIconAnimation", blockedUserAndChattingIconAnimation);
    io.Field("unblockedUserAndChattingIconAnimation", unblockedUserAndChattingIconAnimation);
}

Brush* VoiceChatIcons::GetChattingIconBrush(WorldClientVoiceTalkers& voiceChat, bool isLocalPlayer,
                                            int64_t accountId) const
{
    const float now = RealTime::GetSeconds();
    // This branch does not look at accountId. It passes the program clock itself, so the frame a
    // talk opens with depends on when the talk happens.
    if (isLocalPlayer)
        return voiceChat.IsLocalPlayerTalking() ? activeUserAndChattingIconAnimation.GetFrameBrush(now) : nullptr;
    if (!voiceChat.IsTeamMemberTalking(accountId))
        return nullptr;
    const BrushAnimationId& animation = voiceChat.IsTeamMemberBlocked(accountId)
                                            ? blockedUserAndChattingIconAnimation
                                            : unblockedUserAndChattingIconAnimation;
    // The talk start is on the same program clock; a start a moment ahead of now shows frame 0.
    const float sinceStart = now - voiceChat.TeamMemberTalkStartTime(accountId);
    // A talk begun at 12.0 and drawn at 12.5 asks for the frame at 0.5 seconds, so the animation
    // runs from the start of the talk.
    return animation.GetFrameBrush(sinceStart > 0.0f ? sinceStart : 0.0f);
}
