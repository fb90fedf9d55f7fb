/*
 * Translates a chat display behaviour into three answers: friendly units, enemy units, positions.
 * The one table in GetAllows serves both the public queries and the archiving of
 * WorldPingChatData, so what a ping may post and which texts are archived cannot drift apart.
 */
#include "Game/World/Ping/WorldPingChatData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// GetAllows fills this by position, so the member order matters: {true, false, true} means
// friendly units and positions, but no enemy units.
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
    // Excluding one side keeps positions, unlike the "only" rows: this gives {false, true, true},
    // EnemyUnitsOnly {false, true, false}.
    case PingChatDisplayBehaviour::ExcludeFriendlyUnits:
        return {false, true, true};
    case PingChatDisplayBehaviour::ExcludeEnemyUnits:
        return {true, false, true};
    case PingChatDisplayBehaviour::PositionOnly:
        return {false, false, true};
    // Invalid, the value a new record starts with, ends here.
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

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPingChatData)

template <typename Io>
void WorldPingChatData::Visit(Io& io)
{
    io.Color("color", color);
    io.Field("name", name);
    io.Field("desc", desc);
    // Has to come before the texts: when reading, the behaviour just read decides which of them
    // follow.
    io.Enum("chatDisplayBehaviour", chatDisplayBehaviour);
    // Only the chat texts the behaviour allows; one look-up, so that a record without a behaviour
    // asserts once.
    const BehaviourAllows allows = GetAllows(chatDisplayBehaviour);
    if (allows.friendlyUnits)
        io.Field("friendlyUnitChatText", friendlyUnitChatText);
    if (allows.enemyUnits)
        io.Field("enemyUnitChatText", enemyUnitChatText);
    if (allows.position)
        io.Field("positionChatText", positionChatText);
}
