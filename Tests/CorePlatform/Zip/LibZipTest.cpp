/*
 * Checks that archives are written and read correctly through LibZip and its entry streams, with
 * the libzip library as the independent judge. What LibZip writes is read back by ReadWithLibrary;
 * what it is to read is often made by MakeArchive, which also accepts entry names that LibZip
 * itself refuses. An archive goes through Create, then OpenStream with CloseStream or AddFile, and
 * finally Destroy, which completes a written file, so the tests look at it only afterwards.
 * Failures show as null or false together with an error text in the capture.
 */
#include "CorePlatform/Zip/LibZip.h"

#include "CorePlatform/Zip/LibZipFileStream.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <zip.h>

namespace
{
// 7 * 256 is a multiple of 256, so the first term alone would repeat every 256 bytes. The second
// term shifts the sequence every 300 bytes, which makes lost or swapped blocks visible. Byte 300,
// for example, is (2100 + 1) & 0xFF = 53.
std::string Pattern(size_t size)
{
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 7 + i / 300) & 0xFF);
    return content;
}

// The temporary stream is closed at the end of the statement, so the file is complete on return.
// An existing file is replaced, and binary mode keeps the bytes as they are.
void LibZipWriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A file that cannot be opened gives an empty string, not an error.
std::string LibZipReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every entry of the archive at path as libzip itself reads it, name to content.
std::map<std::string, std::string> ReadWithLibrary(const std::string& path)
{
    std::map<std::string, std::string> entries;
    int error = 0;
    // ZIP_CHECKCONS makes libzip apply stricter consistency checks on opening. An archive that
    // fails them gives an empty map, which then differs from the entries a test expects.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        // Keyed by name, so two entries of the same name would leave only the later one.
        entries[stat.name] = content;
    }
    zip_discard(archive);
    return entries;
}

// An archive made directly with the library, with whatever entry names it is given.
void MakeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries)
    {
        // The last argument of zip_source_buffer hands the buffer to libzip, which releases it
        // with free, so it must come from malloc. The extra byte avoids a request for 0 bytes when
        // the content is empty.
        void* copy = std::malloc(content.size() + 1);
        std::memcpy(copy, content.data(), content.size());
        zip_source_t* source = zip_source_buffer(archive, copy, content.size(), 1);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // libzip reads the sources and writes the file only here, so the buffers have to live until
    // this call.
    ASSERT_EQ(zip_close(archive), 0);
}

std::string ReadEntry(LibZip& zip, const char* name)
{
    LibZipFileStream* stream = zip.OpenStream(name);
    if (stream == nullptr)
        return "<none>";
    std::string content(stream->GetReadBufferSize(), '\0');
    stream->Read(content.data(), stream->GetReadBufferSize());
    zip.CloseStream(stream);
    return content;
}
} // namespace

TEST(LibZipTest, StreamWrittenEntryHoldsExactlyItsBytes)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "MiniDump-June 3.zip";
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(zip, nullptr);
    LibZipFileStream* stream = zip->OpenStream("info.txt");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->CanWrite());
    EXPECT_FALSE(stream->CanRead());
    stream->Write("hello", 5);
    char name[LibZipFileStream::kNameCapacity];
    // The stream's name joins the archive's path and the entry's name with " : ".
    EXPECT_EQ(std::string(stream->GetName(name)), path + " : info.txt");
    zip->CloseStream(stream);
    // The archive has to be finished before it can be read back below.
    LibZip::Destroy(zip);

    EXPECT_EQ(ReadWithLibrary(path), (std::map<std::string, std::string>{{"info.txt", "hello"}}));
    // The 5 bytes written round to 0.00 in the message's megabytes.
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{"Opening Zip (Write) : " + path + "\n",
                                                          "Finalize writing to zip file stream { ArchivePath:" + path +
                                                              " , FileName:info.txt , SizeInMb:0.00 }\n"}));
    EXPECT_TRUE(capture.IsClean());
}

