// What leaving a finished match does on the client: nothing more, back to the lobby, or the
// inspect dialog of the match.
#pragma once

#include "Core/Type/EnumNames.h"

#define WORLD_CLIENT_POST_GAME_BEHAVOIR_VALUES(VALUE) \
    VALUE(None)                                       \
    VALUE(OpenLobby)                                  \
    VALUE(OpenInspectDialog)
DEFINE_LISTED_ENUM(WorldClientPostGameBehavoir, kWorldClientPostGameBehavoirCount,
                   WORLD_CLIENT_POST_GAME_BEHAVOIR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
