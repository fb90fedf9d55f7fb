// Fuzz entry of the account tutorials' file read back from the user's cloud: the input's bytes are
// the text of "qor_account_tutorials.json". Whatever the bytes, no assertion fails, and the flags
// saved again read back to the same flags and the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzAccountTutorialsFile(const uint8_t* data, size_t size);
