/*
 * Cuts the input into options, a script of reads and a file, then has the data system open that
 * file as an archive. The kind of archive returned, and a binary file's version, are compared with
 * a separate reading of the header by FormOf. The script then reads from the archive before it is
 * closed, and a second opening of the same path shows that the stream was released.
 */
#include "Fuzz/FuzzDataFileHeader.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Data/DataSystem.h"
#include "Fuzz/ArchiveReadScript.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"

#include <cstring>
#include <string>

namespace
{
// Indexed by a two-bit value, so it needs all four entries. Options of 4 give index 2, which is
// version 3.
const int32_t kExpectedVersions[] = {-1, 0, 3, 5};

// The form the header names: after an optional byte-order mark, "BIN" or "TXT".
enum class HeaderForm
{
    None,
    Text,
    Binary
};

// Sets headerEnd to the offset just past the three letters: 3, or 6 after a byte-order mark. For a
// file too short to hold them it lies beyond the end, and the early return keeps the comparisons
// inside the file.
HeaderForm FormOf(const uint8_t* file, size_t size, size_t& headerEnd)
{
    size_t start = 0;
    if (size >= 3 && std::memcmp(file, "\xEF\xBB\xBF", 3) == 0)
        start = 3;
    headerEnd = start + 3;
    if (size < headerEnd)
        return HeaderForm::None;
    if (std::memcmp(file + start, "BIN", 3) == 0)
        return HeaderForm::Binary;
    if (std::memcmp(file + start, "TXT", 3) == 0)
        return HeaderForm::Text;
    return HeaderForm::None;
}
}

void FuzzDataFileHeader(const uint8_t* data, size_t size)
{
    // What the archives assert on bad data by design (see the text and binary archive entries).
    FuzzOutputScope output(
        {"value >= CHAR_MIN && value <= CHAR_MAX", "width >= 0", "height >= 0", "length < bufferSize"});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    size_t scriptSize = 0;
    // The script's length is a single byte, so a script has at most 255 bytes and the file gets
    // what is left.
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);
    size_t fileSize = 0;
    const uint8_t* file = input.TakeBytes(input.Remaining(), fileSize);

    FuzzDataRoot root;
    const std::string path = root.Write("header.data", file, fileSize);
    if (!FUZZ_CHECK(!path.empty()))
        return;
    DataSystem& dataSystem = root.GetDataSystem();
    Stream* stream = dataSystem.OpenFileStreamToRead(path.c_str());
    if (!FUZZ_CHECK(stream != nullptr))
        return;
    const bool floatBits = (options & 1) != 0;
    const int32_t expectedVersion = kExpectedVersions[(options >> 1) & 3];
    Archive* archive = dataSystem.OpenArchiveToRead(stream, floatBits, expectedVersion, false);

    size_t headerEnd = 0;
    const HeaderForm form = FormOf(file, fileSize, headerEnd);
    switch (form)
    {
    case HeaderForm::None:
        // A refused open is not followed by a close here, so the reopening at the end expects the
        // refusal itself to have released the stream.
        FUZZ_CHECK(archive == nullptr);
        break;
    case HeaderForm::Text:
        FUZZ_CHECK(dynamic_cast<TextStreamArchive*>(archive) != nullptr);
        break;
    case HeaderForm::Binary:
        if (!FUZZ_CHECK(dynamic_cast<BinaryStreamArchive*>(archive) != nullptr))
            break;
        // The version is the four bytes after the letters, so a file starting with "BIN" needs 7
        // bytes to have one. It is copied out because it may lie at an unaligned offset.
        if (fileSize >= headerEnd + 4)
        {
            int32_t version = 0;
            std::memcpy(&version, file + headerEnd, sizeof(version));
            FUZZ_CHECK(archive->GetVersionNumber() == version);
        }
        break;
    }
    if (archive != nullptr)
    {
        ArchiveReadScript(*archive).Run(script);
        dataSystem.CloseArchive(archive, (options & 8) != 0, false);
    }
    // Whatever the bytes, the data system's read stream is free again for the next file.
    Stream* next = dataSystem.OpenFileStreamToRead(path.c_str());
    if (FUZZ_CHECK(next != nullptr))
        dataSystem.CloseStream(next);
}
