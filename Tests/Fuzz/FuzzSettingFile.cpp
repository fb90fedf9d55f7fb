#include "Fuzz/FuzzSettingFile.h"

#include "Core/Archive/AutoVersionedArchive.h"
#include "Core/Data/DataFileArchiveProvider.h"
#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// A group holding a setting of each value type, at the defaults a first load starts from.
class FuzzSettings
{
public:
    FuzzSettings()
    {
        group.AddSetting(&width);
        group.AddSetting(&scale);
        group.AddSetting(&device);
        group.AddSetting(&fullScreen);
        group.AddSetting(&position);
        group.AddSetting(&size);
    }
    ~FuzzSettings()
    {
        for (SettingBase* setting : {static_cast<SettingBase*>(&width), static_cast<SettingBase*>(&scale),
                                     static_cast<SettingBase*>(&device), static_cast<SettingBase*>(&fullScreen),
                                     static_cast<SettingBase*>(&position), static_cast<SettingBase*>(&size)})
            group.RemoveSetting(setting);
    }
    FuzzSettings(const FuzzSettings&) = delete;
    FuzzSettings& operator=(const FuzzSettings&) = delete;

    void Load(const std::string& path)
    {
        int32_t version = 0;
        group.GetChecksum(version);
        DataFileArchiveProvider provider;
        AutoVersionedArchive::Load(provider, path.c_str(), group, version);
    }

    // Floats by their bits, so a NaN read twice is the same value.
    bool HasValuesOf(const FuzzSettings& other) const
    {
        const float ownScale = scale.GetValue();
        const float otherScale = other.scale.GetValue();
        return width.GetValue() == other.width.GetValue() && std::memcmp(&ownScale, &otherScale, sizeof(float)) == 0 &&
               std::strcmp(device.GetValue().GetBuffer(), other.device.GetValue().GetBuffer()) == 0 &&
               fullScreen.GetValue() == other.fullScreen.GetValue() &&
               position.GetValue() == other.position.GetValue() && size.GetValue() == other.size.GetValue();
    }

private:
    SettingGroup group{"Video"};
    Setting<int32_t> width{"width", "Video", 1280};
    Setting<float> scale{"scale", "Video", 1.5f};
    Setting<SettingString> device{"device", "Video", SettingString("Default")};
    Setting<bool> fullScreen{"fullScreen", "Video", false};
    Setting<Point> position{"position", "Video", Point(40, 30)};
    Setting<Size> size{"size", "Video", Size(1280, 720)};
};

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

    FuzzSettings loaded;
    loaded.Load(path);
    const std::string kept = SettingFileReadFile(path);
    const bool wasRecreated = kept != std::string(reinterpret_cast<const char*>(data), size);
    if (wasRecreated)
        FUZZ_CHECK(loaded.HasValuesOf(FuzzSettings()));

    FuzzSettings loadedAgain;
    loadedAgain.Load(path);
    FUZZ_CHECK(SettingFileReadFile(path) == kept);
    FUZZ_CHECK(loadedAgain.HasValuesOf(loaded));
}