// The crash-report bundle writes its generated texts through the stream interface.
// The crash-report bundle is an archive even when nothing reached it.
TEST(LibZipTest, ArchiveWithoutEntriesIsWrittenEmpty)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "bundle.zip";
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(zip, nullptr);
    // A stream never closed adds nothing.
    LibZipFileStream* unfinished = zip->OpenStream("info.txt");
    ASSERT_NE(unfinished, nullptr);
    unfinished->Write("hello", 5);
    // The archive goes first, while the stream is still open. The stream never went through
    // CloseStream, so the test deletes it itself.
    LibZip::Destroy(zip);
    delete unfinished;

    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(archive, nullptr) << error;
    // Opening with the consistency check and finding 0 entries tells a valid empty archive from a
    // missing or damaged file.
    EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
    zip_discard(archive);
    LibZip* reader = LibZip::Create(path.c_str(), FileAccess::Read);
    EXPECT_NE(reader, nullptr);
    LibZip::Destroy(reader);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST(LibZipTest, EntriesAreStreamsForTextWritersAndReaders)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "texts.zip";
    LibZip* writer = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(writer, nullptr);
    Stream* written = writer->OpenStream("notes.txt");
    ASSERT_NE(written, nullptr);
    // Print ends each text with a carriage return and a line feed, as the bytes read back below
    // show; the texts themselves contain neither.
    Stream::Print(*written, "Build %d", 42);
    Stream::Print(*written, "%s", "second line");
    writer->CloseStream(static_cast<LibZipFileStream*>(written));
    LibZip::Destroy(writer);
    EXPECT_EQ(ReadWithLibrary(path),
              (std::map<std::string, std::string>{{"notes.txt", "Build 42\r\nsecond line\r\n"}}));

    LibZip* reader = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(reader, nullptr);
    LibZipFileStream* entry = reader->OpenStream("notes.txt");
    ASSERT_NE(entry, nullptr);
    // Reading goes through the base class, as it would in a text reader that knows nothing about
    // zip archives.
    Stream& stream = *entry;
    char line[64];
    EXPECT_TRUE(Stream::ReadLine(stream, line, sizeof(line)));
    EXPECT_STREQ(line, "Build 42");
    EXPECT_TRUE(Stream::ReadLine(stream, line, sizeof(line)));
    EXPECT_STREQ(line, "second line");
    // ReadLine leaves the line ending out of the buffer but does consume it, so nothing remains
    // after the second line.
    EXPECT_EQ(stream.GetReadRemaining(), 0u);
    stream.FinishRead();
    reader->CloseStream(entry);
    LibZip::Destroy(reader);
    EXPECT_TRUE(capture.IsClean());
}

TEST(LibZipTest, FilesAndStreamsRoundTrip)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string dump = Pattern(300000);
    const std::string log = "line one\r\nline two\r\n";
    LibZipWriteFile(folder / "crash.dmp", dump);
    LibZipWriteFile(folder / "log.txt", log);
    const std::string path = folder / "bundle.zip";

    LibZip* writer = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(writer, nullptr);
    EXPECT_TRUE(writer->AddFile("crash.dmp", (folder / "crash.dmp").c_str()));
    EXPECT_TRUE(writer->AddFile("log.txt", (folder / "log.txt").c_str()));
    // The file is read when it is added: later changes do not reach the archive.
    LibZipWriteFile(folder / "log.txt", "changed");
    // An entry name may contain a folder; the slash is stored as part of the name.
    LibZipFileStream* settings = writer->OpenStream("Diagnostics/settings.txt");
    ASSERT_NE(settings, nullptr);
    const std::string big = Pattern(5000);
    // Splits 5000 bytes into seven writes of 700 and a last one of 100, which checks that
    // consecutive writes are joined. The minimum keeps the last write inside the string.
    for (size_t at = 0; at < big.size(); at += 700)
        settings->Write(big.data() + at, static_cast<uint32_t>(std::min<size_t>(700, big.size() - at)));
    writer->CloseStream(settings);
    LibZipFileStream* empty = writer->OpenStream("empty.txt");
    // Closing a stream without a write still adds an entry, an empty one; only a stream that is
    // never closed adds nothing.
    writer->CloseStream(empty);
    LibZip::Destroy(writer);

    const std::map<std::string, std::string> expected = {
        {"crash.dmp", dump}, {"log.txt", log}, {"Diagnostics/settings.txt", big}, {"empty.txt", ""}};
    EXPECT_EQ(ReadWithLibrary(path), expected);

    LibZip* reader = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(std::string(reader->GetName()), path);
    // The comparison is wrapped in EXPECT_TRUE so that a mismatch prints the name and not 300000
    // bytes of content.
    for (const auto& [name, content] : expected)
        EXPECT_TRUE(ReadEntry(*reader, name.c_str()) == content) << name;

    LibZipFileStream* stream = reader->OpenStream("log.txt");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->CanRead());
    EXPECT_FALSE(stream->CanWrite());
    char part[5] = {};
    // Peek copies the bytes without moving on: the position is still 0, and the Read that follows
    // starts at the same place.
    EXPECT_TRUE(stream->Peek(part, 4));
    EXPECT_EQ(std::string(part), "line");
    EXPECT_EQ(stream->GetReadPosition(), 0u);
    EXPECT_TRUE(stream->Read(part, 4));
    // The log is 20 bytes long, so 16 remain after the first 4.
    EXPECT_EQ(stream->GetReadRemaining(), static_cast<uint32_t>(log.size() - 4));
    char rest[64] = {};
    EXPECT_FALSE(stream->Peek(rest, 64));
    // Asking for more than is left returns false but still delivers the 16 remaining bytes and
    // uses them up. The buffer was zeroed, so the string ends right behind them.
    EXPECT_FALSE(stream->Read(rest, 64));
    EXPECT_EQ(std::string(rest), log.substr(4));
    EXPECT_EQ(stream->GetReadRemaining(), 0u);
    reader->CloseStream(stream);
    LibZip::Destroy(reader);
    EXPECT_TRUE(capture.IsClean());
}

