// Turns the bytes of one frame from the online service into a message, or refuses them. The
// service is a peer that may send anything: an id without a message, a read error anywhere
// and bytes left over all refuse the frame.
#pragma once

#include <cstdint>

namespace Qor
{
class Message;
}

class QorMessageReader
{
public:
    // A new message the caller owns and deletes, or null (reported, except for a frame that is
    // an unknown id alone, which is dropped quietly).
    static Qor::Message* Read(const uint8_t* bytes, int32_t size);
};
