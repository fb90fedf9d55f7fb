// Fuzz entry of command execution: a match on the small package "Fen" (game mode "Fen_Open", a
// human and an AI seat) runs the commands the input holds, as a host runs those its peers send.
// The input's first byte is the number of ticks to run after the commands; the rest is a binary
// QueuedCommands stream, whose records each run for their own player index.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzCommandExecution(const uint8_t* data, size_t size);