TEST(LibZipTest, MissingArchiveOrEntryIsReported)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string missing = folder / "missing.zip";
    EXPECT_EQ(LibZip::Create(missing.c_str(), FileAccess::Read), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    // Only the beginning is compared, since the text after "error: " comes from below LibZip and
    // may vary.
    EXPECT_EQ(capture.Errors()[0].rfind("mz_zip_reader_init_file failed\n\nfile: " + missing + "\nerror: ", 0), 0u);

    const std::string path = folder / "bundle.zip";
    MakeArchive(path, {{"info.txt", "x"}});
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    // A missing entry is reported, but the archive itself stays open and is still destroyed in the
    // normal way.
    EXPECT_EQ(zip->OpenStream("dxdiag.txt"), nullptr);
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_EQ(capture.Errors()[1].rfind("mz_zip_locate_file failed\nzip: " + path + "\nfile: dxdiag.txt\nerror: ", 0),
              0u);
    LibZip::Destroy(zip);
}

TEST(LibZipTest, UnwritableArchiveAndMissingSourceAreReported)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string unwritable = folder / "no-such-folder/bundle.zip";
    EXPECT_EQ(LibZip::Create(unwritable.c_str(), FileAccess::Write), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].rfind("mz_zip_writer_init_file failed\n\nfile: " + unwritable + "\nerror: ", 0), 0u);

    const std::string path = folder / "bundle.zip";
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(zip, nullptr);
    EXPECT_FALSE(zip->AddFile("dump.dmp", (folder / "missing.dmp").c_str()));
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_EQ(capture.Errors()[1],
              "mz_zip_writer_add_file failed\nzip: " + path + "\nfile: dump.dmp\nerror: No such file or directory");
    // The failed addition does not spoil the archive: a later one succeeds and is written. The
    // archive's own path merely serves as a file that exists, so only the entry's presence is
    // checked, not its content.
    EXPECT_TRUE(zip->AddFile("present.txt", path.c_str()));
    LibZip::Destroy(zip);
    EXPECT_EQ(ReadWithLibrary(path).count("present.txt"), 1u);
}

TEST(LibZipTest, ReadArchiveRefusesAdditionsAndOtherAccessIsRefused)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "bundle.zip";
    MakeArchive(path, {{"info.txt", "x"}});
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    // The source file exists, so the refusal is due to the access mode, as the recorded assertion
    // shows.
    EXPECT_FALSE(zip->AddFile("log.txt", path.c_str()));
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_access == FileAccess::Write"}));
    LibZip::Destroy(zip);

    // Drops the assertion recorded above so that the next check sees only those of the refused
    // access mode.
    capture.Clear();
    EXPECT_EQ(LibZip::Create(path.c_str(), FileAccess::Append), nullptr);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false", "false"}));
    // The refused Create must not have truncated or changed the existing file.
    EXPECT_EQ(ReadWithLibrary(path), (std::map<std::string, std::string>{{"info.txt", "x"}}));
}

