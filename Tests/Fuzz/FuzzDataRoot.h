// A data root for one fuzz input: the platform's file system and a data system set up once for
// the whole process on a folder kept for it, installed as g_fileSystem and g_dataSystem (with a
// fresh pool registry) for the life of the object. Setting the data system up once keeps each
// input from allocating, poisoning and freeing the program's full stream buffer under the address
// sanitizer, which made the targets reading data files run a few inputs a second. Whatever an input
// wrote below the root is removed again with it, so each input starts from an empty root, and the
// input must leave the data system as it found it: no file open, the shared buffer unlocked.
#pragma once

#include "Core/Data/DataSystem.h"
#include "Support/PoolRegistryScope.h"

#include <cstddef>
#include <cstdint>
#include <string>

class FileSystem;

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
    // The same below any folder.
    static std::string WriteBelow(const std::string& folder, const std::string& relativePath, const uint8_t* bytes,
                                  size_t size);
    std::string Path(const std::string& relativePath) const { return root + "/" + relativePath; }
    const std::string& Root() const { return root; }
    DataSystem& GetDataSystem() { return dataSystem; }

private:
    const std::string& root;
    DataSystem& dataSystem;
    PoolRegistryScope pools;
    FileSystem* previousFileSystem;
    DataSystem* previousDataSystem;
};
