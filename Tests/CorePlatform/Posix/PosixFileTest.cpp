#include "CorePlatform/Posix/PosixFile.h"

#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
std::string PosixFileReadBytesOf(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void PosixFileWriteBytesTo(const std::string& path, const std::string& bytes)
{
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string kPosixFileBom = "\xEF\xBB\xBF";

class PosixFileTest : public ::testing::Test
{
protected:
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder;
    PosixFileSystem fileSystem;
};
}

TEST_F(PosixFileTest, TextFileWrittenAndClosedHoldsOnlyTheByteOrderMark)
{
    const std::string path = folder / "empty.txt";
    fileSystem.CloseFile(fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Text));
    EXPECT_EQ(PosixFileReadBytesOf(path), kPosixFileBom);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileTest, TextWritesKeepLineEndsByteForByte)
{
    const std::string path = folder / "lines.txt";
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->WriteText("TXT\r\n"));
    EXPECT_TRUE(file->Print("value\t%d\r\n", 42));
    EXPECT_TRUE(file->WriteText("bare\n"));
    fileSystem.CloseFile(file);
    EXPECT_EQ(PosixFileReadBytesOf(path), kPosixFileBom + "TXT\r\nvalue\t42\r\nbare\n");

    // Appending adds no mark and translates nothing.
    file = fileSystem.OpenFile(path.c_str(), FileAccess::Append, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->WriteText("more\r\n"));
    fileSystem.CloseFile(file);
    EXPECT_EQ(PosixFileReadBytesOf(path), kPosixFileBom + "TXT\r\nvalue\t42\r\nbare\nmore\r\n");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileTest, TextLinesLoseTheirLineEndsAndTheMarkIsSkipped)
{
    const std::string path = folder / "read.txt";
    PosixFileWriteBytesTo(path, kPosixFileBom + "first\r\nsecond\nthird");
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    char line[64];
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "first");
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "second");
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "third");
    EXPECT_FALSE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "");
    fileSystem.CloseFile(file);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileTest, TextWithoutMarkReadsFromItsFirstByte)
{
    const std::string path = folder / "plain.txt";
    PosixFileWriteBytesTo(path, "\xEF\xBBX\n");
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    char line[16];
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "\xEF\xBBX");
    fileSystem.CloseFile(file);

    PosixFileWriteBytesTo(path, "ab");
    file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "ab");
    fileSystem.CloseFile(file);
}

TEST_F(PosixFileTest, LongLinesComeBackInPieces)
{
    const std::string path = folder / "long.txt";
    PosixFileWriteBytesTo(path, "abcdefghijklmno\nabcdefgh\r\nz\r\n");
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    char line[10];
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "abcdefghi");
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "jklmno");
    // A piece that ends between CR and LF still ends the line.
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "abcdefgh");
    ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "z");
    EXPECT_FALSE(file->ReadLine(line, sizeof(line)));
    fileSystem.CloseFile(file);
}

TEST_F(PosixFileTest, CrLfRoundTrip)
{
    const std::string path = folder / "roundtrip.txt";
    const char* lines[] = {"TXT", "versionNumber\t3", "", "\tname\tvalue with spaces"};
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    for (const char* text : lines)
        file->Print("%s\r\n", text);
    fileSystem.CloseFile(file);
    EXPECT_EQ(PosixFileReadBytesOf(path),
              kPosixFileBom + "TXT\r\nversionNumber\t3\r\n\r\n\tname\tvalue with spaces\r\n");

    file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Text);
    ASSERT_NE(file, nullptr);
    char line[64];
    for (const char* text : lines)
    {
        ASSERT_TRUE(file->ReadLine(line, sizeof(line)));
        EXPECT_STREQ(line, text);
    }
    EXPECT_FALSE(file->ReadLine(line, sizeof(line)));
    fileSystem.CloseFile(file);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileTest, BinaryFilesKeepEveryByte)
{
    const std::string path = folder / "data.bin";
    const std::string bytes("BIN\r\n\0\xEF\xBB\xBF\n\x1A", 11);
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Write, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->WriteBytes(bytes.data(), 5));
    EXPECT_TRUE(file->Write(bytes.data() + 5, 2, 3));
    fileSystem.CloseFile(file);
    EXPECT_EQ(PosixFileReadBytesOf(path), bytes);

    file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSize(), 11);
    char buffer[16] = {};
    EXPECT_TRUE(file->ReadBytes(buffer, 11));
    EXPECT_EQ(std::string(buffer, 11), bytes);
    EXPECT_FALSE(file->ReadBytes(buffer, 1));
    file->Rewind();
    EXPECT_TRUE(file->Read(buffer, 5, 2));
    EXPECT_FALSE(file->Read(buffer, 5, 1));
    // A read of nothing misses nothing.
    EXPECT_TRUE(file->ReadBytes(buffer, 0));
    fileSystem.CloseFile(file);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PosixFileTest, MisuseIsReportedAndStillPerformed)
{
    const std::string path = folder / "misuse.bin";
    PosixFileWriteBytesTo(path, "0123456789");
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    char buffer[4] = {};
    ASSERT_TRUE(file->ReadBytes(buffer, 3));
    EXPECT_EQ(file->GetSize(), 10);
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(capture.Asserts()[0], "::ftell(handle) == 0");

    capture.Clear();
    char line[8];
    EXPECT_TRUE(file->ReadLine(line, sizeof(line)));
    EXPECT_STREQ(line, "0123456");
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"Translation() == FileTranslation::Text"});

    capture.Clear();
    EXPECT_FALSE(file->WriteBytes("x", 1));
    EXPECT_EQ(capture.Asserts(),
              std::vector<std::string>{"(Access() == FileAccess::Write) || (Access() == FileAccess::Append)"});
    fileSystem.CloseFile(file);
}

TEST_F(PosixFileTest, Md5DigestBytesArePrintedWithoutLeadingZeros)
{
    struct Case
    {
        std::string content;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f0b24e980998ecf8427e"},
        {"abc", "90150983cd24fb0d6963f7d28e17f72"},
        // Longer than one 256-byte block.
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba8660cca6b8ba8"},
    };
    for (const Case& test : cases)
    {
        const std::string path = folder / "digest.bin";
        PosixFileWriteBytesTo(path, test.content);
        File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Binary);
        ASSERT_NE(file, nullptr);
        EXPECT_STREQ(file->ComputeMd5(), test.digest) << test.content.size();
        fileSystem.CloseFile(file);
    }

    // Only the bytes from the position on count.
    const std::string path = folder / "tail.bin";
    PosixFileWriteBytesTo(path, "xyzabc");
    File* file = fileSystem.OpenFile(path.c_str(), FileAccess::Read, FileTranslation::Binary);
    ASSERT_NE(file, nullptr);
    char skipped[3];
    ASSERT_TRUE(file->ReadBytes(skipped, 3));
    EXPECT_STREQ(file->ComputeMd5(), "90150983cd24fb0d6963f7d28e17f72");
    fileSystem.CloseFile(file);
    EXPECT_TRUE(capture.IsClean());
}
