#include "Fuzz/FuzzBinaryStreamArchive.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/ArchiveReadScript.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <vector>

void FuzzBinaryStreamArchive(const uint8_t* data, size_t size)
{
    // The binary form asserts on a string longer than the buffer it is read into.
    FuzzOutputScope output({"length < bufferSize"});
    FuzzInput input(data, size);
    size_t scriptSize = 0;
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);
    size_t archiveSize = 0;
    const uint8_t* archiveBytes = input.TakeBytes(input.Remaining(), archiveSize);
    // A private copy, so that a read past its end is caught; never empty, as a memory stream needs a block.
    std::vector<uint8_t> bytes(archiveBytes, archiveBytes + archiveSize);
    bytes.reserve(1);

    MemoryStream stream(bytes.data(), static_cast<uint32_t>(bytes.size()));
    BinaryStreamArchive archive(&stream);
    ArchiveReadScript(archive).Run(script);
}
