/*
 * Turns the gold amount into the single checksum term of Assets.
 */
#include "Game/Entity/Player/Assets.h"

void Assets::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(gold));
}
