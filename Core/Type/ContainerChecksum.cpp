/*
 * Sums a vector's components as one Fletcher-32.
 */
#include "Core/Type/ContainerChecksum.h"

#include "Core/Math/Vector3.h"

uint32_t ElementChecksum(const Vector3& value)
{
    // Fletcher-32 depends on the order of these words.
    const float words[3] = {value.x, value.y, value.z};
    return ComputeFletcher32(words, 3);
}
