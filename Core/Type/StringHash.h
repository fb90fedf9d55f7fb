// The program's 32-bit string hash, shared by hash-map keys, setting checksums
// and the running checksums of archives.
#pragma once

#include <cstddef>
#include <cstdint>

// Hash of a zero-terminated UTF-8 text. Bytes are taken as signed chars, so a
// byte of 0x80 or above flips the upper 24 bits too; stored files rely on it.
uint32_t ComputeStringHash(const char* text);
// The same hash of a text whose length the caller knows: its first length bytes, none of them zero.
uint32_t ComputeStringHash(const char* text, size_t length);
