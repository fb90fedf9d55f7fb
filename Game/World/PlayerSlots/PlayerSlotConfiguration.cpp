#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

static_assert(static_cast<int32_t>(PlayerSlotConfiguration::LastHitChallenge) + 1 == kPlayerSlotConfigurationCount);
DEFINE_ENUM_NAMES(PlayerSlotConfiguration, kPlayerSlotConfigurationCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "TwoTeams_FivePlayers", "TwoTeams_FivePlayers_VsAi", "TwoTeams_TwoPlayers", "TwoTeams_OnePlayer",
                  "TwoTeams_OnePlayer_VsAi", "TryHero_NoAlly", "TryHero_WithAlly", "LastHitChallenge")