TEST(LibZipTest, CorruptEntryIsReportedNotReturned)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "bundle.zip";
    const std::string content(20000, 'a');
    MakeArchive(path, {{"log.txt", content}});
    std::string bytes = LibZipReadFile(path);
    // The compressed data of the only entry follows its 30-byte local header and its name.
    const size_t dataAt = 30 + std::strlen("log.txt");
    // The data starts at 30 + 7 = 37, so bytes 37 to 44 are altered; this makes sure that they
    // exist.
    ASSERT_GT(bytes.size(), dataAt + 8);
    for (size_t i = dataAt; i < dataAt + 8; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    // The length is unchanged and the directory untouched, so the archive still opens and the
    // damage shows only when the entry is unpacked.
    LibZipWriteFile(path, bytes);

    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->OpenStream("log.txt"), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].rfind("mz_zip_extract_to_mem failed\nzip: " + path + "\nfile: log.txt\nerror: ", 0),
              0u);
    LibZip::Destroy(zip);
}

TEST(LibZipTest, EntryNamesThatLeaveTheFolderAreRefused)
{
    // Two dots count only as a whole path component, so "a..b/c.." passes. "a/../../evil.txt" goes
    // down one folder and up two, ending outside. Backslashes separate components as slashes do,
    // and a drive letter is refused with or without a separator behind it.
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {
        {"info.txt", true},
        {"Diagnostics/log.txt", true},
        {"a..b/c..", true},
        {"../evil.txt", false},
        {"a/../../evil.txt", false},
        {"..", false},
        {"a\\..\\..\\evil.txt", false},
        {"/etc/passwd", false},
        {"\\Windows\\evil.dll", false},
        {"C:\\evil.txt", false},
        {"C:evil.txt", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibZip::IsSafeEntryName(c.name), c.safe) << c.name;
    EXPECT_FALSE(LibZip::IsSafeEntryName(nullptr));
}

TEST(LibZipTest, HostileArchiveGivesUpOnlyItsSafeEntries)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    const std::string path = folder / "hostile.zip";
    MakeArchive(path, {{"../escaped.txt", "evil"},
                       {"/tmp/absolute.txt", "evil"},
                       {"inner/../../up.txt", "evil"},
                       {"info.txt", "fine"}});
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    // Each of these entries really exists in the archive, so a null result comes from the name
    // check and not from a failed search.
    for (const char* name : {"../escaped.txt", "/tmp/absolute.txt", "inner/../../up.txt"})
        EXPECT_EQ(zip->OpenStream(name), nullptr) << name;
    // Refusing the bad names must not stop the good entry of the same archive from being read.
    EXPECT_EQ(ReadEntry(*zip, "info.txt"), "fine");
    LibZip::Destroy(zip);

    ASSERT_EQ(capture.Errors().size(), 3u);
    EXPECT_EQ(capture.Errors()[0], "Unsafe zip entry name refused\nzip: " + path + "\nfile: ../escaped.txt");
    // Nothing was written anywhere on the way.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() / "escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/absolute.txt"));
}

TEST(LibZipTest, WrittenArchiveNeverHoldsANameThatLeavesTheFolder)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    LibZipWriteFile(folder / "log.txt", "log");
    const std::string path = folder / "bundle.zip";
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Write);
    ASSERT_NE(zip, nullptr);
    // The source file exists and is added under a plain name below, so it is the entry name that
    // is refused.
    EXPECT_FALSE(zip->AddFile("../log.txt", (folder / "log.txt").c_str()));
    EXPECT_EQ(zip->OpenStream("/abs/info.txt"), nullptr);
    EXPECT_TRUE(zip->AddFile("log.txt", (folder / "log.txt").c_str()));
    LibZip::Destroy(zip);
    EXPECT_EQ(capture.Errors().size(), 2u);
    // Exactly one entry: neither refused name left anything behind, not even under a shortened
    // form.
    EXPECT_EQ(ReadWithLibrary(path), (std::map<std::string, std::string>{{"log.txt", "log"}}));
}

