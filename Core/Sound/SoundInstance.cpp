/*
 * Gives instances without a position a Set3DAttributes that only asserts.
 */
#include "Core/Sound/SoundInstance.h"

#include "Core/Utility/Output.h"

void SoundInstance::Set3DAttributes(const Vector3&, const Vector3&)
{
    ASSERT(false);
}
