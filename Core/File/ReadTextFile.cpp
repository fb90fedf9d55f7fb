/*
 * Copies a file's lines into the caller's string, behind whatever it already holds.
 */
#include "Core/File/ReadTextFile.h"

#include "Core/File/File.h"
#include "Core/File/FileStream.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <cstring>

namespace
{
constexpr int32_t kLineBufferSize = 1024;
}

void ReadTextFile(File& file, DynamicString& out)
{
    // Collected first and appended once: appending line by line would copy the text for every line.
    DynamicVector<char> text;
    char line[kLineBufferSize];
    while (file.ReadLine(line, kLineBufferSize))
    {
        const int32_t length = static_cast<int32_t>(std::strlen(line));
        // The 1 counts the '\n' still to be added. Checking before the line is stored keeps text
        // within the limit, and the lines gathered before the break are still appended below.
        if (static_cast<uint32_t>(text.Count()) + static_cast<uint32_t>(length) + 1u > FileStream::kMaxReadFileSize)
        {
            REPORT_ERROR("Text file is too large to read: %s (at most %u bytes)", file.Name(),
                         FileStream::kMaxReadFileSize);
            break;
        }
        for (int32_t i = 0; i < length; ++i)
            text.PushBack(line[i]);
        text.PushBack('\n');
    }
    if (text.Count() > 0)
        out.AppendCount(text.Begin(), text.Count());
}
