// Fuzz entry of the places a world package holds: its points ("WorldPoints.worldPoints"), point
// groups ("WorldPointGroups.worldPointGroups") and placed entities
// ("WorldMetaEntities.worldMetaEntities"). The first byte chooses the text (odd) or binary (even)
// archive, the second the record (its value modulo 3: points, groups, placed entities), the rest is
// the archived record. Whatever is read holds terminated names and groups of at most 20 point names,
// and writes and reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzWorldPlaces(const uint8_t* data, size_t size);
