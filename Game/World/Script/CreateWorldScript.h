// Makes the script of a game mode's script type.
#pragma once

#include "Game/World/Script/WorldScriptEnums.h"

class WorldScript;

// A new script of the type's class, with no game mode and no world; the caller owns it. A type
// without a class in this program is reported as "false" and gets the base script, which answers
// every question neutrally.
WorldScript* CreateWorldScript(WorldScriptType type);
