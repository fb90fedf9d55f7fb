#include "Fuzz/FuzzTextStreamArchive.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/ArchiveReadScript.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <vector>

void FuzzTextStreamArchive(const uint8_t* data, size_t size)
{
    // The text form asserts on a char beyond 8 bits and on a rectangle of negative width or height.
    FuzzOutputScope output({"value >= CHAR_MIN && value <= CHAR_MAX", "width >= 0", "height >= 0"});
    FuzzInput input(data, size);
    const uint8_t options = input.TakeByte();
    size_t scriptSize = 0;
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);
    size_t textSize = 0;
    const uint8_t* textBytes = input.TakeBytes(input.Remaining(), textSize);
    // A private copy, so that a read past its end is caught; never empty, as a memory stream needs a block.
    std::vector<uint8_t> text(textBytes, textBytes + textSize);
    text.reserve(1);

    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    TextStreamArchive archive(&stream, (options & 1) != 0);
    ArchiveReadScript(archive).Run(script);
    // Finishing, as the data system does after every read, reports and passes over whatever is left.
    archive.FinishRead();
    FUZZ_CHECK(stream.GetReadRemaining() == 0);
}
