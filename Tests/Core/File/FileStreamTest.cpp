/*
 * Exercises FileStream on real files in a temporary folder, both reading through a shared
 * StreamBuffer and writing through a temporary file. The fixture installs a PosixFileSystem as
 * g_fileSystem and sets up a buffer of 64 bytes, small enough for a test to exceed by one byte. A
 * reading stream holds the buffer's lock from opening to closing, so tests close it before the
 * fixture tears the buffer down. Results are judged by the stream's state, the bytes on disk and
 * the captured reports.
 */
#include "Core/File/FileStream.h"

#include "Core/File/StreamBuffer.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
// Binary mode writes the given line ends unchanged. The stream closes on return, so the file is
// complete before a test opens it.
void FileStreamWriteBytesTo(const std::string& path, const std::string& bytes)
{
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileStreamReadBytesOf(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class FileStreamTest : public ::testing::Test
{
protected:
    FileStreamTest()
    {
        // The global is saved before it is replaced, and the destructor puts it back while the
        // local file system still exists.
        previousFileSystem = g_fileSystem;
        g_fileSystem = &fileSystem;
        buffer.Setup(64);
    }

    ~FileStreamTest() override
    {
        buffer.Teardown();
        g_fileSystem = previousFileSystem;
    }

    // Members are destroyed in reverse order, so the capture outlives the buffer, the file system
    // and the pools.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder{true};
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = nullptr;
    StreamBuffer buffer;
};
}

TEST_F(FileStreamTest, ReadsTheWholeFileThroughTheSharedBuffer)
{
    const std::string path = folder / "a.txt";
    FileStreamWriteBytesTo(path, "hello\r\n  \r\n");
    FileStream stream;
    stream.OpenFile(&buffer, false, path.c_str());
    ASSERT_TRUE(stream.CanRead());
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_TRUE(buffer.IsLocked());
    // Five letters, two line ends of two bytes and two spaces make 11 bytes; the size counts the
    // raw file, carriage returns included.
    EXPECT_EQ(11u, stream.GetReadBufferSize());
    char name[kStreamNameCapacity];
    EXPECT_EQ(path, stream.GetName(name));
    char line[16];
    EXPECT_TRUE(Stream::ReadLine(stream, line, sizeof(line)));
    EXPECT_STREQ("hello", line);
    stream.FinishRead(); // only white space is left
    stream.Close();
    EXPECT_FALSE(buffer.IsLocked());
    EXPECT_FALSE(stream.CanRead());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(FileStreamTest, FinishReadReportsContentLeftUnread)
{
    const std::string path = folder / "b.txt";
    FileStreamWriteBytesTo(path, "a 1\r\nb 2\r\n");
    FileStream stream;
    stream.OpenFile(&buffer, false, path.c_str());
    char line[16];
    Stream::ReadLine(stream, line, sizeof(line));
    // Five bytes, "b 2" and its line end, are still unread. Since they hold more than white space,
    // finishing reports the file by its path.
    stream.FinishRead();
    stream.Close();
    EXPECT_EQ((std::vector<std::string>{"Not all content in file was read: " + path}), capture.Errors());
}

TEST_F(FileStreamTest, FileLargerThanTheSharedBufferGetsItsOwn)
{
    const std::string exact = folder / "exact.bin";
    const std::string larger = folder / "larger.bin";
    // 64 bytes just fill the shared buffer and 65 are one too many, which pins the boundary from
    // both sides.
    FileStreamWriteBytesTo(exact, std::string(64, 'x'));
    FileStreamWriteBytesTo(larger, std::string(65, 'y'));
    FileStream stream;
    stream.OpenFile(&buffer, false, exact.c_str());
    // Checked before the second file opens, so a message about the exact fit could not be mistaken
    // for the expected one.
    EXPECT_TRUE(capture.Prints().empty());
    stream.Close();
    stream.OpenFile(&buffer, false, larger.c_str());
    ASSERT_TRUE(stream.CanRead());
    char bytes[65];
    // Reading all 65 bytes shows that the custom buffer holds the whole file, down to the last
    // byte.
    EXPECT_TRUE(stream.Read(bytes, 65));
    EXPECT_EQ('y', bytes[64]);
    stream.Close();
    EXPECT_EQ((std::vector<std::string>{"Shared StreamBuffer not large enough for '" + larger +
                                        "'. Allocating custom buffer of 65 bytes.\n"}),
              capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(FileStreamTest, MissingFileLeavesTheStreamWithoutAFile)
{
    FileStream stream;
    stream.OpenFile(&buffer, false, (folder / "missing.txt").c_str());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.CanRead());
    // A failed open must not keep the lock, or the next file could not use the shared buffer.
    EXPECT_FALSE(buffer.IsLocked());
    EXPECT_EQ(1u, capture.Errors().size());
}

TEST_F(FileStreamTest, FileAboveTheSizeLimitIsNotLoaded)
{
    const std::string path = folder / "huge.bin";
    // The file has to exist first, since truncate changes the length of an existing file and does
    // not create one.
    FileStreamWriteBytesTo(path, "");
    // A sparse file: no disk space and no read, only its size matters.
    ASSERT_EQ(0, truncate(path.c_str(), static_cast<off_t>(FileStream::kMaxReadFileSize) + 1));
    FileStream stream;
    stream.OpenFile(&buffer, false, path.c_str());
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(buffer.IsLocked());
    // The limit is 128 MiB, or 134217728 bytes, and the file is one byte longer. It is refused
    // before the shared buffer is locked or a custom one is announced.
    EXPECT_EQ(
        (std::vector<std::string>{"File is too large to read: " + path + " (134217729 bytes, at most 134217728)"}),
        capture.Errors());
}

TEST_F(FileStreamTest, EmptyFileReadsNothing)
{
    const std::string path = folder / "empty.txt";
    FileStreamWriteBytesTo(path, "");
    FileStream stream;
    stream.OpenFile(&buffer, false, path.c_str());
    // An empty file still counts as open for reading; only the attempt to take a byte fails, and
    // neither that nor finishing is reported.
    ASSERT_TRUE(stream.CanRead());
    char byte = 0;
    EXPECT_FALSE(stream.Read(&byte, 1));
    stream.FinishRead();
    stream.Close();
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(FileStreamTest, WritingReplacesTheFileOnlyWhenClosed)
{
    const std::string path = folder / "settings.setting";
    FileStreamWriteBytesTo(path, "old content");
    FileStream stream;
    // Writing needs no shared buffer, so none is passed.
    stream.OpenFile(nullptr, true, path.c_str());
    ASSERT_TRUE(stream.CanWrite());
    char name[kStreamNameCapacity];
    EXPECT_EQ(path, stream.GetName(name));
    stream.Write("new", 3);
    // Until the stream closes, the old file is whole and the new one lies beside it.
    EXPECT_EQ("old content", FileStreamReadBytesOf(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".tmp"));
    stream.Close();
    EXPECT_EQ("new", FileStreamReadBytesOf(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(FileStreamTest, FailedReplaceKeepsTheOldFile)
{
    // A folder in the way of the target: the finished file cannot take its place.
    const std::string path = folder / "blocked";
    std::filesystem::create_directory(path);
    // The file inside makes the folder non-empty and later proves that the failed replacement left
    // it alone.
    FileStreamWriteBytesTo(path + "/inside", "kept");
    FileStream stream;
    stream.OpenFile(nullptr, true, path.c_str());
    ASSERT_TRUE(stream.CanWrite());
    stream.Write("new", 3);
    stream.Close();
    EXPECT_EQ((std::vector<std::string>{"Failed to replace file: " + path}), capture.Errors());
    EXPECT_EQ("kept", FileStreamReadBytesOf(path + "/inside"));
    // The temporary file is removed even when the replacement fails, so the new content is lost
    // and no leftover remains.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileStreamTest, OpeningAnOpenStreamIsReportedAndKeepsTheFirstFile)
{
    const std::string first = folder / "first.txt";
    const std::string second = folder / "second.txt";
    FileStreamWriteBytesTo(first, "1");
    FileStreamWriteBytesTo(second, "2");
    FileStream stream;
    stream.OpenFile(&buffer, false, first.c_str());
    stream.OpenFile(&buffer, false, second.c_str());
    char name[kStreamNameCapacity];
    EXPECT_EQ(first, stream.GetName(name));
    // The asserts are captured as the text of their conditions: the stream expects to hold neither
    // a file nor a buffer when it is opened.
    EXPECT_EQ((std::vector<std::string>{"_file == NULL", "_streamBuffer == NULL"}), capture.Asserts());
    stream.Close();
}
