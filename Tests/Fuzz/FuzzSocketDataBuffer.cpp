/*
 * Replays a script of appends, frame extractions and consumptions on a SocketDataBuffer and on a
 * std::deque of bytes, which acts as the reference. Script and appended bytes come from separate
 * parts of the input, so step codes and chunk lengths don't mix with payload. FirstFrameLength
 * parses the queue independently to predict what the buffer should report, and MatchesQueue
 * compares the raw bytes. A failed comparison of contents ends the run, since later steps would
 * only repeat the mismatch.
 */
#include "Fuzz/FuzzSocketDataBuffer.h"

#include "Core/Network/SocketDataBuffer.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <cstring>
#include <deque>
#include <vector>

namespace
{
enum class BufferStep
{
    // Must stay first: the append step recognises a raw append by the remainder 0.
    AppendRaw,
    AppendFramed,
    ExtractFrames,
    Consume,
    Count
};

// The frames the reference queue holds whole at its front: the length of the first one's
// payload, or -1 when no whole frame is there.
int64_t FirstFrameLength(const std::deque<uint8_t>& queue)
{
    if (queue.size() < static_cast<size_t>(SocketDataBuffer::kFrameHeaderSize))
        return -1;
    // The marker byte queue[0] is not looked at. Bytes 0, 3, 1, 0, 0 give 3 + 256 = 259.
    const uint32_t length = static_cast<uint32_t>(queue[1]) | (static_cast<uint32_t>(queue[2]) << 8) |
                            (static_cast<uint32_t>(queue[3]) << 16) | (static_cast<uint32_t>(queue[4]) << 24);
    // Added in 64 bits, so a length near UINT32_MAX can't wrap and pass as a whole frame.
    if (queue.size() < static_cast<uint64_t>(length) + SocketDataBuffer::kFrameHeaderSize)
        return -1;
    return length;
}

bool MatchesQueue(const SocketDataBuffer& buffer, const std::deque<uint8_t>& queue)
{
    // Checked first, because the loop below reads as many bytes as the queue holds.
    if (!FUZZ_CHECK(buffer.RawSize() == static_cast<int32_t>(queue.size())))
        return false;
    const uint8_t* bytes = buffer.RawBegin();
    for (size_t i = 0; i < queue.size(); ++i)
    {
        if (!FUZZ_CHECK(bytes[i] == queue[i]))
            return false;
    }
    return true;
}
}

void FuzzSocketDataBuffer(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    size_t scriptSize = 0;
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);

    // Small blocks, so that appends compact and grow it often.
    SocketDataBuffer buffer(script.TakeByte() % 64);
    std::deque<uint8_t> queue;
    while (!script.IsEmpty())
    {
        const uint8_t step = script.TakeByte();
        switch (static_cast<BufferStep>(step % static_cast<uint8_t>(BufferStep::Count)))
        {
        case BufferStep::AppendRaw:
        case BufferStep::AppendFramed:
        {
            const bool raw = step % static_cast<uint8_t>(BufferStep::Count) == 0;
            size_t taken = 0;
            const uint8_t* chunk = input.TakeBytes(script.TakeByte(), taken);
            // A private copy, so that a read past its end is caught by the address sanitizer.
            const std::vector<uint8_t> bytes(chunk, chunk + taken);
            buffer.Append(bytes.data(), static_cast<int32_t>(bytes.size()), raw);
            if (!raw)
            {
                const uint32_t length = static_cast<uint32_t>(taken);
                // A framed append is expected to store a zero marker and the length, low byte
                // first: 300 becomes 44, 1, 0, 0.
                queue.push_back(0);
                for (int shift = 0; shift < 32; shift += 8)
                    queue.push_back(static_cast<uint8_t>(length >> shift));
            }
            queue.insert(queue.end(), bytes.begin(), bytes.end());
            break;
        }
        case BufferStep::ExtractFrames:
            // Raw bytes can form frames too, so lengths here may come from any appended data. Each
            // round removes at least a header from the queue.
            while (buffer.HasData())
            {
                const int64_t length = FirstFrameLength(queue);
                if (!FUZZ_CHECK(length >= 0))
                    return;
                const uint8_t* payload = nullptr;
                int32_t payloadSize = -1;
                buffer.Extract(payload, payloadSize);
                if (!FUZZ_CHECK(payloadSize == length))
                    return;
                // With the header dropped first, payload[i] lines up with queue[i].
                queue.erase(queue.begin(), queue.begin() + SocketDataBuffer::kFrameHeaderSize);
                for (int32_t i = 0; i < payloadSize; ++i)
                {
                    if (!FUZZ_CHECK(payload[i] == queue[static_cast<size_t>(i)]))
                        return;
                }
                queue.erase(queue.begin(), queue.begin() + payloadSize);
            }
            FUZZ_CHECK(FirstFrameLength(queue) < 0);
            break;
        case BufferStep::Consume:
        case BufferStep::Count:
        {
            // Ranges from 0 to the whole queue: with 10 bytes queued, a script byte of 25 gives 25
            // % 11 = 3. The cut may fall inside a frame, after which both sides read a header from
            // wherever the data now starts. An empty queue uses up no script byte.
            const size_t count = queue.empty() ? 0 : script.TakeByte() % (queue.size() + 1);
            buffer.Consume(static_cast<int32_t>(count));
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
            break;
        }
        }
        if (!MatchesQueue(buffer, queue))
            return;
        FUZZ_CHECK(buffer.HasData() == (FirstFrameLength(queue) >= 0));
    }
}
