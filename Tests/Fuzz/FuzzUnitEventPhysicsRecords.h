// Fuzz entry of the records of a unit's event physics as a saved state holds them: the parameters
// and the state. The first byte chooses the text (odd) or binary (even) archive, the second the
// record (even: parameters, odd: state), the rest is the archived record. Whatever is read holds
// enumeration values of their lists and an animation state of 0 to 22 or -1, and writes and reads
// back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzUnitEventPhysicsRecords(const uint8_t* data, size_t size);
