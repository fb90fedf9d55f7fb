// Frames of the online service's message connection, for tests: a message written through the
// writer, and hand-made frames built value by value in the wire's little-endian form.
#pragma once

#include "Game/Qor/Generated/Message.h"
#include "Game/Qor/QorMessageArchive.h"
#include "Game/Qor/QorMessageWriter.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> QorWrittenBytes(Qor::Message& message)
{
    QorMessageWriter writer;
    writer.Write(message);
    return std::vector<uint8_t>(writer.Buffer(), writer.Buffer() + writer.BufferSize());
}

// The bytes write(archive) makes, through the size pass and the write pass as the writer runs them.
template <typename Write>
std::vector<uint8_t> QorArchiveBytes(Write&& write)
{
    QorMessageArchive sizing;
    sizing.BeginCalculatingWriteBufferSize();
    write(sizing);
    std::vector<uint8_t> bytes(static_cast<size_t>(sizing.EndCalculatingWriteBufferSize()));
    QorMessageArchive archive;
    archive.SetWriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    write(archive);
    return bytes;
}

class QorFrameBuilder
{
public:
    QorFrameBuilder& Int(int32_t value) { return Unsigned(static_cast<uint32_t>(value), 4); }
    QorFrameBuilder& Int64(int64_t value) { return Unsigned(static_cast<uint64_t>(value), 8); }
    QorFrameBuilder& Byte(uint8_t value) { return Unsigned(value, 1); }
    QorFrameBuilder& String(const std::string& text)
    {
        Int(static_cast<int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes; }
    const uint8_t* Data() const { return bytes.data(); }
    int32_t Size() const { return static_cast<int32_t>(bytes.size()); }

private:
    QorFrameBuilder& Unsigned(uint64_t value, int byteCount)
    {
        for (int i = 0; i < byteCount; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }

    std::vector<uint8_t> bytes;
};
