// Where an auto-versioned archive lives: data files on disk
// (DataFileArchiveProvider) or another store such as the cloud files.
#pragma once

#include <cstdint>

class Archive;

class AutoVersionedArchiveProvider
{
public:
    virtual ~AutoVersionedArchiveProvider() = default;
    virtual bool Exists(const char* name) = 0;
    // Null when the archive cannot be opened or its header names no archive form.
    virtual Archive* OpenToRead(const char* name, bool floatBits, int32_t expectedVersion) = 0;
    // reserved: an argument of the provider's own; the data-file provider ignores it.
    virtual Archive* OpenToWrite(const char* name, bool floatBits, int32_t version, int32_t reserved) = 0;
    virtual void Close(Archive* archive) = 0;
};
