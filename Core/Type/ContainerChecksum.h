// Checksums of archived containers, which world states fold into the checksums
// that host and clients compare, so the arithmetic must never change. With the
// elements taken in order from index 0 and c(i) the checksum of element i, a
// container's checksum is the sum of i + (i + 1) x c(i), in wrapping 32-bit
// arithmetic; an empty container gives 0. An element's own checksum:
//   bool                1 or 0
//   int                 the value
//   float               Fletcher-32 of its bits
//   Vector3             Fletcher-32 of its three words
//   record              its own GetChecksum
//   entity reference    the entity's id (GetId()), 0 for an empty reference
// Lists give the same sum through List::Checksum and List::IdChecksum.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

inline uint32_t ElementChecksum(bool value)
{
    return value ? 1u : 0u;
}
inline uint32_t ElementChecksum(int32_t value)
{
    return static_cast<uint32_t>(value);
}
inline uint32_t ElementChecksum(float value)
{
    return ComputeFletcher32(value);
}
// Inline, so that the three words' sum unrolls where it is called: positions, directions and
// extents are among the most summed values of a world.
inline uint32_t ElementChecksum(const Vector3& value)
{
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "a vector's three words are summed in place");
    return ComputeFletcher32(&value, 3);
}

template <typename T>
    requires requires(const T& record, int32_t& checksum)
    {
        record.GetChecksum(checksum);
    }
uint32_t ElementChecksum(const T& record)
{
    int32_t checksum = 0;
    record.GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}

template <typename T>
    requires requires(const T* entity)
    {
        entity->GetId();
    }
uint32_t ElementChecksum(T* const& entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : 0u;
}

// The term element i adds to its container's checksum.
template <typename T>
uint32_t ContainerChecksumTerm(int32_t i, const T& element)
{
    const uint32_t index = static_cast<uint32_t>(i);
    return index + (index + 1u) * ElementChecksum(element);
}

// The checksum of a container indexed 0 .. Count() - 1 (FixedArray: all N elements; FixedVector and
// DynamicVector: the current count).
template <typename Container>
uint32_t ComputeContainerChecksum(const Container& container)
{
    uint32_t checksum = 0;
    for (int32_t i = 0; i < container.Count(); ++i)
        checksum += ContainerChecksumTerm(i, container[i]);
    return checksum;
}
