// Writes one online-service message as the bytes of one frame: its 4-byte id, then its fields.
// A size pass counts the bytes first, so the buffer is sized once: messages of up to
// kInlineBufferSize bytes stay in the writer, a larger one takes one heap block that the writer
// frees. A writer writes one message, once.
#pragma once

#include "Game/Qor/QorMessageArchive.h"

#include <cstdint>

namespace Qor
{
class Message;
}

class QorMessageWriter
{
public:
    static constexpr int32_t kInlineBufferSize = 512;

    QorMessageWriter() = default;
    ~QorMessageWriter();
    QorMessageWriter(const QorMessageWriter&) = delete;
    QorMessageWriter& operator=(const QorMessageWriter&) = delete;

    void Write(Qor::Message& message);

    // Null and 0 until written.
    const uint8_t* Buffer() const { return buffer; }
    int32_t BufferSize() const { return bufferSize; }
    bool IsOnHeap() const { return buffer != nullptr && buffer != inlineBuffer; }

private:
    QorMessageArchive archive;
    uint8_t* buffer = nullptr;
    int32_t bufferSize = 0;
    uint8_t inlineBuffer[kInlineBufferSize] = {};
};
