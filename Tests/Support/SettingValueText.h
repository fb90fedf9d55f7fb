// The value of a bool, int or float setting as the recording archive writes it: "true"/"false",
// the decimal int, the float with nine significant digits.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdio>
#include <string>

inline std::string SettingValueText(const SettingBase& setting)
{
    if (setting.GetTypeId() == Setting<bool>::kTypeId)
        return static_cast<const Setting<bool>&>(setting).GetValue() ? "true" : "false";
    if (setting.GetTypeId() == Setting<int32_t>::kTypeId)
        return std::to_string(static_cast<const Setting<int32_t>&>(setting).GetValue());
    if (setting.GetTypeId() == Setting<float>::kTypeId)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.9g",
                      static_cast<double>(static_cast<const Setting<float>&>(setting).GetValue()));
        return text;
    }
    return "another type";
}
