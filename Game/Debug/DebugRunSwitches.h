// Debug switches turned on for one run from the command line: the bool switches of "Render-Debug" and
// "Debug-World" named by key (letter case as the key has it), separated by commas, blanks around a name
// ignored. The switches are set on the settings themselves, which the setting system never holds, so
// nothing of it is stored and the next run starts from the defaults again. A name that is no bool
// switch of either group is refused with one log line and the rest are still turned on. Main thread only.
#pragma once

#include <cstdint>

class DebugWorldSettings;
class RenderDebugSettings;

class DebugRunSwitches
{
public:
    // Before a match is set up: the host and a client take the Debug-World switches with their new
    // game. Null names nothing. The count of the names refused.
    static int32_t TurnOn(const char* names, RenderDebugSettings& renderDebug, DebugWorldSettings& debugWorld);
};
