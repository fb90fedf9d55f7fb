/*
 * Stores the input as a log file, lets an Output opened for appending read it, then compares the
 * file on disk with the input. The log is closed before that comparison, so no write is still
 * pending when the bytes are read.
 */
#include "Fuzz/FuzzLogFile.h"

#include "Core/File/FileSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"

#include <fstream>
#include <iterator>
#include <string>

void FuzzLogFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    const std::string path = root.Write("Diagnostics/Log.txt", data, size);
    if (!FUZZ_CHECK(!path.empty()))
        return;
    File* file = g_fileSystem->OpenFile(path.c_str(), FileAccess::Append, FileTranslation::Text);
    if (!FUZZ_CHECK(file != nullptr))
        return;
    Output log;
    log.SetLogFile(file);

    DynamicString text;
    // For a file of 10 bytes the check below allows up to 10 + 5 + 1 = 16 characters.
    log.ReadLogFile(text);
    // Each line read gains at most its line end back.
    FUZZ_CHECK(static_cast<size_t>(text.Length()) <= size + size / 2 + 1);
    FUZZ_CHECK(log.LogFile() != nullptr);
    log.CloseLogFile();

    // Binary mode, so line ends are compared exactly as stored.
    std::ifstream written(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    FUZZ_CHECK(bytes == std::string(reinterpret_cast<const char*>(data), size));
}
