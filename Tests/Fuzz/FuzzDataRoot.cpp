#include "Fuzz/FuzzDataRoot.h"

#include "Support/ScopedTempFolder.h"

#include <filesystem>
#include <fstream>

namespace
{
// One folder for every input of the process.
std::string ProcessDataRoot()
{
    static const ScopedTempFolder folder;
    return folder / "Data";
}
}

FuzzDataRoot::FuzzDataRoot()
    : root(ProcessDataRoot())
    , previousFileSystem(g_fileSystem)
    , previousDataSystem(g_dataSystem)
    , dataSystem(kStreamBufferSize)
{
    std::error_code error;
    std::filesystem::create_directories(root, error);
    g_fileSystem = &fileSystem;
    g_dataSystem = &dataSystem;
    dataSystem.SetupFileSystem(root.c_str());
}

FuzzDataRoot::~FuzzDataRoot()
{
    dataSystem.TeardownProvider();
    g_dataSystem = previousDataSystem;
    g_fileSystem = previousFileSystem;
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

std::string FuzzDataRoot::Write(const std::string& relativePath, const uint8_t* bytes, size_t size) const
{
    const std::string path = Path(relativePath);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    out.close();
    return out.good() ? path : std::string();
}
