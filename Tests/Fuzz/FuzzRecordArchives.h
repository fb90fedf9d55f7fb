// The two archive forms through which fuzz entries read a record and write it back: a record read
// from outside must write a text that reads back to the same text.
#pragma once

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The record as a text archive with float bits.
inline std::string WriteRecordText(Archivable& record)
{
    MemoryStream stream;
    {
        TextStreamArchive archive(&stream, true);
        record.Write(archive);
    }
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// Reads the record from bytes of the text (with float bits) or the binary form.
inline void ReadRecord(bool isText, const uint8_t* bytes, size_t size, Archivable& record)
{
    MemoryStream stream(bytes, static_cast<uint32_t>(size));
    if (isText)
    {
        TextStreamArchive archive(&stream, true);
        record.Read(archive);
    }
    else
    {
        BinaryStreamArchive archive(&stream);
        record.Read(archive);
    }
}

// The rest of the input as a private copy, so that a read past its end is caught; never empty, as a
// memory stream needs a block.
inline std::vector<uint8_t> TakeRecordBytes(FuzzInput& input)
{
    size_t size = 0;
    const uint8_t* bytes = input.TakeBytes(input.Remaining(), size);
    std::vector<uint8_t> copy(bytes, bytes + size);
    copy.reserve(1);
    return copy;
}

// Reads a Record from bytes; once isWellFormed accepts what was read, it is a record of its own:
// its text reads back to the same text.
template <typename Record, typename IsWellFormed>
void CheckRecordRoundTrip(bool isText, const std::vector<uint8_t>& bytes, IsWellFormed isWellFormed)
{
    Record record;
    ReadRecord(isText, bytes.data(), bytes.size(), record);
    if (!isWellFormed(record))
        return;
    const std::string text = WriteRecordText(record);
    Record reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
