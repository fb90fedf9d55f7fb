/*
 * Lists the sound types' names in enum order and asserts that VoiceChat is the last.
 */
#include "Core/Sound/SoundType.h"

static_assert(static_cast<int32_t>(SoundType::VoiceChat) + 1 == kSoundTypeCount);
DEFINE_ENUM_NAMES(SoundType, kSoundTypeCount, kEnumInvalidNamed, kEnumUnnamedIsNull, "Ambient", "Effect", "VoiceSolo",
                  "VoiceGroup", "Chronicler", "UserInterface", "Music", "VoiceChat")
