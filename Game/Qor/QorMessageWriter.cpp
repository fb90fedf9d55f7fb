/*
 * Runs a message's id and fields through the archive twice, once to count the bytes and once to
 * store them in the buffer chosen from that count.
 */
#include "Game/Qor/QorMessageWriter.h"

#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/Message.h"

namespace
{
// Both passes go through this one function and need the message unchanged in between, since the
// buffer holds exactly the bytes the first pass counted.
void QorMessageWriterWriteIdAndBody(Archive& archive, Qor::Message& message)
{
    const int32_t id = static_cast<int32_t>(message.Id());
    archive.WriteInt("id", id);
    message.Write(archive);
}
}

QorMessageWriter::~QorMessageWriter()
{
    if (IsOnHeap())
        delete[] buffer;
}

void QorMessageWriter::Write(Qor::Message& message)
{
    if (!ASSERT(buffer == nullptr) || !ASSERT(bufferSize == 0))
        return;
    archive.BeginCalculatingWriteBufferSize();
    QorMessageWriterWriteIdAndBody(archive, message);
    const int32_t size = archive.EndCalculatingWriteBufferSize();
    if (size <= kInlineBufferSize)
    {
        buffer = inlineBuffer;
    }
    else
    {
        buffer = TryNewArray<uint8_t>(static_cast<size_t>(size));
        if (buffer == nullptr)
        {
            REPORT_ERROR("QorMessageWriter could not allocate %d bytes for message %d.", size,
                         static_cast<int32_t>(message.Id()));
            return;
        }
    }
    // Set only once a buffer exists, so a failed allocation leaves BufferSize at 0.
    bufferSize = size;
    archive.SetWriteBuffer(buffer, bufferSize);
    QorMessageWriterWriteIdAndBody(archive, message);
}
