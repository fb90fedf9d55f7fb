// Fuzz entry of the chat's layout file: the input's first four bytes pick the chat root window's
// width and height (two little-endian 16-bit numbers, each held to 0 .. 4096), the rest is the cloud
// file "hudchat.json". Whatever the bytes, no assertion fails, each channel sits in one container at
// most, no container has more than three tabs, every container lies inside the root, and the layout
// saved after the load loads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHudChatConfiguration(const uint8_t* data, size_t size);
