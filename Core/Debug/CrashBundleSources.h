// What the crash bundle takes from systems the crash dialog does not own; the program's
// entry supplies it to the crash-report mode. A file an operation does not write is left
// out of the bundle, and without a store of its archive the dialog's e-mail is not kept.
#pragma once

#include <cstdint>

class Archivable;

class CrashBundleSources
{
public:
    // "dxdiag.txt": the render device's diagnostics report, written at path. False when
    // there is none.
    virtual bool WriteDiagnosticsReport(const char* path) = 0;
    // "settings.txt": every setting group, as the setting system writes them all, at path.
    virtual bool WriteAllSettings(const char* path) = 0;
    // Reads the object from the text archive file at path, whose version must be
    // versionNumber; false when the file is missing or unreadable.
    virtual bool ReadArchiveFile(const char* path, int32_t versionNumber, Archivable& object) = 0;
    // Writes the object as a text archive file of versionNumber at path.
    virtual bool WriteArchiveFile(const char* path, int32_t versionNumber, Archivable& object) = 0;

protected:
    ~CrashBundleSources() = default;
};
