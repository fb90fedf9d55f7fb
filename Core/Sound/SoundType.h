// The kinds of sound definitions; -1 is named "Invalid" too.
#pragma once

#include "Core/Type/EnumNames.h"

// -1 is named "Invalid" too.
#define SOUND_TYPE_VALUES(VALUE) \
    VALUE(Ambient)               \
    VALUE(Effect)                \
    VALUE(VoiceSolo)             \
    VALUE(VoiceGroup)            \
    VALUE(Chronicler)            \
    VALUE(UserInterface)         \
    VALUE(Music)                 \
    VALUE(VoiceChat)
DEFINE_LISTED_ENUM(SoundType, kSoundTypeCount, SOUND_TYPE_VALUES, kEnumInvalidNamed, kEnumUnnamedIsNull)
