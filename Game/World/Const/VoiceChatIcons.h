// The animated icons beside a player's name while voice comes in: the local player's own, and a
// team member's, looking different while the local player has muted that member.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"

#include <cstdint>

class Brush;
class WorldClientVoiceTalkers;

class VoiceChatIcons : public Archivable
{
public:
    // "activeUserAndChattingIconAnimation", "blockedUserAndChattingIconAnimation",
    // "unblockedUserAndChattingIconAnimation".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // For the local player's icon, while it talks, the active animation's frame at the seconds
    // since the program started; for a team member (by account) that talks, the blocked or
    // unblocked animation's frame since its talk began; null otherwise.
    Brush* GetChattingIconBrush(WorldClientVoiceTalkers& voiceChat, bool isLocalPlayer, int64_t accountId) const;

    BrushAnimationId activeUserAndChattingIconAnimation;
    BrushAnimationId blockedUserAndChattingIconAnimation;
    BrushAnimationId unblockedUserAndChattingIconAnimation;

private:
    template <typename Io>
    void Visit(Io& io);
};
