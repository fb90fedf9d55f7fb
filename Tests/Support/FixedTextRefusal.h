// Checks a reader of a text into a fixed buffer on the binary form: the longest text that fits is
// read whole and silently; one character more, or many, is refused with one report, leaves the
// reader's text empty, asserts nothing, and the number after it still reads.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace FixedTextRefusal
{
struct Reader
{
    const char* what;
    // The buffer's size with its terminator.
    int32_t capacity;
    // Reads the field under label, answering the text it then holds.
    std::string (*read)(Archive& archive, const char* label);
};

inline std::string BinaryTextThenNumber(const char* label, const std::string& text)
{
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    archive.WriteString(label, text.c_str(), static_cast<int32_t>(text.size()) + 1);
    archive.WriteInt("next", 42);
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

inline void ExpectLongerRefused(const Reader& reader)
{
    for (const int32_t extra : {0, 1, 1000})
    {
        SCOPED_TRACE(std::string(reader.what) + ", " + std::to_string(extra) + " over");
        const std::string text(static_cast<size_t>(reader.capacity - 1 + extra), 'n');
        const std::string data = BinaryTextThenNumber("name", text);
        OutputCapture capture;
        MemoryStream stream(data.data(), static_cast<uint32_t>(data.size()));
        BinaryStreamArchive archive(&stream);
        const std::string read = reader.read(archive, "name");
        int32_t next = 0;
        archive.ReadInt("next", next);
        EXPECT_EQ(42, next);
        EXPECT_FALSE(archive.HasFailed());
        EXPECT_TRUE(capture.Asserts().empty());
        if (extra == 0)
        {
            EXPECT_EQ(text, read);
            EXPECT_TRUE(capture.IsClean());
            continue;
        }
        EXPECT_EQ("", read);
        ASSERT_EQ(1u, capture.Errors().size());
        const std::string expected =
            "Read string failure. name is longer than its " + std::to_string(reader.capacity - 1) + " characters";
        EXPECT_NE(std::string::npos, capture.Errors()[0].find(expected)) << capture.Errors()[0];
    }
}
}
