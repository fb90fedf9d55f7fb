/*
 * Supplies the text names of the three script enums, each table preceded by a compile-time check
 * of its count.
 */
#include "Game/World/Script/WorldScriptEnums.h"

// If LastHitChallenge stops being the last value, the build stops here, ahead of a name list that
// must keep the enum's order.
static_assert(static_cast<int32_t>(WorldScriptType::LastHitChallenge) + 1 == kWorldScriptTypeCount);
DEFINE_ENUM_NAMES(WorldScriptType, kWorldScriptTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None", "Skirmish",
                  "Duel", "TryHero", "LastHitChallenge")

static_assert(static_cast<int32_t>(LastHitChallengeBonusPointType::MultiKills) + 1 ==
              kLastHitChallengeBonusPointTypeCount);
// These names follow the enumerator order too.
DEFINE_ENUM_NAMES(LastHitChallengeBonusPointType, kLastHitChallengeBonusPointTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "AttackChains", "KillsUnderTower", "MultiKills")

static_assert(static_cast<int32_t>(WorldScriptKillLimitFilterType::ScriptLabel) + 1 ==
              kWorldScriptKillLimitFilterTypeCount);
DEFINE_ENUM_NAMES(WorldScriptKillLimitFilterType, kWorldScriptKillLimitFilterTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "UnitTraits", "ScriptLabel")
