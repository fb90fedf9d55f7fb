// The program's four-part version: read from the build by the platform, printed
// into the log, given to the online-service log-in and stored in recordings.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ExeVersion : public Archivable
{
public:
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    int32_t releaseVersion = 0;
    int32_t buildVersion = 0;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // "%d.%d.%d.%d"
    FixedString<256> ToString() const;
    // Exactly four decimal parts separated by "."; false on any other text.
    // Parts already read keep their new values when a later part fails.
    bool FromString(const char* text);

private:
    template <typename Io>
    void Visit(Io& io);
};

// The version named by the working directory's parent folder, for a program
// that runs from a platform folder inside a folder named after its version
// (such as 1.2.3.4/bin); 0.0.0.0 when the folders name none.
ExeVersion ParseVersionFromWorkingDirectory();
// The same over a given directory text; either separator is accepted.
ExeVersion ParseVersionFromDirectory(const char* directory);
