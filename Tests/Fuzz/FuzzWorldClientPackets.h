// Fuzz entry of the match client's packet handling: a client that has joined a host, one that is
// loading the host's new game and one whose game has started (the input's first byte chooses) is
// fed the rest of the input as received ENet packets, each a channel byte, a 16-bit length and the
// packet's bytes, with a client step after each. Whatever the host sends, the client logs and drops
// what does not fit, asserts nothing beyond what command bodies assert on bad data, and its
// teardown gives every packet, command and queued record back. The data root holds the small
// package "Fen" with its game mode "Fen_Open". The join reply's lobby is in hero selection with the
// local account (kFuzzWorldClientAccountId) seated at seat 0 against a computer player, so that
// lobby deltas and chat from the seat reach the client's rules.
#pragma once

#include "Game/World/Lobby/Lobby.h"

#include <cstddef>
#include <cstdint>

constexpr int64_t kFuzzWorldClientAccountId = 7;

// The lobby of the join reply.
Lobby FuzzWorldClientPacketsLobby();
void FuzzWorldClientPackets(const uint8_t* data, size_t size);
