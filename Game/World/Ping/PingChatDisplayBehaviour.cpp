/*
 * Gives each chat display behaviour its text name.
 */
#include "Game/World/Ping/PingChatDisplayBehaviour.h"

// PositionOnly must remain last: a value added behind it breaks the build here.
static_assert(static_cast<int32_t>(PingChatDisplayBehaviour::PositionOnly) + 1 == kPingChatDisplayBehaviourCount);
DEFINE_ENUM_NAMES(PingChatDisplayBehaviour, kPingChatDisplayBehaviourCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Always", "UnitsOnly", "FriendlyUnitsOnly", "EnemyUnitsOnly", "ExcludeFriendlyUnits",
                  "ExcludeEnemyUnits", "PositionOnly")
