// The output hook of the meta-data dump: every printed line, error and assertion of the dump goes
// unchanged into the dump's own log file, so the tools that index the data can read what was
// skipped and why.
#pragma once

#include "Core/Utility/Output.h"

class File;

class GameMetaDataLogHook : public OutputHook
{
public:
    // file: open for writing, owned by the caller.
    explicit GameMetaDataLogHook(File& file_)
        : file(file_)
    {
    }

    void Print(const char* fileName, int line, const char* text) override;
    void OnError(const char* fileName, int line, const char* message, const char* callStackText) override;
    void OnAssert(const char* fileName, int line, const char* expression, const char* callStackText) override;
    bool IsIgnored(const char* fileName, int line) override;
    void Flush() override;

private:
    File& file;
};
