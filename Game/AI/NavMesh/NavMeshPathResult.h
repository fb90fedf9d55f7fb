// What a path search answers.
#pragma once

#include <cstdint>

// Explicit numbers, told by number in logs; the numbers between have no meaning here.
enum class NavMeshPathResult : int32_t
{
    Invalid = -1,
    // A path was made: complete, or to the reached triangle nearest the destination.
    Found = 0,
    NoSourceTriangle = 5,
    NoDestinationTriangle = 6,
    // The search took its cap of triangles without reaching the destination: no path is made.
    NoPath = 7,
};
