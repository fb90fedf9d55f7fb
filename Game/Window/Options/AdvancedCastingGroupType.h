// The kind of a group of the advanced casting list, the value each list item carries.
#pragma once

#include <cstdint>

enum class AdvancedCastingGroupType : int32_t
{
    Hero = 2,
    Glyphs = 3,
    Items = 4,
};
