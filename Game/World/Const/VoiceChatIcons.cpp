#include "Game/World/Const/VoiceChatIcons.h"

#include "Core/Time/RealTime.h"
#include "Game/WorldClient/WorldClientVoiceChat.h"

void VoiceChatIcons::Read(Archive& archive)
{
    archive.ReadField("activeUserAndChattingIconAnimation", activeUserAndChattingIconAnimation);
    archive.ReadField("blockedUserAndChattingIconAnimation", blockedUserAndChattingIconAnimation);
    archive.ReadField("unblockedUserAndChattingIconAnimation", unblockedUserAndChattingIconAnimation);
}

void VoiceChatIcons::Write(Archive& archive)
{
    archive.WriteField("activeUserAndChattingIconAnimation", activeUserAndChattingIconAnimation);
    archive.WriteField("blockedUserAndChattingIconAnimation", blockedUserAndChattingIconAnimation);
    archive.WriteField("unblockedUserAndChattingIconAnimation", unblockedUserAndChattingIconAnimation);
}

Brush* VoiceChatIcons::GetChattingIconBrush(WorldClientVoiceChat& voiceChat, bool isLocalPlayer,
                                            int64_t accountId) const
{
    const float now = RealTime::GetSeconds();
    if (isLocalPlayer)
        return voiceChat.IsLocalPlayerTalking() ? activeUserAndChattingIconAnimation.GetFrameBrush(now) : nullptr;
    if (!voiceChat.IsTeamMemberTalking(accountId))
        return nullptr;
    const BrushAnimationId& animation = voiceChat.IsTeamMemberBlocked(accountId)
                                            ? blockedUserAndChattingIconAnimation
                                            : unblockedUserAndChattingIconAnimation;
    // The talk start is on the same program clock; a start a moment ahead of now shows frame 0.
    const float sinceStart = now - voiceChat.TeamMemberTalkStartTime(accountId);
    return animation.GetFrameBrush(sinceStart > 0.0f ? sinceStart : 0.0f);
}
