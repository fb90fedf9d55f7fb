// What kind of symbol information the debug-help library found for a module.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

enum class DebugSymbolType : int32_t
{
    Invalid = -1,
    None = 0,
    Coff = 1,
    CodeView = 2,
    // Full debug information: on Linux, the module's DWARF data.
    Pdb = 3,
    // Only the exported symbols: on Linux, the ELF symbol table without DWARF data.
    Export = 4,
    Deferred = 5,
    Sym = 6,
    Dia = 7,
    Virtual = 8,
};
constexpr int32_t kDebugSymbolTypeCount = 9;
const EnumNames& GetEnumNames(DebugSymbolType);

// The text of a symbol type as the stack walker prints it; empty for a value without a name.
const char* GetDebugSymbolTypeText(DebugSymbolType type);
