/*
 * Condenses a particle's placement into one number, so a change can be noticed by comparing two
 * sums; different placements can still give the same sum.
 */
#include "Core/Effect/Particle/Particle.h"

#include "Core/Type/Checksum.h"

uint32_t Particle::GetChecksum(const ParticleState& placement)
{
    const float position[3] = {placement.position.x, placement.position.y, placement.position.z};
    float rotation[9];
    // Copied row by row, so the nine entries enter the checksum in a fixed order.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            rotation[3 * r + c] = placement.rotation.m[r][c];
    int32_t textureCoords = 0;
    placement.textureCoords.GetChecksum(textureCoords);
    return ComputeFletcher32(position, 3) + ComputeFletcher32(rotation, 9) + ComputeFletcher32(placement.width) +
           ComputeFletcher32(placement.height) + static_cast<uint32_t>(textureCoords) +
           ComputeFletcher32(placement.meshScale) + ComputeFletcher32(placement.billboardRotation);
}
