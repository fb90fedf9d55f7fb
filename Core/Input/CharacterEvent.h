// One typed UTF-16 code unit (a character outside the basic plane arrives as
// two events); control characters never arrive. message, wParam and lParam are
// the platform event's own values, passed on uninterpreted.
#pragma once

#include <cstdint>

struct CharacterEvent
{
    uint32_t message = 0;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
    char16_t character = 0;
    // lParam & 0xF.
    uint32_t lParamLowBits = 0;
    // How many times the character was typed (a held key's repeats folded into one event); SDL's
    // text input gives each character once.
    int32_t repeatCount = 1;
};
