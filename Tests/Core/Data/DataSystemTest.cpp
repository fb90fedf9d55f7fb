/*
 * Runs DataSystem against real files in a temporary folder and compares bytes, values and captured
 * messages with exact expectations. Most tests write a data file, open a stream on it, wrap the
 * stream in an archive and close the archive; others resolve names to addresses or report corrupt
 * files. The fixture puts its own file system and data system into the globals and restores the
 * earlier ones at the end. A DataSystem refuses a second read stream while one is open, so tests
 * close what they opened before going on.
 */
#include "Core/Data/DataSystem.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/ExeVersion.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/EveryValueRecord.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using Strings = std::vector<std::string>;

// Creates missing parent folders first, so a test can name a path in a folder that does not exist
// yet. An existing file is truncated, which lets loops reuse one path for every case. The stream
// is flushed and closed when the function returns, before the caller opens the file.
void WriteBytesTo(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Binary mode keeps "\r\n" and byte-order marks as they are on disk, since the tests compare them
// byte for byte. A file that cannot be opened yields an empty string rather than a failure here.
std::string ReadBytesOf(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Reads from the source tree, not from the temporary folder, so the result does not depend on the
// working folder of the test run.
std::string Fixture(const char* name)
{
    return ReadBytesOf(std::string(TestPaths::SourceDir()) + "/Tests/Core/Data/Fixtures/" + name);
}

// Builds the version field of a binary header, lowest byte first whatever the byte order of the
// host: 0x01020304 becomes 04 03 02 01. The cast to char keeps just the low eight bits of each
// shifted value.
std::string LittleEndian32(uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// GoogleTest builds a new fixture for each test, so counters, callbacks and the log setting of one
// test do not carry over into the next.
class DataSystemTest : public ::testing::Test
{
protected:
    // The globals are replaced before SetupFileSystem runs, so the fixture's file system is
    // already in place for it. Clearing the capture last drops whatever the setup printed, and
    // tests can compare the complete list of messages with their own.
    DataSystemTest()
    {
        previousFileSystem = g_fileSystem;
        g_fileSystem = &fileSystem;
        previousDataSystem = g_dataSystem;
        g_dataSystem = &dataSystem;
        dataSystem.SetupFileSystem(root.c_str());
        capture.Clear();
    }

    // The destructor body runs before the members are destroyed, so the globals stop pointing at
    // fileSystem and dataSystem while both still exist.
    ~DataSystemTest() override
    {
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    // Writes a data file under the root and opens it as an archive.
    Archive* OpenData(const std::string& relativePath, const std::string& bytes, int32_t expectedVersion = -1,
                      bool floatBits = false)
    {
        // The path starts with the root exactly as the tests build it, because the messages they
        // compare contain the full path.
        const std::string path = root + "/" + relativePath;
        WriteBytesTo(path, bytes);
        Stream* stream = dataSystem.OpenFileStreamToRead(path.c_str());
        // A function that returns a value cannot use ASSERT, so a null stream is noted here and
        // the code goes on. The archive may be null as well when the header is not recognised,
        // which is why callers check the result.
        EXPECT_NE(nullptr, stream);
        return dataSystem.OpenArchiveToRead(stream, floatBits, expectedVersion, true);
    }

    // Members are built in this order and destroyed in reverse. The folder must come before root,
    // which is derived from it, and the capture stands first so that it outlives the data system
    // and still receives what is printed while that is destroyed.
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedTempFolder folder{true};
    std::string root = folder / "Data";
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = nullptr;
    DataSystem dataSystem;
    DataSystem* previousDataSystem = nullptr;
};

// Keeps two parallel lists: entry i of both belongs to the same close. The name is copied into a
// std::string, so the record does not depend on how long the passed pointer stays valid.
class RecordingCloseListener : public DataSystemCloseStreamCallback
{
public:
    void OnStreamClosed(const char* streamName, uint32_t openMilliseconds) override
    {
        names.emplace_back(streamName);
        durations.push_back(openMilliseconds);
    }
    Strings names;
    std::vector<uint32_t> durations;
};

// The clock is handed over as a plain function without state of its own, so the time it returns
// has to live in a global that the test sets.
uint32_t g_testClock = 0;
uint32_t DataSystemTestClock()
{
    return g_testClock;
}
}

// A file without a recognised header gives no archive and one printed warning. A recognised header
// with a damaged version line still gives an archive, with version 0 and the damage reported as
// errors.
TEST_F(DataSystemTest, HeaderDecidesTheArchiveForm)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        ArchiveFormat format; // Invalid: no archive
        int32_t version;
        // The complete list of errors in the expected order; an additional error fails the case
        // just as a missing one does.
        Strings errors;
    };
    const std::string path = root + "/header.data";
    // In the short binary case the three header bytes are followed by two of the four version
    // bytes, hence offset 3 and 2 bytes left. The bare line feed is reported but still ends the
    // line, so version 2 is read. Matching is exact: lower case, and two of the three byte-order
    // mark bytes, are both refused.
    const Case cases[] = {
        {"text with byte-order mark", "\xEF\xBB\xBFTXT\r\nversionNumber 3\r\n", ArchiveFormat::Text, 3, {}},
        {"text without byte-order mark", "TXT\r\nversionNumber 0\r\n", ArchiveFormat::Text, 0, {}},
        {"binary", "BIN" + LittleEndian32(5), ArchiveFormat::Binary, 5, {}},
        {"binary after a byte-order mark",
         "\xEF\xBB\xBF"
         "BIN" +
             LittleEndian32(6),
         ArchiveFormat::Binary,
         6,
         {}},
        {"text followed by another byte",
         "TXTX\r\nversionNumber 1\r\n",
         ArchiveFormat::Text,
         0,
         {"Buffer overflow reading text file. 2 chars is not enough to contain a line : " + path,
          "Archive format header is corrupt. Expected '\\r\\n' immediately after TXT: " + path,
          path + "(2) : Read line failure. Label not found: versionNumber"}},
        {"text with a bare line feed",
         "TXT\nversionNumber 2\r\n",
         ArchiveFormat::Text,
         2,
         {"Bad data in text file. \\n not preceded by \\r. " + path}},
        {"text header alone",
         "TXT",
         ArchiveFormat::Text,
         0,
         {path + "(2) : Read line failure. Label not found: versionNumber"}},
        {"binary with a short version",
         "BIN\x01\x02",
         ArchiveFormat::Binary,
         0,
         {path + " : Read failure. versionNumber needs 4 bytes at offset 3 but only 2 are left"}},
        {"other bytes", "XYZ\r\nversionNumber 1\r\n", ArchiveFormat::Invalid, -1, {}},
        {"lower case", "txt\r\nversionNumber 1\r\n", ArchiveFormat::Invalid, -1, {}},
        {"shorter than three bytes", "BI", ArchiveFormat::Invalid, -1, {}},
        {"empty", "", ArchiveFormat::Invalid, -1, {}},
        {"part of a byte-order mark", "\xEF\xBBTXT\r\n", ArchiveFormat::Invalid, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The same capture serves all cases, so messages of the previous one must go before the
        // lists are compared.
        capture.Clear();
        WriteBytesTo(path, c.bytes);
        Stream* stream = dataSystem.OpenFileStreamToRead(path.c_str());
        ASSERT_NE(nullptr, stream);
        Archive* archive = dataSystem.OpenArchiveToRead(stream, false, -1, true);
        EXPECT_EQ(c.errors, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
        if (c.format == ArchiveFormat::Invalid)
        {
            EXPECT_EQ(nullptr, archive);
            EXPECT_EQ((Strings{"WARNING : Failed to decode archive format type from: " + path + "\n"}),
                      capture.Prints());
            EXPECT_FALSE(stream->CanRead()); // closed for the next file
            // There is no archive to close here; the failed open has already closed the stream.
            // Without that, the next case could not open its file.
            continue;
        }
        ASSERT_NE(nullptr, archive);
        // The format is asked of StreamArchive, so the Archive pointer is cast down first.
        EXPECT_EQ(c.format, dynamic_cast<StreamArchive*>(archive)->GetFormat());
        EXPECT_EQ(c.version, archive->GetVersionNumber());
        dataSystem.CloseArchive(archive, false, true);
    }
}

// The file states version 3 while 0 is expected. The archive is still returned and its values can
// be read; the number in parentheses in the message is the line of the version entry.
TEST_F(DataSystemTest, DifferentVersionIsOnlyLogged)
{
    Archive* archive = OpenData("Version/manifest.data", "TXT\r\nversionNumber 3\r\nx 1\r\n", 0);
    ASSERT_NE(nullptr, archive);
    EXPECT_EQ(3, archive->GetVersionNumber());
    int32_t x = 0;
    archive->ReadInt("x", x);
    EXPECT_EQ(1, x);
    dataSystem.CloseArchive(archive);
    EXPECT_EQ((Strings{"Different version number found in " + root +
                       "/Version/manifest.data(2).  Expected: 0 - Found: 3.\n"}),
              capture.Prints());
    // Printed lines do not count against IsClean: it holds here although the version message was
    // just captured. Tests that need silence compare Prints as well.
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataSystemTest, WrittenHeadersOfBothForms)
{
    struct Case
    {
        ArchiveFormat format;
        std::string bytes;
    };
    // Text output begins with a byte-order mark and binary output does not, although reading
    // accepts both forms with or without one.
    const Case cases[] = {
        {ArchiveFormat::Text, "\xEF\xBB\xBFTXT\r\nversionNumber 4\r\n"},
        {ArchiveFormat::Binary, "BIN" + LittleEndian32(4)},
    };
    for (const Case& c : cases)
    {
        MemoryStream stream;
        Archive* archive = dataSystem.OpenArchiveToWrite(&stream, c.format, false, 4);
        ASSERT_NE(nullptr, archive);
        EXPECT_EQ(4, archive->GetVersionNumber());
        // The archive is deleted directly instead of being closed through the data system. The
        // stream is a local that has to survive this, because its written bytes are compared
        // afterwards.
        delete archive;
        EXPECT_EQ(c.bytes,
                  std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize()));
    }
    EXPECT_TRUE(capture.IsClean());
}

// Writing is checked against stored bytes and reading starts from the same stored bytes, so an
// equal mistake in the writer and the reader cannot cancel out. A change to either form or to the
// record's fields needs new fixture files.
TEST_F(DataSystemTest, EveryValueFileMatchesTheGoldenBytesOfBothForms)
{
    EveryValueRecord record;
    record.Fill();
    struct Case
    {
        ArchiveFormat format;
        const char* fixture;
        const char* file;
    };
    const Case cases[] = {
        {ArchiveFormat::Text, "EveryValue.txt", "everyValue.text"},
        {ArchiveFormat::Binary, "EveryValue.bin", "everyValue.binary"},
    };
    int32_t checksums[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.fixture);
        const std::string path = folder / c.file;
        Archive* writer =
            dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()), c.format, false, 7);
        ASSERT_NE(nullptr, writer);
        record.Write(*writer);
        dataSystem.CloseArchive(writer);
        // The comparison has to follow CloseArchive, since the target file gets its new content at
        // the close.
        EXPECT_EQ(Fixture(c.fixture), ReadBytesOf(path));

        // This is a second file with the same name: the writer used the temporary folder itself,
        // while OpenData puts the fixture bytes under the data root.
        Archive* reader = OpenData(c.file, Fixture(c.fixture), 7);
        ASSERT_NE(nullptr, reader);
        EveryValueRecord copy;
        copy.Read(*reader);
        EXPECT_TRUE(copy == record);
        reader->GetChecksum(checksums[i]);
        dataSystem.CloseArchive(reader);
    }
    // Both forms hold the same values, so the checksum must depend on the values read and not on
    // how they are spelled in the file.
    EXPECT_EQ(checksums[0], checksums[1]);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
    // Two forms, each closed once as a writer and once as a reader, make 4; written archives count
    // too.
    EXPECT_EQ(4, dataSystem.GetClosedArchiveCount());
}

