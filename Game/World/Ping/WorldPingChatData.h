// How one kind of ping appears in the team chat: its name, description and colour, and the chat
// line it posts for a friendly unit, an enemy unit or a point on the ground, each archived only
// where the display behaviour lets the ping post it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Game/World/Ping/PingChatDisplayBehaviour.h"

// What each behaviour lets a ping post; a value outside the seven asserts "false" and allows nothing.
bool AllowsFriendlyUnits(PingChatDisplayBehaviour behaviour);
bool AllowsEnemyUnits(PingChatDisplayBehaviour behaviour);
bool AllowsPosition(PingChatDisplayBehaviour behaviour);

class WorldPingChatData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    StringId name;
    StringId desc;
    PingChatDisplayBehaviour chatDisplayBehaviour = PingChatDisplayBehaviour::Invalid;
    StringId friendlyUnitChatText;
    StringId enemyUnitChatText;
    StringId positionChatText;

private:
    template <typename Io>
    void Visit(Io& io);
};
