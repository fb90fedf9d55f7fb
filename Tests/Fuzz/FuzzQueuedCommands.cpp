/*
 * Reads a command list from the input, checks the records it kept, then writes the list, reads
 * that text or binary back and compares. Both archive forms go through the same helpers, so a list
 * is reread in the form it came in. The lists live in an inner block and are cleared before it
 * ends, because the pool counts are checked afterwards, while the command systems still stand.
 */
#include "Fuzz/FuzzQueuedCommands.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzEntitySystems.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Command/Command.h"
#include "Support/ScopedCommandSystems.h"

#include <memory>
#include <string>

namespace
{
std::unique_ptr<Archive> MakeArchive(bool isBinary, Stream* stream)
{
    if (isBinary)
        return std::make_unique<BinaryStreamArchive>(stream);
    return std::make_unique<TextStreamArchive>(stream, false);
}

std::string Written(bool isBinary, QueuedCommands& commands)
{
    MemoryStream stream;
    // The archive works on a pointer to the stream, so it is declared second and destroyed first.
    std::unique_ptr<Archive> archive = MakeArchive(isBinary, &stream);
    commands.Write(*archive);
    // The length goes with the bytes, as the binary form can hold zero bytes that would end a C
    // string.
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

// Every record kept holds a command of a known kind.
bool HasOnlyWholeRecords(QueuedCommands& commands)
{
    for (QueuedCommands::CommandList::Iterator i = commands.Begin(); i != commands.End(); ++i)
    {
        const Command* command = (*i)->GetCommand();
        if (!FUZZ_CHECK(command != nullptr))
            return false;
        const int32_t id = static_cast<int32_t>(command->GetCommandId());
        if (!FUZZ_CHECK(id >= 0 && id < kCommandIdCount))
            return false;
    }
    return true;
}
}

void FuzzQueuedCommands(const uint8_t* data, size_t size)
{
    FuzzOutputScope output({QUEUED_COMMAND_DATA_ASSERTS});
    FuzzInput input(data, size);
    // Only the lowest bit counts: 3 picks binary, 2 picks text.
    const bool isBinary = (input.TakeByte() & 1) != 0;
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);

    FuzzEntitySystems entities;
    // Built over the entity systems, which must therefore exist first and outlive it.
    ScopedCommandSystems systems(ScopedCommandSystems::OverExistingEntitySystems);
    {
        QueuedCommands commands;
        // An empty input still gives the stream a place to read from.
        static const uint8_t kNoBytes[1] = {};
        MemoryStream stream(streamBytes != nullptr ? streamBytes : kNoBytes, static_cast<uint32_t>(streamSize));
        std::unique_ptr<Archive> archive = MakeArchive(isBinary, &stream);
        commands.Read(*archive);
        if (HasOnlyWholeRecords(commands))
        {
            // What was kept writes and reads back to itself.
            const std::string written = Written(isBinary, commands);
            QueuedCommands again;
            MemoryStream rereadStream(written.data(), static_cast<uint32_t>(written.size()));
            std::unique_ptr<Archive> rereadArchive = MakeArchive(isBinary, &rereadStream);
            again.Read(*rereadArchive);
            FUZZ_CHECK(again.Count() == commands.Count());
            // Decimal text may round a float; the binary form is exact.
            FUZZ_CHECK(!isBinary || Written(isBinary, again) == written);
            // These records come from the same pool as the first list's, so both lists must be
            // emptied before the counts below.
            again.Clear();
        }
        commands.Clear();
    }
    // An object still counted here was not given back, either by a dropped record or by Clear.
    FUZZ_CHECK(g_queuedCommandPool->ObjectCount() == 0);
    FUZZ_CHECK(systems.Defs().GetPool().ObjectCount() == 0);
}
