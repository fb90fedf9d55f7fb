#include "Fuzz/FuzzDataRoot.h"

#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Fuzz/FuzzCheck.h"
#include "Support/ScopedTempFolder.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace
{
// The folder, file system and data system every input of the process shares.
struct ProcessDataRoot
{
    ProcessDataRoot()
        : root(folder / "Data")
    {
        std::error_code error;
        std::filesystem::create_directories(root, error);
        dataSystem.SetupFileSystem(root.c_str());
    }
    ~ProcessDataRoot() { dataSystem.TeardownProvider(); }
    ProcessDataRoot(const ProcessDataRoot&) = delete;
    ProcessDataRoot& operator=(const ProcessDataRoot&) = delete;

    ScopedTempFolder folder;
    std::string root;
    PosixFileSystem fileSystem;
    DataSystem dataSystem;
};

// Removes everything inside the folder open as folderFd, keeping the folder. Reads the entries with
// getdents64 into a buffer on the stack, as a directory stream would allocate a large buffer for each
// folder, which under the address sanitizer costs each input more than its own work.
void RemoveContents(int folderFd)
{
    alignas(8) char entries[4096];
    // Removing entries while reading may make the folder skip some: read it again from its start
    // until a pass removes nothing.
    for (bool removedAny = true; removedAny;)
    {
        removedAny = false;
        lseek(folderFd, 0, SEEK_SET);
        for (ssize_t length; (length = getdents64(folderFd, entries, sizeof(entries))) > 0;)
        {
            for (ssize_t offset = 0; offset < length;)
            {
                const dirent64* entry = reinterpret_cast<const dirent64*>(entries + offset);
                offset += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                    continue;
                if (entry->d_type != DT_DIR && unlinkat(folderFd, entry->d_name, 0) == 0)
                {
                    removedAny = true;
                    continue;
                }
                // A folder, or an entry of a file system that does not tell its type.
                const int childFd = openat(folderFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (childFd < 0)
                    continue;
                RemoveContents(childFd);
                close(childFd);
                removedAny |= unlinkat(folderFd, entry->d_name, AT_REMOVEDIR) == 0;
            }
        }
    }
}

ProcessDataRoot& SharedDataRoot()
{
    static ProcessDataRoot shared;
    return shared;
}
}

FuzzDataRoot::FuzzDataRoot()
    : root(SharedDataRoot().root)
    , dataSystem(SharedDataRoot().dataSystem)
    , previousFileSystem(g_fileSystem)
    , previousDataSystem(g_dataSystem)
{
    g_fileSystem = &SharedDataRoot().fileSystem;
    g_dataSystem = &dataSystem;
}

FuzzDataRoot::~FuzzDataRoot()
{
    FUZZ_CHECK(!dataSystem.GetStreamBuffer().IsLocked());
    g_dataSystem = previousDataSystem;
    g_fileSystem = previousFileSystem;
    // The root itself stays for the next input, which writes files of its own.
    dataSystem.ForgetDamagedDefinitionFiles();
    const int rootFd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return;
    RemoveContents(rootFd);
    close(rootFd);
}

std::string FuzzDataRoot::Write(const std::string& relativePath, const uint8_t* bytes, size_t size) const
{
    return WriteBelow(root, relativePath, bytes, size);
}

std::string FuzzDataRoot::WriteBelow(const std::string& folder, const std::string& relativePath, const uint8_t* bytes,
                                     size_t size)
{
    const std::string path = folder + "/" + relativePath;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Written without a stream buffer, which would cost each input an allocation.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::string();
    size_t written = 0;
    while (written < size)
    {
        const ssize_t count = write(fd, bytes + written, size - written);
        if (count <= 0)
            break;
        written += static_cast<size_t>(count);
    }
    return close(fd) == 0 && written == size ? path : std::string();
}
