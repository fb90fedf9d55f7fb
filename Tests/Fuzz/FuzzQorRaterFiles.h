// Fuzz entry of the two rater files read back from the user's cloud: the input's bytes are the text
// of "qor_game_rater.json" and of "qor_twitch_stream_rater.json" at once. Whatever the bytes, no
// assertion fails but the stream rater's report of a repeated account, and each record saved again
// reads back to the same text.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQorRaterFiles(const uint8_t* data, size_t size);
