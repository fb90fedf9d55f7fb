// Fuzz entry of the online-service client's dispatch: the input is one frame from the service,
// handed to QorClient's data handler with every handler in place and the signals fanned out.
// Whatever the peer sends, the client reports or acts on it, and never fails an assertion.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzQorClientDispatch(const uint8_t* data, size_t size);
