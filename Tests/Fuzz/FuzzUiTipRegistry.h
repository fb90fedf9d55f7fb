// Fuzz entry of the guided tips' file read back from the user folder or the cloud: the input's
// bytes are the text of "ui_tips.json". Whatever the bytes, no assertion fails, and the flags saved
// again read back to the same flags and the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzUiTipRegistry(const uint8_t* data, size_t size);
