// The text form of an online platform's 64-bit user id, as settings hold it: decimal digits only,
// no sign, no blanks, at most the largest 64-bit number. Such text comes from a file the user may
// edit by hand, so anything else is refused rather than read as far as it goes.
#pragma once

#include <cstdint>

// Empty text gives 0 and true. Any other text that is not a user id gives 0, a report naming the
// setting (settingName) and false.
bool ReadOnlineUserId(const char* text, const char* settingName, uint64_t& userId);
