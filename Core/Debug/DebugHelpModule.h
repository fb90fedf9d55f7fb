// One module (the program or a shared library) of the running process as the debug-help
// library describes it.
#pragma once

#include "Core/Debug/DebugSymbolType.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct DebugHelpModule
{
    using Name = FixedString<1024>;

    // The file's full path as it was loaded.
    Name imageName;
    // The file name without its folder.
    Name moduleName;
    // Where the module is loaded, and its extent in bytes.
    uint64_t baseAddress = 0;
    uint64_t size = 0;
    DebugSymbolType symbolType = DebugSymbolType::None;
    // The file that holds its debug information; empty when none was found.
    Name symbolFileName;
    // The file the symbols were read from.
    Name loadedImageName;
};
