#include "Core/Debug/DebugSymbolType.h"

// Written out: the stack walker prints these texts, which are not the enumerators' names.
DEFINE_ENUM_NAMES(DebugSymbolType, kDebugSymbolTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "-nosymbols-",
                  "COFF", "CV", "PDB", "-exported-", "-deferred-", "SYM", "DIA", "Virtual")

const char* GetDebugSymbolTypeText(DebugSymbolType type)
{
    const int32_t value = static_cast<int32_t>(type);
    if (value < 0 || value >= kDebugSymbolTypeCount)
        return "";
    return ToString(type);
}
