// The answers of the streaming service's protocol, as the platform's stand-in reads them. Every
// answer is one JSON object in an HTTP 200 body:
//   POST <address>/token       (headers Client-Key, Client-Secret, User-Auth; body {"userName"})
//                              answers {"token": text of at most 127 bytes, not empty}
//   POST <address>/login       (header Authorization: OAuth <token>)
//                              answers {"userName": text}
//   POST <address>/chat/connect (Authorization; body {"userName"})
//                              answers {"channel": text}
//   GET  <address>/chat/events?after=N (Authorization)
//                              answers {"events": [event...]}, each event an object with "id"
//                              (a whole number above 0) and "type": "message" with "sender" and
//                              "text", "joined" or "left" or "cleared" with "channel"
//   POST <address>/chat/send   (Authorization; body {"text"})      answers {}
//   POST <address>/chat/disconnect (Authorization)                 answers {}
//   GET  <address>/streams?game=<name>
//                              answers {"streams": [{"channelName", "streamTitle", "channelUrl",
//                              "viewerCount"}...]}
// An answer is outside input: anything else is malformed (the whole answer is refused), counts
// are bounded, names are cut at kNameCapacity and texts at their buffers, between two characters.
#pragma once

#include "Core/Network/StreamingService.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstddef>
#include <cstdint>

struct StreamingChatEvent
{
    enum class Type : int32_t
    {
        Message,
        Joined,
        Left,
        Cleared,
    };
    // A sender's name's buffer, its terminator included.
    static constexpr int32_t kNameCapacity = 64;
    // The longest chat line, in bytes.
    static constexpr int32_t kMaxTextBytes = 510;

    int64_t id = 0;
    Type type = Type::Message;
    // The sender of a message, or the channel of the others.
    FixedString<kNameCapacity> name;
    FixedString<kMaxTextBytes + 1> text;
};

class StreamingServiceAnswers
{
public:
    // The most events one answer may hold, and the most live streams.
    static constexpr int32_t kMaxEvents = 256;
    static constexpr int32_t kMaxLiveStreams = 500;

    // Each answers StreamingService::kOk, or kMalformedAnswer with out unchanged or emptied.
    static int32_t ReadToken(const char* body, size_t size, StreamingAuthToken& out);
    static int32_t ReadLogin(const char* body, size_t size);
    static int32_t ReadChatConnect(const char* body, size_t size,
                                   FixedString<StreamingChatEvent::kNameCapacity>& channel);
    // Only the events whose id is above afterId, in the order of the answer, into out (emptied
    // first); afterId becomes the highest id read.
    static int32_t ReadChatEvents(const char* body, size_t size, int64_t& afterId,
                                  DynamicVector<StreamingChatEvent>& out);
    static int32_t ReadEmpty(const char* body, size_t size);
    static int32_t ReadLiveStreams(const char* body, size_t size, DynamicVector<StreamingLiveStream>& out);
};
