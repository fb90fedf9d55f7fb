// The two archive forms through which fuzz entries read a record and write it back: a record read
// from outside must write a text that reads back to the same text.
#pragma once

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Writes a record in the binary form through write(archive), then reads it back through
// read(archive) from a private copy of the bytes; whether the read neither failed nor left a byte
// (each checked). The caller compares what was read, field by field.
template <typename Write, typename Read>
bool CheckBinaryReread(Write write, Read read)
{
    MemoryStream written;
    {
        BinaryStreamArchive archive(&written);
        write(static_cast<Archive&>(archive));
    }
    // Sized, then copied: g++ 12 at -O2 takes the range constructor here for a free of a non-heap pointer.
    std::vector<uint8_t> bytes(std::max<size_t>(written.GetWrittenSize(), 1));
    bytes.resize(written.GetWrittenSize());
    if (!bytes.empty())
        std::memcpy(bytes.data(), written.GetWrittenBytes(), bytes.size());
    // A memory stream needs a block, even for no bytes.
    const uint8_t none = 0;
    MemoryStream stream(bytes.empty() ? &none : bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    read(static_cast<Archive&>(archive));
    return FUZZ_CHECK(!archive.HasFailed()) && FUZZ_CHECK(stream.GetReadRemaining() == 0);
}

// Whether the lists hold as many elements and each pair is equal by isEqual (each checked).
template <typename List, typename IsEqual>
bool CheckListsEqual(const List& a, const List& b, IsEqual isEqual)
{
    if (!FUZZ_CHECK(a.Count() == b.Count()))
        return false;
    for (int32_t i = 0; i < a.Count(); ++i)
    {
        if (!FUZZ_CHECK(isEqual(a[i], b[i])))
            return false;
    }
    return true;
}
