#include "Core/Network/OnlineUserIdText.h"

#include "Core/Utility/Output.h"

#include <limits>

bool ReadOnlineUserId(const char* text, const char* settingName, uint64_t& userId)
{
    userId = 0;
    if (text == nullptr || text[0] == '\0')
        return true;
    constexpr uint64_t kMaxId = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (const char* c = text; *c != '\0'; ++c)
    {
        const bool isDigit = *c >= '0' && *c <= '9';
        const uint64_t digit = isDigit ? static_cast<uint64_t>(*c - '0') : 0;
        if (!isDigit || value > (kMaxId - digit) / 10)
        {
            // The text is the user's own entry, not a secret: it may be shown to say what was wrong.
            REPORT_ERROR("%s is not a user id (decimal digits, at most %llu) : '%s'", settingName,
                         static_cast<unsigned long long>(kMaxId), text);
            return false;
        }
        value = value * 10 + digit;
    }
    userId = value;
    return true;
}
