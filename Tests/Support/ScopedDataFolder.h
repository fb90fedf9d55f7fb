// A data root in a fresh temporary folder for one test, with the platform's
// file system and a data system set up on it as g_fileSystem and
// g_dataSystem; both are restored afterwards.
#pragma once

#include "Core/Data/DataSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/ScopedTempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ScopedDataFolder
{
public:
    ScopedDataFolder()
        : previousFileSystem(g_fileSystem)
        , previousDataSystem(g_dataSystem)
    {
        std::filesystem::create_directories(root);
        g_fileSystem = &fileSystem;
        g_dataSystem = &dataSystem;
        dataSystem.SetupFileSystem(root.c_str());
    }

    ~ScopedDataFolder()
    {
        dataSystem.TeardownProvider();
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    // The full path of a file below the root ("Sound/click.fsb").
    std::string Path(const std::string& relativePath) const { return root + "/" + relativePath; }

    std::string Write(const std::string& relativePath, const std::string& bytes) const
    {
        const std::string path = Path(relativePath);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream stream(path, std::ios::binary);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string Write(const std::string& relativePath, const std::vector<uint8_t>& bytes) const
    {
        return Write(relativePath, std::string(bytes.begin(), bytes.end()));
    }

    const std::string& Root() const { return root; }
    DataSystem& GetDataSystem() { return dataSystem; }

private:
    ScopedTempFolder folder;
    std::string root = folder.Path() + "/Data";
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem;
    DataSystem dataSystem;
    DataSystem* previousDataSystem;
};
