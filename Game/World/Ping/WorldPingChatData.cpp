#include "Game/World/Ping/WorldPingChatData.h"

#include "Core/Utility/Output.h"

namespace
{
struct BehaviourAllows
{
    bool friendlyUnits;
    bool enemyUnits;
    bool position;
};

BehaviourAllows GetAllows(PingChatDisplayBehaviour behaviour)
{
    switch (behaviour)
    {
    case PingChatDisplayBehaviour::Always:
        return {true, true, true};
    case PingChatDisplayBehaviour::UnitsOnly:
        return {true, true, false};
    case PingChatDisplayBehaviour::FriendlyUnitsOnly:
        return {true, false, false};
    case PingChatDisplayBehaviour::EnemyUnitsOnly:
        return {false, true, false};
    case PingChatDisplayBehaviour::ExcludeFriendlyUnits:
        return {false, true, true};
    case PingChatDisplayBehaviour::ExcludeEnemyUnits:
        return {true, false, true};
    case PingChatDisplayBehaviour::PositionOnly:
        return {false, false, true};
    default:
        ASSERT_AS(false, "false");
        return {false, false, false};
    }
}
} // namespace

bool AllowsFriendlyUnits(PingChatDisplayBehaviour behaviour)
{
    return GetAllows(behaviour).friendlyUnits;
}

bool AllowsEnemyUnits(PingChatDisplayBehaviour behaviour)
{
    return GetAllows(behaviour).enemyUnits;
}

bool AllowsPosition(PingChatDisplayBehaviour behaviour)
{
    return GetAllows(behaviour).position;
}

template <typename Operation>
void WorldPingChatData::ArchiveChatTexts(Operation&& operation)
{
    // One look-up, so that a record without a behaviour asserts once.
    const BehaviourAllows allows = GetAllows(chatDisplayBehaviour);
    if (allows.friendlyUnits)
        operation("friendlyUnitChatText", friendlyUnitChatText);
    if (allows.enemyUnits)
        operation("enemyUnitChatText", enemyUnitChatText);
    if (allows.position)
        operation("positionChatText", positionChatText);
}

void WorldPingChatData::Read(Archive& archive)
{
    archive.ReadColor("color", color);
    archive.ReadField("name", name);
    archive.ReadField("desc", desc);
    ReadEnum(archive, "chatDisplayBehaviour", chatDisplayBehaviour);
    ArchiveChatTexts([&archive](const char* label, StringId& text) { archive.ReadField(label, text); });
}

void WorldPingChatData::Write(Archive& archive)
{
    archive.WriteColor("color", color);
    archive.WriteField("name", name);
    archive.WriteField("desc", desc);
    WriteEnum(archive, "chatDisplayBehaviour", chatDisplayBehaviour);
    ArchiveChatTexts([&archive](const char* label, StringId& text) { archive.WriteField(label, text); });
}
