// What the main view's overlays show, as the "Display" settings choose: over heroes
// ("heroStatusBarsDisplayBehaviour") and over the other units, one setting per kind
// ("minionStatusBarsDisplayBehaviour" and the wave, creep and structure ones). A stored number
// outside an enumeration counts as unset.
#pragma once

#include "Core/Type/EnumNames.h"

// Everything; nothing; the player's name without the bars; the bars without the name.
#define HERO_STATUS_BARS_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(AlwaysOn)                                      \
    VALUE(AlwaysOff)                                     \
    VALUE(PlayerNameOnly)                                \
    VALUE(HidePlayerName)
DEFINE_LISTED_ENUM(HeroStatusBarsDisplayBehaviour, kHeroStatusBarsDisplayBehaviourCount,
                   HERO_STATUS_BARS_DISPLAY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Always; never; while damaged; while recently in combat.
#define UNIT_STATUS_BARS_DISPLAY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(AlwaysOn)                                      \
    VALUE(AlwaysOff)                                     \
    VALUE(HideAtFullHealth)                              \
    VALUE(RecentlyDamagedOnly)
DEFINE_LISTED_ENUM(UnitStatusBarsDisplayBehaviour, kUnitStatusBarsDisplayBehaviourCount,
                   UNIT_STATUS_BARS_DISPLAY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
