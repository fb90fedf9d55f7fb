// Fuzz entry of the ignore-list file read back from the user's cloud: the input's bytes are the
// text of "ignore_list.json". Whatever the bytes, no assertion fails, and the list saved again reads
// back to the same ids and the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzIgnoreList(const uint8_t* data, size_t size);
