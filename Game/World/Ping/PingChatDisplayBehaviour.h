// When a ping is also announced in the chat.
#pragma once

#include "Core/Type/EnumNames.h"

enum class PingChatDisplayBehaviour : int32_t
{
    Invalid = -1,
    Always = 0,
    UnitsOnly,
    FriendlyUnitsOnly,
    EnemyUnitsOnly,
    ExcludeFriendlyUnits,
    ExcludeEnemyUnits,
    PositionOnly,
};
constexpr int32_t kPingChatDisplayBehaviourCount = 7;
const EnumNames& GetEnumNames(PingChatDisplayBehaviour);
