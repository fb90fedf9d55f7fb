// A data root for one fuzz input: the platform's file system and a data system
// set up on a folder kept for the whole process, installed as g_fileSystem and
// g_dataSystem (with the pool registry) for the life of the object. Whatever an
// input wrote below the root is removed again with it, so each input starts
// from an empty root. The data system's shared stream buffer is small, since fuzz
// inputs are: a larger file is read through a buffer of its own size, and no input
// pays for allocating and poisoning the program's full buffer.
#pragma once

#include "Core/Data/DataSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/PoolRegistryScope.h"

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzDataRoot
{
public:
    FuzzDataRoot();
    ~FuzzDataRoot();
    FuzzDataRoot(const FuzzDataRoot&) = delete;
    FuzzDataRoot& operator=(const FuzzDataRoot&) = delete;

    // Writes the bytes as the file at relativePath below the root, making its folders; the full
    // path, or the empty text when the file could not be written.
    std::string Write(const std::string& relativePath, const uint8_t* bytes, size_t size) const;
    std::string Path(const std::string& relativePath) const { return root + "/" + relativePath; }
    const std::string& Root() const { return root; }
    DataSystem& GetDataSystem() { return dataSystem; }

private:
    static constexpr uint32_t kStreamBufferSize = 64 * 1024;

    std::string root;
    PoolRegistryScope pools;
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem;
    DataSystem* previousDataSystem;
    DataSystem dataSystem;
};
