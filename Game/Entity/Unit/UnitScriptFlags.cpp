/*
 * Compares two flag sets position by position, leaving the kept sums out.
 */
#include "Game/Entity/Unit/UnitScriptFlags.h"

bool UnitScriptFlags::operator==(const UnitScriptFlags& rhs) const
{
    for (int32_t i = 0; i < kFlagCount; ++i)
    {
        if (flags[i] != rhs.flags[i])
            return false;
    }
    return true;
}
