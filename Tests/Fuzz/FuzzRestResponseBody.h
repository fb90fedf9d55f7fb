// Fuzz entry of a REST answer's body as the transfer assembles it: the input's bytes
// arrive in pieces of the listed sizes, are appended to the response as the transfer's
// write callback appends them, and must come out whole, zero bytes included; the body is
// then read as JSON, as its user does. The input's first byte gives the length of a list
// of piece sizes, the list follows and the rest is the body.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzRestResponseBody(const uint8_t* data, size_t size);
