// The texts of the REST client's addresses: the values that go into a path, percent-encoded so
// that a name from data, a friend or the service stays one segment of its own address, and the
// form of an address that may be written to a log, with its secrets masked.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class QorRestUrlText
{
public:
    // Holds the longest address of the calls (the transactions address with its ticket comes to
    // about 2,100 characters); a longer one is refused, never cut into another resource's address.
    static constexpr int32_t kUrlCapacity = 4096;
    using Url = FixedString<kUrlCapacity>;

    // Every byte of text but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    // False, with out empty, when the result does not fit.
    static bool Encode(const char* text, Url& out);
    // The address with the value of each secret query key ("ticket") replaced by "***".
    static void Mask(const char* url, Url& out);
};
