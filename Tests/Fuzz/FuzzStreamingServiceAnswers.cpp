/*
 * Hands the body to the one StreamingServiceAnswers reader that the first byte selects, then
 * checks the reader's result code against what it left in its output. IsWhole serves the readers
 * that fill fixed-size texts.
 */
#include "Fuzz/FuzzStreamingServiceAnswers.h"

#include "Core/Network/StreamingServiceAnswers.h"
#include "Core/String/Utf.h"
#include "Fuzz/FuzzCheck.h"

#include <cstring>
#include <vector>

namespace
{
// The text is its own longest whole-character start within its buffer.
template <int N>
bool IsWhole(const FixedString<N>& text)
{
    // N - 1 leaves room for the terminator. A text cut inside a multi-byte character has a shorter
    // whole prefix than its length, and fails.
    return Utf::WholeCharacterPrefixLength(text, N - 1) == text.Length();
}
}

void FuzzStreamingServiceAnswers(const uint8_t* data, size_t size)
{
    // The selector needs one byte; without it the body's range below would also end before it
    // starts.
    if (size == 0)
        return;
    FuzzOutputScope output;
    // A private copy of exactly the body, so that a read past its end is caught.
    const std::vector<char> body(reinterpret_cast<const char*>(data) + 1, reinterpret_cast<const char*>(data) + size);
    // An empty vector's data() may be null, so an empty body is passed as "" instead.
    const char* text = body.empty() ? "" : body.data();
    switch (data[0] % 6)
    {
    case 0:
    {
        StreamingAuthToken token;
        if (StreamingServiceAnswers::ReadToken(text, body.size(), token) == StreamingService::kOk)
            FUZZ_CHECK(!token.text.IsEmpty() && token.text.Length() < StreamingAuthToken::kCapacity);
        else
            FUZZ_CHECK(token.text.IsEmpty());
        break;
    }
    case 1:
        // The result is ignored: this case only exercises the reader.
        StreamingServiceAnswers::ReadLogin(text, body.size());
        break;
    case 2:
    {
        FixedString<StreamingChatEvent::kNameCapacity> channel;
        if (StreamingServiceAnswers::ReadChatConnect(text, body.size(), channel) == StreamingService::kOk)
            FUZZ_CHECK(IsWhole(channel));
        break;
    }
    case 3:
    {
        DynamicVector<StreamingChatEvent> events;
        // Goes in as the last id already seen and comes out as the new one. Events 4 and 7
        // therefore need an afterId of at least 7, and an event 3 would be a repeat.
        int64_t afterId = 3;
        const int32_t result = StreamingServiceAnswers::ReadChatEvents(text, body.size(), afterId, events);
        FUZZ_CHECK(result == StreamingService::kOk || events.IsEmpty());
        FUZZ_CHECK(events.Count() <= StreamingServiceAnswers::kMaxEvents);
        for (const StreamingChatEvent& event : events)
        {
            FUZZ_CHECK(event.id > 3 && event.id <= afterId);
            FUZZ_CHECK(IsWhole(event.name) && IsWhole(event.text));
        }
        break;
    }
    case 4:
        StreamingServiceAnswers::ReadEmpty(text, body.size());
        break;
    // Takes the remaining remainder, 5.
    default:
    {
        DynamicVector<StreamingLiveStream> streams;
        const int32_t result = StreamingServiceAnswers::ReadLiveStreams(text, body.size(), streams);
        // A refusal must leave the list empty, so the loop below then has nothing to check.
        FUZZ_CHECK(result == StreamingService::kOk || streams.IsEmpty());
        for (const StreamingLiveStream& stream : streams)
            FUZZ_CHECK(IsWhole(stream.channelName) && IsWhole(stream.streamTitle) && IsWhole(stream.channelUrl) &&
                       stream.viewerCount >= 0);
        break;
    }
    }
}