// Cuts each fixture at every length from 0 to one byte short of the whole. Each cut must end with
// a few messages at most, no assertion and a released buffer, wherever in a value the data stops.
TEST_F(DataSystemTest, EveryCutOfAValidFileIsReportedWithoutFault)
{
    struct Form
    {
        const char* fixture;
        bool isText;
    };
    const Form forms[] = {{"EveryValue.txt", true}, {"EveryValue.bin", false}};
    for (const Form& form : forms)
    {
        const char* fixture = form.fixture;
        const std::string full = Fixture(fixture);
        for (size_t size = 0; size < full.size(); ++size)
        {
            SCOPED_TRACE(testing::Message() << fixture << " cut at " << size);
            capture.Clear();
            Archive* archive = OpenData("cut.data", full.substr(0, size));
            EveryValueRecord record;
            // The shortest cuts lack a complete header and give no archive, so there is nothing to
            // read or close.
            if (archive != nullptr)
            {
                record.Read(*archive);
                dataSystem.CloseArchive(archive);
            }
            // Errors and prints are added up because a header that cannot be decoded is only
            // printed, while a value cut short is reported as an error.
            const size_t reports = capture.Errors().size() + capture.Prints().size();
            // Only the final line end may go unnoticed: a last line without one is allowed.
            const bool isWhole = form.isText && size == full.size() - 2;
            if (!isWhole)
            {
                EXPECT_GE(reports, 1u);
            }
            // One cut makes many later reads fail, so this limit keeps the reader from adding a
            // message for each of them.
            EXPECT_LE(capture.Errors().size(), 3u);
            EXPECT_TRUE(capture.Asserts().empty());
            // The full file holds three names; a damaged count must not produce more entries than
            // that.
            EXPECT_LE(record.names.size(), 3u);
            // All rounds share one stream buffer, so each has to leave it unlocked for the next
            // file.
            EXPECT_FALSE(dataSystem.GetStreamBuffer().IsLocked());
        }
    }
}

