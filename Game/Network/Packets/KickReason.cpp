/*
 * Supplies the printable names of the kick reasons, matched by position, in the enumeration's
 * order.
 */
#include "Game/Network/Packets/KickReason.h"

static_assert(static_cast<int32_t>(KickReason::NoPickedHero) + 1 == kKickReasonCount);
DEFINE_ENUM_NAMES(KickReason, kKickReasonCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "HostKicked", "GameStarted",
                  "Afk", "AccountIsRejoining", "QuitGameRequest", "NoPickedHero")
