#include "Fuzz/FuzzLibZip.h"

#include "Core/File/File.h"
#include "Core/File/FileStream.h"
#include "CorePlatform/Zip/LibZip.h"
#include "CorePlatform/Zip/LibZipFileStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Support/ScopedTempFolder.h"

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace
{
// Enough entries to reach every kind a small archive can hold; a directory that names more is cut.
constexpr zip_int64_t kMaxEntryCount = 256;

// The library's own reading of the entry an entry name finds, for comparison: what it holds,
// and whether the library reads it whole and intact. The content grows with the bytes that
// arrive, never with the size the directory claims.
struct LibraryEntry
{
    bool isFound = false;
    bool isIntact = false;
    uint64_t claimedSize = 0;
    std::string content;
};

LibraryEntry ReadWithLibrary(zip_t* archive, const char* name)
{
    LibraryEntry entry;
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0)
        return entry;
    entry.isFound = true;
    entry.claimedSize = stat.size;
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        return entry;
    char block[4096];
    bool isReadable = true;
    while (isReadable && entry.content.size() <= FileStream::kMaxReadFileSize)
    {
        const zip_int64_t got = zip_fread(file, block, sizeof(block));
        if (got < 0)
            isReadable = false;
        else if (got == 0)
            break;
        else
            entry.content.append(block, static_cast<size_t>(got));
    }
    zip_fclose(file);
    entry.isIntact = isReadable && entry.content.size() == stat.size;
    return entry;
}

// Relative, no drive, no part that climbs out of the folder, with either slash.
bool IsSafeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    for (;;)
    {
        const size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// Reads the stream through Peek and Read in chunks of the listed sizes; false when the stream
// broke a promise of its interface.
bool ReadInChunks(LibZipFileStream& stream, const std::string& expected, const uint8_t chunkSizes[4])
{
    const uint32_t size = stream.GetReadBufferSize();
    if (!FUZZ_CHECK(size == expected.size()) ||
        !FUZZ_CHECK(std::memcmp(stream.GetReadBuffer(), expected.data(), size) == 0))
        return false;
    std::vector<char> chunk(256);
    uint32_t position = 0;
    for (int32_t i = 0; position < size; ++i)
    {
        const uint32_t count = chunkSizes[i % 4];
        const uint32_t remaining = size - position;
        if (!FUZZ_CHECK(stream.GetReadPosition() == position) || !FUZZ_CHECK(stream.GetReadRemaining() == remaining))
            return false;
        // A peek past the end copies nothing; one inside copies without moving.
        const bool peeked = stream.Peek(chunk.data(), count);
        if (!FUZZ_CHECK(peeked == (count <= remaining)) ||
            (peeked && !FUZZ_CHECK(std::memcmp(chunk.data(), expected.data() + position, count) == 0)) ||
            !FUZZ_CHECK(stream.GetReadPosition() == position))
            return false;
        const bool read = stream.Read(chunk.data(), count);
        const uint32_t copied = count < remaining ? count : remaining;
        if (!FUZZ_CHECK(read == (count <= remaining)) ||
            !FUZZ_CHECK(std::memcmp(chunk.data(), expected.data() + position, copied) == 0))
            return false;
        position += copied;
    }
    return FUZZ_CHECK(stream.GetReadRemaining() == size - stream.GetReadPosition());
}

// The entries written through write streams into a new archive read back as they were.
void CheckRewrite(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    LibZip* writer = LibZip::Create(path.c_str(), FileAccess::Write);
    if (!FUZZ_CHECK(writer != nullptr))
        return;
    for (const auto& [name, content] : entries)
    {
        LibZipFileStream* stream = writer->OpenStream(name.c_str());
        if (!FUZZ_CHECK(stream != nullptr))
            continue;
        // In two pieces, so that the buffer grows between writes.
        const uint32_t half = static_cast<uint32_t>(content.size() / 2);
        stream->Write(content.data(), half);
        stream->Write(content.data() + half, static_cast<uint32_t>(content.size()) - half);
        FUZZ_CHECK(stream->GetWrittenSize() == content.size());
        writer->CloseStream(stream);
    }
    LibZip::Destroy(writer);

    LibZip* reader = LibZip::Create(path.c_str(), FileAccess::Read);
    if (!FUZZ_CHECK(reader != nullptr))
        return;
    for (const auto& [name, content] : entries)
    {
        LibZipFileStream* stream = reader->OpenStream(name.c_str());
        if (!FUZZ_CHECK(stream != nullptr))
            continue;
        FUZZ_CHECK(stream->GetReadBufferSize() == content.size() &&
                   std::memcmp(stream->GetReadBuffer(), content.data(), content.size()) == 0);
        reader->CloseStream(stream);
    }
    LibZip::Destroy(reader);
}
}

void FuzzLibZip(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    // Chunk sizes from 0 to 63 bytes, repeating; the second and fourth are never 0.
    const uint8_t chunkSizes[4] = {static_cast<uint8_t>(options & 63), static_cast<uint8_t>(1 + (options >> 6)),
                                   static_cast<uint8_t>((options * 7) & 63), 17};
    size_t archiveSize = 0;
    const uint8_t* archiveBytes = input.TakeBytes(input.Remaining(), archiveSize);

    // One folder for every input of the process; the files are rewritten each time.
    static const ScopedTempFolder folder;
    const std::string path = folder / "input.zip";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archiveBytes), static_cast<std::streamsize>(archiveSize));
        if (!FUZZ_CHECK(out.good()))
            return;
    }

    int error = 0;
    zip_t* library = zip_open(path.c_str(), ZIP_RDONLY, &error);
    LibZip* zip = LibZip::Create(path.c_str(), FileAccess::Read);
    // The archive opens exactly when the library itself can open it.
    FUZZ_CHECK((zip != nullptr) == (library != nullptr));
    std::vector<std::pair<std::string, std::string>> readable;
    if (zip != nullptr && library != nullptr)
    {
        const zip_int64_t count = zip_get_num_entries(library, 0);
        for (zip_int64_t i = 0; i < count && i < kMaxEntryCount; ++i)
        {
            const char* libraryName = zip_get_name(library, static_cast<zip_uint64_t>(i), 0);
            if (libraryName == nullptr)
                continue;
            const std::string name(libraryName);
            const bool isSafe = IsSafeName(name);
            FUZZ_CHECK(LibZip::IsSafeEntryName(name.c_str()) == isSafe);
            LibZipFileStream* stream = zip->OpenStream(name.c_str());
            // A name the stream could not hold whole is refused like an unsafe one.
            if (!isSafe || name.size() >= static_cast<size_t>(LibZipFileStream::kEntryNameCapacity))
            {
                FUZZ_CHECK(stream == nullptr);
                continue;
            }
            const LibraryEntry entry = ReadWithLibrary(library, name.c_str());
            // An entry reads when the library reads it intact and it is within the size any whole-file
            // read is held to.
            const bool isExpected =
                entry.isFound && entry.isIntact && entry.claimedSize <= FileStream::kMaxReadFileSize;
            if (!FUZZ_CHECK((stream != nullptr) == isExpected))
            {
                if (stream != nullptr)
                    zip->CloseStream(stream);
                continue;
            }
            if (stream == nullptr)
                continue;
            if (ReadInChunks(*stream, entry.content, chunkSizes))
                readable.emplace_back(name, entry.content);
            zip->CloseStream(stream);
        }
    }
    if (library != nullptr)
        zip_discard(library);
    LibZip::Destroy(zip);
    if (!readable.empty())
        CheckRewrite(folder / "rewritten.zip", readable);
}
