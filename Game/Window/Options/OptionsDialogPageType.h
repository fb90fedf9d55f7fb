// The pages of the options dialog.
#pragma once

#include "Core/Type/EnumNames.h"

// The pages run from 0 to 7 without gaps, so kOptionsDialogPageTypeCount bounds them; Invalid lies
// outside that range.
enum class OptionsDialogPageType : int32_t
{
    Invalid = -1,
    Graphics = 0,
    Sound,
    Controls,
    KeyBind,
    AdvancedCasting,
    Interface,
    Communications,
    Language,
};
constexpr int32_t kOptionsDialogPageTypeCount = 8;
const EnumNames& GetEnumNames(OptionsDialogPageType);
