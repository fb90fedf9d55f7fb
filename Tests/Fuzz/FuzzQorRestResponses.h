// Fuzz entry of the online service's REST response bodies: the input's first byte picks one of
// the response classes and the rest is its body, completed as after a finished transfer answered
// by HTTP 200 (the response drops what it read, parses the body and raises its signal); then
// every accessor of the response is read. A body of any shape gives reports and empty data,
// never a read outside a list.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQorRestResponses(const uint8_t* data, size_t size);
