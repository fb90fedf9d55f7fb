// Where a press of a cursor input lies: the world view, the HUD's minimap, or the hero icon of one
// of the player's team members.
#pragma once

#include "Core/Type/EnumNames.h"

#define CURSOR_INPUT_EVENT_LOCATION_VALUES(VALUE) \
    VALUE(MainView)                               \
    VALUE(MiniMap)                                \
    VALUE(TeamMemberHeroIcon)
DEFINE_LISTED_ENUM(CursorInputEventLocation, kCursorInputEventLocationCount, CURSOR_INPUT_EVENT_LOCATION_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
