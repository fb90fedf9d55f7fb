// The item guides of a hero kit model on the clipboard, as the shop's copy and paste keys exchange
// them: JSON text in UTF-16. The clipboard is outside input: a text of more than kMaxTextLength
// UTF-16 characters, or whose UTF-8 form does not fit kMaxTextLength bytes, is refused whole with a
// log line, never cut.
#pragma once

#include <cstdint>

class HeroKitWindowModel;

namespace ItemGuidesClipboard
{
constexpr int32_t kMaxTextLength = 10000;

// Nothing reaches the clipboard when the guides' text cannot be converted (the failure is logged).
void Copy(const HeroKitWindowModel& model);
// False, the guides as they were, for a refused or unreadable text.
bool Paste(HeroKitWindowModel& model);
// The paste of a clipboard text given in UTF-16 with its terminator.
bool PasteText(HeroKitWindowModel& model, const char16_t* text);
} // namespace ItemGuidesClipboard