TEST(LibZipTest, EntrySizeIsTheDirectorysClaimAndIsHeldToTheReadLimit)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    // Read whole across several growths of the read buffer.
    const std::string large = Pattern(3 * LibZipFileStream::kFirstReadCapacity + 17);
    const std::string path = folder / "bundle.zip";
    // One intact entry for comparison and three whose claimed sizes are falsified below. No name
    // is the beginning of another, so each claim lands on one record.
    MakeArchive(path, {{"large.bin", large}, {"dump.dmp", "hello"}, {"log.txt", "world"}, {"short.txt", "whole"}});
    std::string bytes = LibZipReadFile(path);
    // The uncompressed size of a central directory record lies 24 bytes after its signature.
    const auto claimSize = [&bytes](const std::string& name, uint32_t size) {
        // Goes from one directory record's signature to the next; adding 4 steps past the
        // signature just found, which would otherwise be found again without end.
        for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4))
        {
            // The name lies 46 bytes into a central directory record. Comparing it picks the right
            // record and also passes over signature bytes that happen to occur in the data.
            if (bytes.compare(at + 46, name.size(), name) == 0)
                std::memcpy(&bytes[at + 24], &size, sizeof(size));
        }
    };
    // 0xF0000000 is 4026531840 bytes, well above the limit of 134217728.
    claimSize("dump.dmp", 0xF0000000u);
    // 104857600 bytes, below the limit, while "world" holds only 5.
    claimSize("log.txt", 100u * 1024u * 1024u);
    // 3 bytes claimed for the 5 of "whole".
    claimSize("short.txt", 3u);
    LibZipWriteFile(path, bytes);

    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    EXPECT_TRUE(ReadEntry(*zip, "large.bin") == large);
    // Beyond the limit of any whole-file read: refused before anything is allocated for it.
    EXPECT_EQ(zip->OpenStream("dump.dmp"), nullptr);
    // Within the limit but more than the entry holds: the read stops where the data does.
    EXPECT_EQ(zip->OpenStream("log.txt"), nullptr);
    // Less than the entry holds: the rest is not silently cut off.
    EXPECT_EQ(zip->OpenStream("short.txt"), nullptr);
    LibZip::Destroy(zip);
    const std::string failed = "mz_zip_extract_to_mem failed\nzip: " + path;
    // The oversized claim has its own message, while the two wrong sizes within the limit are
    // reported as inconsistent. The intact entry adds no error.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{failed + "\nfile: dump.dmp\nerror: Entry too large (at most 134217728 bytes)",
                                        failed + "\nfile: log.txt\nerror: Zip archive inconsistent",
                                        failed + "\nfile: short.txt\nerror: Zip archive inconsistent"}));
}

TEST(LibZipTest, EntryNameLongerThanTheNameFieldIsRefusedNotCut)
{
    OutputCapture capture;
    ScopedTempFolder folder;
    // The longest name a stream holds, and one that begins with it.
    const std::string longest = "logs/" + std::string(LibZipFileStream::kEntryNameCapacity - 6, 'n');
    const std::string longer = longest + ".txt";
    const std::string path = folder / "bundle.zip";
    // Cutting the longer name to the capacity would leave exactly the longest one, so a lookup by
    // a cut name would quietly return the other entry's content. "logs/" has 5 characters and the
    // rest is capacity - 6, which leaves one place for the terminating zero.
    MakeArchive(path, {{longer, "long name"}, {longest, "the other entry"}});

    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    ASSERT_NE(zip, nullptr);
    // The refusal has to come before the search; "the other entry" here would mean that the name
    // had been cut.
    EXPECT_EQ(ReadEntry(*zip, longer.c_str()), "<none>");
    // A name that exactly fills the field is still accepted: the limit is 260 characters, and the
    // longer name has 264.
    EXPECT_EQ(ReadEntry(*zip, longest.c_str()), "the other entry");
    LibZip::Destroy(zip);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0],
              "Zip entry name too long refused (at most 260 characters)\nzip: " + path + "\nfile: " + longer);

    // A written entry is never stored under a cut name either.
    const std::string written = folder / "written.zip";
    zip = LibZip::Create(written.c_str(), FileAccess::Write);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->OpenStream(longer.c_str()), nullptr);
    LibZipFileStream* stream = zip->OpenStream(longest.c_str());
    ASSERT_NE(stream, nullptr);
    stream->Write("x", 1);
    zip->CloseStream(stream);
    LibZip::Destroy(zip);
    // The longest name is stored in full, and the refused one left no entry.
    EXPECT_EQ(ReadWithLibrary(written), (std::map<std::string, std::string>{{longest, "x"}}));
}
