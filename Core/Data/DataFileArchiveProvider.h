// Auto-versioned archives as data files on disk, named by their path: read and
// written through the data system's file streams, written as text archives.
#pragma once

#include "Core/Archive/AutoVersionedArchiveProvider.h"

class DataFileArchiveProvider : public AutoVersionedArchiveProvider
{
public:
    bool Exists(const char* name) override;
    // Through the shared stream buffer, with the floating-point mode verified.
    Archive* OpenToRead(const char* name, bool floatBits, int32_t expectedVersion) override;
    Archive* OpenToWrite(const char* name, bool floatBits, int32_t version, int32_t reserved) override;
    // As DataSystem::CloseArchive without the check for unread content: a settings file may carry
    // settings that no longer exist.
    void Close(Archive* archive) override;
};