// Each count is refused before the list is filled, so names stays empty. There are three separate
// checks: below zero, above the limit of 100000, and more elements than the remaining bytes could
// hold.
TEST_F(DataSystemTest, CorruptCountsAreReportedWithoutFault)
{
    const std::string full = Fixture("EveryValue.txt");
    const size_t countAt = full.find("nameCount 3");
    ASSERT_NE(std::string::npos, countAt);
    struct Case
    {
        const char* count;
        const char* error;
    };
    // 99999 is just under the limit of 100000 and so gets past that check; it fails because only
    // 41 bytes follow the count.
    const Case cases[] = {
        {"-1", "nameCount element count is negative. requested = -1"},
        {"99999999", "nameCount element count is too large. requested = 99999999 , max = 100000"},
        {"2147483647", "nameCount element count is too large. requested = 2147483647 , max = 100000"},
        {"99999", "nameCount element count exceeds the data left. requested = 99999 , bytes left = 41"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        capture.Clear();
        std::string bytes = full;
        // 11 is the length of "nameCount 3", so just that entry is replaced and its line end
        // stays.
        bytes.replace(countAt, 11, std::string("nameCount ") + c.count);
        Archive* archive = OpenData("counts.data", bytes);
        ASSERT_NE(nullptr, archive);
        EveryValueRecord record;
        record.Read(*archive);
        dataSystem.CloseArchive(archive);
        EXPECT_TRUE(record.names.empty());
        ASSERT_FALSE(capture.Errors().empty());
        // Only the first error is compared, as the entries left unread after a refused count may
        // lead to further ones.
        EXPECT_EQ(root + "/counts.data(30) : " + c.error, capture.Errors()[0]);
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(DataSystemTest, TrailingContentIsReportedAtCloseButBlankLinesAreNot)
{
    // After x come an empty line and one with a space and a tab; neither holds a label, so closing
    // stays silent.
    Archive* archive = OpenData("a.data", "TXT\r\nversionNumber 0\r\nx 1\r\n\r\n \t\r\n");
    int32_t x = 0;
    archive->ReadInt("x", x);
    dataSystem.CloseArchive(archive);
    EXPECT_TRUE(capture.IsClean());

    archive = OpenData("b.data", "TXT\r\nversionNumber 0\r\nx 1\r\ny 2\r\n");
    archive->ReadInt("x", x);
    dataSystem.CloseArchive(archive);
    // Each label left is named with its line.
    EXPECT_EQ((Strings{root + "/b.data(4) : Read line failure. Unknown label skipped: y"}), capture.Errors());
}

// The open time is a difference of unsigned 32-bit values, which stays right across the wrap: 9 -
// 0xFFFFFFF0 gives 25, the same as 125 - 100 in the second round. The total is therefore 50.
TEST_F(DataSystemTest, CloseTellsTheListenerAndCounts)
{
    RecordingCloseListener listener;
    dataSystem.SetCloseStreamCallback(&listener);
    SetMillisecondClock(DataSystemTestClock);
    for (uint32_t openAt : {0xFFFFFFF0u, 100u})
    {
        // The clock wraps between open and close of the first file: 16 + 9 ms.
        g_testClock = openAt;
        Archive* archive = OpenData("listened.data", "TXT\r\nversionNumber 0\r\n");
        g_testClock = openAt + 25u;
        dataSystem.CloseArchive(archive);
    }
    // The clock and the listener are taken out before the checks. The listener is a local and is
    // destroyed before the fixture's data system, which must not keep a pointer to it.
    SetMillisecondClock(nullptr);
    dataSystem.RemoveCloseStreamCallback(&listener);
    EXPECT_EQ((Strings{root + "/listened.data", root + "/listened.data"}), listener.names);
    EXPECT_EQ((std::vector<uint32_t>{25u, 25u}), listener.durations);
    EXPECT_EQ(2, dataSystem.GetClosedArchiveCount());
    EXPECT_EQ(50, dataSystem.GetTotalOpenMilliseconds());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataSystemTest, SecondReadStreamIsRefusedWhileOneIsOpen)
{
    WriteBytesTo(root + "/one.data", "TXT\r\n");
    WriteBytesTo(root + "/two.data", "TXT\r\n");
    Stream* first = dataSystem.OpenFileStreamToRead((root + "/one.data").c_str());
    ASSERT_NE(nullptr, first);
    // The refusal is an assertion plus a null result. The name check below shows that the first
    // stream is still open and unchanged afterwards.
    EXPECT_EQ(nullptr, dataSystem.OpenFileStreamToRead((root + "/two.data").c_str()));
    EXPECT_FALSE(capture.Asserts().empty());
    char name[kStreamNameCapacity];
    EXPECT_EQ(root + "/one.data", first->GetName(name));
    dataSystem.CloseStream(first);
}

// The order of the list decides, not the order in which files were made: with only item.b present
// .a is passed over, and once item.a exists the same list yields item.a.
TEST_F(DataSystemTest, AddressTakesTheFirstExtensionThatExists)
{
    const char* const extensions[] = {".a", ".b"};
    WriteBytesTo(root + "/Kind/item.b", "");
    DataAddress address = dataSystem.GetAddress("Kind", extensions, 2, "item", "test", true);
    ASSERT_TRUE(address.IsValid());
    EXPECT_EQ(root + "/Kind/item.b", address.GetPath());
    EXPECT_EQ(-1, address.packageIndex);

    WriteBytesTo(root + "/Kind/item.a", "");
    // The folder part and the old extension are both removed from the name before an extension is
    // added, so "Sub/item.old" becomes "item" and finds Kind/item.a.
    address = dataSystem.GetAddress("Kind", extensions, 2, "Sub/item.old", "test", true);
    EXPECT_EQ(root + "/Kind/item.a", address.GetPath());

    // An empty extension takes the name as it is.
    const char* const none[] = {""};
    address = dataSystem.GetAddress("Kind", none, 1, "item.b", "test", true);
    EXPECT_EQ(root + "/Kind/item.b", address.GetPath());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataSystemTest, MissingFileIsReportedOrLogged)
{
    const char* const extensions[] = {".a", ".b"};
    DataAddress address = dataSystem.GetAddress("Kind", extensions, 2, "x", nullptr, true);
    EXPECT_FALSE(address.IsValid());
    EXPECT_STREQ("???", address.GetPath());
    const std::string message = "File not found: " + root + "/Kind/x.a|.b\nReferenced from: ???\n";
    EXPECT_EQ((Strings{message}), capture.Errors());

    capture.Clear();
    // With this setting the same text is printed, with one more line feed, instead of being raised
    // as an error.
    dataSystem.SetLogMissingFiles(true);
    dataSystem.GetAddress("Kind", extensions, 2, "x", nullptr, true);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ((Strings{message + "\n"}), capture.Prints());

    capture.Clear();
    // The last argument decides whether a missing file is mentioned; with false even the log stays
    // empty.
    dataSystem.GetAddress("Kind", extensions, 2, "x", nullptr, false);
    EXPECT_TRUE(capture.Prints().empty());
}

// The file is stored as Entity/Units/Archer.entity on a file system that may distinguish case.
// Separators and letter case are matched for the folders as well as for the name, and the
// resulting address must really open.
TEST_F(DataSystemTest, NamesAuthoredWithBackslashesAndOtherCaseAreFound)
{
    WriteBytesTo(root + "/Entity/Units/Archer.entity", "");
    DataAddress address = dataSystem.GetAddress("entity\\units", ".entity", "ARCHER", "test", true);
    ASSERT_TRUE(address.IsValid());
    EXPECT_TRUE(capture.IsClean());
    Stream* stream = dataSystem.OpenStreamToReadInternal(address);
    ASSERT_NE(nullptr, stream);
    dataSystem.CloseStream(stream);
}

TEST_F(DataSystemTest, NamesCannotReachOutsideTheDataFolder)
{
    // Both files exist, so a refusal cannot be mistaken for a missing file: the first could be
    // reached by climbing out of the root, the second could match a wildcard.
    WriteBytesTo(folder / "secret.entity", "");
    WriteBytesTo(root + "/Kind/a.entity", "");
    // These strings own the characters that the cases point to through c_str(), so they have to
    // outlive the table.
    const std::string absoluteFolder = folder / "";
    const std::string absoluteFile = folder / "secret.entity";
    struct Case
    {
        const char* directory;
        const char* extension;
        const char* baseName;
    };
    // Base names that climb out are paired with an empty extension, because only then is the name
    // used with its path. Both kinds of separator, absolute paths, a drive letter and wildcards
    // are refused.
    const Case cases[] = {
        {"..", ".entity", "secret"},
        {"Kind/../..", ".entity", "secret"},
        {"Kind\\..\\..", ".entity", "secret"},
        {"Kind", "", "../../secret.entity"},
        {"Kind", "", "..\\..\\secret.entity"},
        {absoluteFolder.c_str(), ".entity", "secret"},
        {"Kind", "", absoluteFile.c_str()},
        {"C:\\Kind", ".entity", "a"},
        {"Kind", ".entity", "*"},
        {"Kind", ".entity", "?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.directory << " " << c.baseName);
        capture.Clear();
        const DataAddress address = dataSystem.GetAddress(c.directory, c.extension, c.baseName, "peer", true);
        EXPECT_FALSE(address.IsValid());
        ASSERT_EQ(1u, capture.Errors().size());
        EXPECT_EQ(0u, capture.Errors()[0].find("Data name leaves the data folder: "));
    }
    // The base name loses its path when an extension is given, so such a name stays inside.
    capture.Clear();
    // "Other\\a.old" and "..\\..\\a" are both reduced to "a" and so find Kind/a.entity.
    EXPECT_TRUE(dataSystem.GetAddress("Kind", ".entity", "Other\\a.old", "peer", true).IsValid());
    EXPECT_TRUE(dataSystem.GetAddress("Kind", ".entity", "..\\..\\a", "peer", true).IsValid());
    EXPECT_TRUE(capture.IsClean());
}

// Printing stops after nine reports, but counting and listing do not: the tenth file is missing
// from the log and present in the list.
TEST_F(DataSystemTest, CorruptFilesAreListedForTheNextStart)
{
    for (int i = 1; i <= 10; ++i)
        dataSystem.ReportCorruptDataFile("bad data", ("file" + std::to_string(i)).c_str());
    EXPECT_EQ(10, dataSystem.GetCorruptFileCount());
    ASSERT_EQ(27u, capture.Prints().size()); // three lines for each of the first nine
    // Three lines per report put the ninth at indexes 24 to 26, since 8 * 3 = 24.
    EXPECT_EQ("*** CORRUPT DATA FILE DETECTED ***\n", capture.Prints()[24]);
    EXPECT_EQ("PATH: file9\n", capture.Prints()[25]);
    EXPECT_EQ("ERROR: bad data\n", capture.Prints()[26]);
    const std::string listPath = folder.DataHome() + "/Varnholt Games/Kestu/Diagnostics/corrupt_data_files.txt";
    std::string expected;
    for (int i = 1; i <= 10; ++i)
        expected += "file" + std::to_string(i) + "\n";
    EXPECT_EQ(expected, ReadBytesOf(listPath));

    capture.Clear();
    EXPECT_TRUE(dataSystem.ReportFoundCorruptDataFiles());
    // One heading and ten names make 11 lines, so file10 is at index 10. The list is deleted once
    // reported, which is why the second call finds nothing.
    ASSERT_EQ(11u, capture.Prints().size());
    EXPECT_EQ("*** FOUND CORRUPT DATA FILES : " + listPath + "\n", capture.Prints()[0]);
    EXPECT_EQ("file10\n", capture.Prints()[10]);
    EXPECT_FALSE(fs::exists(listPath));
    EXPECT_FALSE(dataSystem.ReportFoundCorruptDataFiles());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataSystemTest, CorruptFileWithoutAUserFolderIsOnlyReported)
{
    // A tool or a fuzzing run has no user folder: the list must not land in the working folder.
    const fs::path strayList = fs::current_path() / "corrupt_data_files.txt";
    // A list left in the working folder would make the later check meaningless. This assertion
    // comes before the global is changed, so returning early leaves g_userFilePathInfo as it was.
    ASSERT_FALSE(fs::exists(strayList));
    UserFilePathInfo* const userFolder = g_userFilePathInfo;
    g_userFilePathInfo = nullptr;
    dataSystem.ReportCorruptDataFile("bad data", "../../outside.entity");
    EXPECT_FALSE(dataSystem.ReportFoundCorruptDataFiles());
    // Restored before the remaining checks, because the global is shared with other tests in the
    // process.
    g_userFilePathInfo = userFolder;
    EXPECT_FALSE(fs::exists(strayList));
    EXPECT_EQ(1, dataSystem.GetCorruptFileCount());
    EXPECT_EQ("PATH: ../../outside.entity\n", capture.Prints()[1]);
    EXPECT_EQ(std::vector<std::string>{}, capture.Asserts());
    std::error_code error;
    // Removes the list if one was written after all, so that a failure does not also break the
    // next run. The error_code form does not throw when there is no file.
    fs::remove(strayList, error);
}

// The old content stays readable until CloseArchive, so an interrupted save does not leave a
// half-written file under the real name.
TEST_F(DataSystemTest, SavedFileIsWrittenWhole)
{
    const std::string path = folder / "game.save";
    WriteBytesTo(path, "previous save");
    Archive* archive =
        dataSystem.OpenArchiveToWrite(dataSystem.OpenFileStreamToWrite(path.c_str()), ArchiveFormat::Text, true, 1);
    ASSERT_NE(nullptr, archive);
    // With floatBits set, the text form stores the bit pattern as an integer: 0.1f is 0x3DCCCCCD,
    // or 1036831949. Reading it back gives exactly the same float.
    archive->WriteFloat("time", 0.1f);
    EXPECT_EQ("previous save", ReadBytesOf(path));
    dataSystem.CloseArchive(archive);
    EXPECT_EQ("\xEF\xBB\xBFTXT\r\nversionNumber 1\r\ntime 1036831949\r\n", ReadBytesOf(path));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(DataSystemTest, PackageProviderStartsWithTheRunningVersionsDataAndReportsWhatNoneHolds)
{
    // The fixture has already set up the plain folder provider, which has to be taken down before
    // packages are set up. Clearing the capture then leaves only the messages of SetupPackages.
    dataSystem.TeardownProvider();
    capture.Clear();
    ExeVersion version;
    version.majorVersion = 1;
    version.minorVersion = 2;
    version.releaseVersion = 3;
    version.buildVersion = 4;
    dataSystem.SetupPackages(version);
    EXPECT_EQ(DataProvider::Packages, dataSystem.GetActiveProvider());
    ASSERT_LE(2u, capture.Prints().size());
    // Only the start and the version part are compared, as the root between them depends on where
    // the program runs.
    EXPECT_EQ(0u, capture.Prints()[0].find("Enumerating version paths. Root='"));
    EXPECT_NE(std::string::npos, capture.Prints()[0].find("' Version=1.2.3.4"));
    // The running version's own data comes first: the data root of the folder the program runs in.
    EXPECT_EQ(0u, capture.Prints()[1].find("Version path: "));
    EXPECT_TRUE(capture.IsClean());

    capture.Clear();
    const DataAddress address = dataSystem.GetAddress("Brush", ".brushManifest", "_NoSuchManifest", "setup", true);
    EXPECT_FALSE(address.IsValid());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].find("File not found: "));
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("_NoSuchManifest.brushManifest\nReferenced from: setup\n"));
    dataSystem.TeardownProvider();
}

// Only a path component that is exactly ".." is refused; dots within a name, as in "a..b", or a
// leading "./" are fine. An empty name is accepted while null is not. No fixture is needed,
// because the check looks at the name alone.
TEST(DataSystemNameTest, NamesInsideTheFolder)
{
    EXPECT_TRUE(IsDataNameInsideFolder(""));
    EXPECT_TRUE(IsDataNameInsideFolder("Entity\\Units"));
    EXPECT_TRUE(IsDataNameInsideFolder("a..b/c."));
    EXPECT_TRUE(IsDataNameInsideFolder("./x"));
    EXPECT_FALSE(IsDataNameInsideFolder(nullptr));
    EXPECT_FALSE(IsDataNameInsideFolder(".."));
    EXPECT_FALSE(IsDataNameInsideFolder("a/../b"));
    EXPECT_FALSE(IsDataNameInsideFolder("a\\.."));
    EXPECT_FALSE(IsDataNameInsideFolder("/etc"));
    EXPECT_FALSE(IsDataNameInsideFolder("\\\\server\\share"));
    EXPECT_FALSE(IsDataNameInsideFolder("D:x"));
    EXPECT_FALSE(IsDataNameInsideFolder("a*"));
}

// The limit is inclusive: 6 * 1024 * 1024 = 6291456 bytes fit the shared buffer without a message,
// and one byte more leads to a separate buffer of 6291457 bytes. That is logged but is not an
// error. Each stream is closed at once so that the next can open.
TEST_F(DataSystemTest, SharedBufferHoldsSixMegabytes)
{
    const std::string exact = root + "/exact.data";
    const std::string larger = root + "/larger.data";
    WriteBytesTo(exact, std::string(DataSystem::kStreamBufferSize, ' '));
    WriteBytesTo(larger, std::string(DataSystem::kStreamBufferSize + 1, ' '));
    dataSystem.CloseStream(dataSystem.OpenFileStreamToRead(exact.c_str()));
    EXPECT_TRUE(capture.Prints().empty());
    dataSystem.CloseStream(dataSystem.OpenFileStreamToRead(larger.c_str()));
    EXPECT_EQ((Strings{"Shared StreamBuffer not large enough for '" + larger +
                       "'. Allocating custom buffer of 6291457 bytes.\n"}),
              capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}
