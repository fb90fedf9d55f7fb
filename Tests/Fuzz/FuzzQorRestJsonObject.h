// Fuzz entry of a REST body as the online-service client reads it: the body goes through the
// response's parse (by its length, a zero byte inside refused) and, when it is JSON, its root and
// the objects its members hold are read through every getter of QorRestJsonObject with member
// names the input picks. The input's first byte gives the number of names (up to 8); each name
// follows as a length byte (up to 31) and its bytes; the rest is the body.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQorRestJsonObject(const uint8_t* data, size_t size);
