// One frame of a stack walk as the stack walker reports it: the program counter, the
// function, the source line and the module. Texts are empty where nothing was found.
#pragma once

#include "Core/Debug/DebugSymbolType.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct CallstackEntry
{
    static constexpr int32_t kNameCapacity = 1024;
    using Name = FixedString<kNameCapacity>;

    // The frame's program counter; 0 for no frame.
    uint64_t offset = 0;
    // The symbol as the module stores it (mangled).
    Name name;
    // The function's name without its parameters.
    Name undecoratedName;
    // The function's complete name with its parameters.
    Name undecoratedFullName;
    // Bytes from the symbol's start to the program counter.
    uint64_t offsetFromSymbol = 0;
    uint32_t lineNumber = 0;
    Name lineFileName;
    DebugSymbolType symbolType = DebugSymbolType::None;
    // GetDebugSymbolTypeText of the symbol type; empty until the module is known.
    FixedString<32> symbolTypeText;
    Name moduleName;
    uint64_t baseOfImage = 0;
    Name loadedImageName;
};
