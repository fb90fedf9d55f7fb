/*
 * Reads, writes and digests the bytes of an already open stdio stream, all calls sharing that
 * stream's one position. Assertions check the access and translation given at construction: block,
 * size and digest calls expect a binary file, line and formatted calls a text file. Success is
 * reported only for complete transfers, so a short read or write comes back as false.
 */
#include "CorePlatform/Posix/PosixFile.h"

#include "Core/Utility/Output.h"

#include <cstdarg>
#include <cstring>
#include <openssl/evp.h>
#include <unistd.h>

namespace
{
constexpr uint8_t kUtf8Bom[File::kUtf8BomSize] = {0xEF, 0xBB, 0xBF};
constexpr int32_t kMd5BlockSize = 256;
}

PosixFile::PosixFile(const char* filePath, FileAccess fileAccess, FileTranslation fileTranslation, FILE* fileHandle)
    : path(filePath)
    , access(fileAccess)
    , translation(fileTranslation)
    , handle(fileHandle)
{
}

bool PosixFile::AssertBinary() const
{
    return ASSERT(Translation() == FileTranslation::Binary);
}

bool PosixFile::AssertText() const
{
    return ASSERT(Translation() == FileTranslation::Text);
}

void PosixFile::Rewind()
{
    AssertBinary();
    const int result = std::fseek(handle, 0, SEEK_SET);
    ASSERT(result == 0);
}

int32_t PosixFile::ReadUtf8Bom()
{
    ASSERT(Access() == FileAccess::Read);
    uint8_t bytes[kUtf8BomSize] = {};
    const size_t readBytes = std::fread(bytes, 1, kUtf8BomSize, handle);
    if (readBytes == kUtf8BomSize && std::memcmp(bytes, kUtf8Bom, kUtf8BomSize) == 0)
        return kUtf8BomSize;
    // A file shorter than three bytes has set the end-of-file flag by now. Clearing it and going
    // back to the start lets the next read see every byte, as in a two-byte file "ab".
    std::clearerr(handle);
    std::fseek(handle, 0, SEEK_SET);
    return 0;
}

void PosixFile::WriteUtf8Bom()
{
    ASSERT(Access() == FileAccess::Write);
    const size_t writeBytes = std::fwrite(kUtf8Bom, 1, kUtf8BomSize, handle);
    ASSERT(writeBytes == 3);
}

int32_t PosixFile::GetSize()
{
    AssertBinary();
    ASSERT(::ftell(handle) == 0);
    ASSERT(::fseek(handle, 0, 2) == 0);
    const long size = std::ftell(handle);
    ASSERT(::fseek(handle, 0, 0) == 0);
    return static_cast<int32_t>(size);
}

bool PosixFile::Read(void* buffer, int32_t elementSize, int32_t count)
{
    AssertBinary();
    // Nothing asked is nothing missing.
    if (elementSize <= 0 || count <= 0)
        return elementSize >= 0 && count >= 0;
    // Counts whole elements: with 10 bytes left, asking for 3 elements of 4 bytes gives 2 and
    // returns false, though the position has moved on.
    return std::fread(buffer, static_cast<size_t>(elementSize), static_cast<size_t>(count), handle) ==
           static_cast<size_t>(count);
}

bool PosixFile::ReadBytes(void* buffer, int32_t size)
{
    // One element of the full size makes the read all or nothing; size 0 succeeds without touching
    // the stream.
    return Read(buffer, size, 1);
}

bool PosixFile::Write(const void* data, int32_t elementSize, int32_t count)
{
    ASSERT((Access() == FileAccess::Write) || (Access() == FileAccess::Append));
    AssertBinary();
    if (elementSize <= 0 || count <= 0)
        return elementSize >= 0 && count >= 0;
    return std::fwrite(data, static_cast<size_t>(elementSize), static_cast<size_t>(count), handle) ==
           static_cast<size_t>(count);
}

bool PosixFile::WriteBytes(const void* data, int32_t size)
{
    return Write(data, size, 1);
}

bool PosixFile::ReadLine(char* buffer, int32_t bufferSize)
{
    AssertText();
    if (bufferSize <= 0)
        return false;
    buffer[0] = '\0';
    // At most bufferSize - 1 characters are stored, so a longer line arrives in pieces over
    // several calls.
    if (std::fgets(buffer, bufferSize, handle) == nullptr)
        return false;
    size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\n')
    {
        buffer[--length] = '\0';
        if (length > 0 && buffer[length - 1] == '\r')
            buffer[--length] = '\0';
    }
    else if (length > 0 && buffer[length - 1] == '\r')
    {
        // The piece ends between CR and LF: the pair still ends the line.
        const int next = std::fgetc(handle);
        // With a buffer of 5, "abc\r\n" arrives as "abc\r" and its LF is still in the stream.
        // Consuming it here spares the caller an extra empty line; any other character is pushed
        // back and the lone CR stays in the text.
        if (next == '\n')
            buffer[--length] = '\0';
        else if (next != EOF)
            std::ungetc(next, handle);
    }
    return true;
}

bool PosixFile::WriteText(const char* text)
{
    AssertText();
    return std::fputs(text, handle) >= 0;
}

bool PosixFile::Print(const char* format, ...)
{
    AssertText();
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(handle, format, args);
    va_end(args);
    return written >= 0;
}

void PosixFile::Flush()
{
    // Once flushed the bytes are the system's: a crash of the program right after a report
    // still leaves them in the file. Committing them to the disk waits for the close (the file
    // system's CloseFile): a disk sync at every report cost the main thread milliseconds each.
    std::fflush(handle);
}

void PosixFile::Commit()
{
    // The stdio buffer has to reach the kernel first, as fdatasync commits only what the kernel
    // already holds.
    std::fflush(handle);
    fdatasync(fileno(handle));
}

FixedString<33> PosixFile::ComputeMd5()
{
    AssertBinary();
    FixedString<33> text;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!ASSERT(context != nullptr))
        return text;
    int md5Result = EVP_DigestInit_ex(context, EVP_md5(), nullptr);
    ASSERT(md5Result == 1);
    uint8_t block[kMd5BlockSize];
    size_t readBytes = 0;
    // Digests from the current position to the end and leaves the stream there, so a caller
    // wanting the whole file starts at the beginning and rewinds before reading again.
    while ((readBytes = std::fread(block, 1, sizeof(block), handle)) > 0)
    {
        md5Result = EVP_DigestUpdate(context, block, readBytes);
        ASSERT(md5Result == 1);
    }
    uint8_t digest[EVP_MAX_MD_SIZE] = {};
    unsigned int digestSize = 0;
    md5Result = EVP_DigestFinal_ex(context, digest, &digestSize);
    ASSERT(md5Result == 1);
    EVP_MD_CTX_free(context);
    for (unsigned int i = 0; i < digestSize; ++i)
    {
        char byteText[3];
        std::snprintf(byteText, sizeof(byteText), "%x", digest[i]);
        StringAppend(text.GetBuffer(), 33, byteText);
    }
    return text;
}
