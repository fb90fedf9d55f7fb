#include "Game/Entity/Unit/UnitScriptFlags.h"

void UnitScriptFlags::GetChecksum(int32_t& checksum) const
{
    checksum = 0;
    for (int32_t i = 0; i < kFlagCount; ++i)
        checksum += flags[i] ? 1 : 0;
}

bool UnitScriptFlags::operator==(const UnitScriptFlags& rhs) const
{
    for (int32_t i = 0; i < kFlagCount; ++i)
    {
        if (flags[i] != rhs.flags[i])
            return false;
    }
    return true;
}
