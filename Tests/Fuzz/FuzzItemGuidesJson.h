// Fuzz entry of the item guides' clipboard text: the input's bytes, two to a UTF-16 unit (low byte
// first) up to the first zero unit, pasted as the shop's paste key does into a hero kit model. A
// pasted text leaves at most three guides of at most six items and names of at most 32 characters;
// a refused one leaves the guides as they were; what was pasted writes as JSON that reads back the
// same.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzItemGuidesJson(const uint8_t* data, size_t size);
