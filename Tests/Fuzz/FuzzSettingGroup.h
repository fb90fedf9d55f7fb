// A settings group holding a setting of each value type, at the defaults a first load starts
// from, for the fuzz targets of the stores of settings groups.
#pragma once

#include "Core/Utility/Setting.h"
#include "Core/Utility/SettingGroup.h"

#include <cstdint>
#include <cstring>

class FuzzSettingGroup
{
public:
    // name: of the group and of its settings' group.
    explicit FuzzSettingGroup(const char* name)
        : group(name)
        , width("width", name, 1280)
        , scale("scale", name, 1.5f)
        , device("device", name, SettingString("Default"))
        , fullScreen("fullScreen", name, false)
        , position("position", name, Point(40, 30))
        , size("size", name, Size(1280, 720))
    {
        for (SettingBase* setting : Settings())
            group.AddSetting(setting);
    }
    ~FuzzSettingGroup()
    {
        for (SettingBase* setting : Settings())
            group.RemoveSetting(setting);
    }
    FuzzSettingGroup(const FuzzSettingGroup&) = delete;
    FuzzSettingGroup& operator=(const FuzzSettingGroup&) = delete;

    SettingGroup& Group() { return group; }
    int32_t Checksum() const
    {
        int32_t checksum = 0;
        group.GetChecksum(checksum);
        return checksum;
    }

    // Floats by their bits, so a NaN read twice is the same value.
    bool HasValuesOf(const FuzzSettingGroup& other) const
    {
        const float ownScale = scale.GetValue();
        const float otherScale = other.scale.GetValue();
        return width.GetValue() == other.width.GetValue() && std::memcmp(&ownScale, &otherScale, sizeof(float)) == 0 &&
               std::strcmp(device.GetValue().GetBuffer(), other.device.GetValue().GetBuffer()) == 0 &&
               fullScreen.GetValue() == other.fullScreen.GetValue() &&
               position.GetValue() == other.position.GetValue() && size.GetValue() == other.size.GetValue();
    }

    // Every number within what its setting takes from a file: a damaged value was refused, not taken.
    bool HasValuesItsSettingsAllow() const
    {
        return width.GetRange().Allows(width.GetValue()) && scale.GetRange().Allows(scale.GetValue()) &&
               SettingRange<Point>::Allows(position.GetValue()) && SettingRange<Size>::Allows(size.GetValue());
    }

private:
    struct SettingList
    {
        SettingBase* settings[6];
        SettingBase* const* begin() const { return settings; }
        SettingBase* const* end() const { return settings + 6; }
    };
    SettingList Settings() { return {{&width, &scale, &device, &fullScreen, &position, &size}}; }

    SettingGroup group;
    Setting<int32_t> width;
    Setting<float> scale;
    Setting<SettingString> device;
    Setting<bool> fullScreen;
    Setting<Point> position;
    Setting<Size> size;
};
