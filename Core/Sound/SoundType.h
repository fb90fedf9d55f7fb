// The kinds of sound definitions; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
enum class SoundType : int32_t
{
    Invalid = -1,
    Ambient = 0,
    Effect,
    VoiceSolo,
    VoiceGroup,
    Chronicler,
    UserInterface,
    Music,
    VoiceChat,
};
constexpr int32_t kSoundTypeCount = 8;
const EnumNames& GetEnumNames(SoundType);
