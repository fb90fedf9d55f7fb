// Fuzz entry of the small readers of text from the online service: its time
// stamps (DateTime::FromServiceText), the calendar-field parser beneath them
// (ParseTimeText) and host:port endpoints (IpAddressAndPort). The input's first
// byte chooses the reader (its value modulo 3, in that order) and steers it;
// the rest is the text (for the field parser a format may come first).
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTextParsers(const uint8_t* data, size_t size);
