// The user's choices of whose floating texts the match view shows, as the units' floating texts
// ask them: one "Display" setting for each group of kinds. Presentation only: no answer may reach
// the world's state.
#pragma once

#include <cstdint>

// The "Display" settings and the kinds each governs.
enum class FloatingTextDisplayGroup
{
    Damage,
    Special,
    Heal,
    AbilityResourceGain,
    PlayerIncreases,
    Invalid,
};

class FloatingTextDisplaySettings
{
public:
    // The group's setting; -1 for Invalid.
    virtual int32_t FloatingTextDisplaySetting(FloatingTextDisplayGroup group) const = 0;

protected:
    ~FloatingTextDisplaySettings() = default;
};
