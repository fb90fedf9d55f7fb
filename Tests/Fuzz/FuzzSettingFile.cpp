#include "Fuzz/FuzzSettingFile.h"

#include "Core/Archive/AutoVersionedArchive.h"
#include "Core/Data/DataFileArchiveProvider.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzSettingGroup.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{
void LoadSettingFile(FuzzSettingGroup& settings, const std::string& path)
{
    DataFileArchiveProvider provider;
    AutoVersionedArchive::Load(provider, path.c_str(), settings.Group(), settings.Checksum());
}

std::string SettingFileReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
} // namespace

void FuzzSettingFile(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    const std::string path = root.Write("Setting/Video.setting", data, size);
    if (!FUZZ_CHECK(!path.empty()))
        return;

    FuzzSettingGroup loaded("Video");
    LoadSettingFile(loaded, path);
    const std::string kept = SettingFileReadFile(path);
    // A damaged file keeps what it held whole and is rewritten from what was kept: no number a
    // setting cannot mean is taken, and the next load neither rewrites nor changes anything.
    FUZZ_CHECK(loaded.HasValuesItsSettingsAllow());

    FuzzSettingGroup loadedAgain("Video");
    LoadSettingFile(loadedAgain, path);
    FUZZ_CHECK(SettingFileReadFile(path) == kept);
    FUZZ_CHECK(loadedAgain.HasValuesOf(loaded));
}
