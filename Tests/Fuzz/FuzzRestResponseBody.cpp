#include "Fuzz/FuzzRestResponseBody.h"

#include "Core/Json/RapidJsonStringParser.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <cstring>
#include <string>

void FuzzRestResponseBody(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    size_t pieceListSize = 0;
    const uint8_t* pieceList = input.TakeBytes(input.TakeByte(), pieceListSize);
    size_t bodySize = 0;
    const char* body = reinterpret_cast<const char*>(input.TakeBytes(input.Remaining(), bodySize));

    ThreadedRestResponse response;
    size_t position = 0;
    bool wasEmpty = false;
    for (size_t piece = 0; position < bodySize; ++piece)
    {
        // 0 to 255 bytes a piece, the list repeating; an empty piece is a call with nothing, and
        // the piece after it takes at least one byte.
        size_t pieceSize = pieceListSize == 0 ? bodySize : static_cast<size_t>(pieceList[piece % pieceListSize]);
        if (pieceSize == 0 && wasEmpty)
            pieceSize = 1;
        wasEmpty = pieceSize == 0;
        const size_t count = pieceSize < bodySize - position ? pieceSize : bodySize - position;
        if (!FUZZ_CHECK(response.AppendReceived(body + position, count)))
            return;
        position += count;
    }
    if (!FUZZ_CHECK(static_cast<size_t>(response._receivedBody.Count()) == bodySize))
        return;
    FUZZ_CHECK(bodySize == 0 || std::memcmp(response._receivedBody.Begin(), body, bodySize) == 0);

    // The JSON text is the body up to its first zero byte.
    const std::string text(response._receivedBody.Begin(), response._receivedBody.End());
    RapidJsonStringParser parser("rest body");
    const RapidJsonParsedValue root = parser.Parse(text.c_str());
    FUZZ_CHECK(root.value.IsObject());
}
