/*
 * Splits the input into three texts, puts them through the settings of a LocalOnlinePlatform and
 * ReadOnlineUserId, and compares the results with rules worked out here. IsUserIdText is the
 * independent model for ids; the ticket's model is built inline. Expectations come from the text a
 * setting holds after SetValue, not from the input, because the setting may hold less.
 */
#include "Fuzz/FuzzSteamStandInSettings.h"

#include "Core/Network/OnlineUserIdText.h"
#include "CorePlatform/Posix/LocalOnlinePlatform.h"
#include "Fuzz/FuzzCheck.h"

#include <cctype>
#include <string>
#include <vector>

namespace
{
// The id the text names when it is one: digits only, within 64 bits.
bool IsUserIdText(const std::string& text, uint64_t& id)
{
    // An empty text passes as id 0. After a refusal id may hold a partial number, so callers use
    // it only on true.
    id = 0;
    for (const char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying. For 18446744073709551615 the last step compares
        // 1844674407370955161 with the same limit and passes; a final 6 lowers the limit by one
        // and is refused.
        if (id > (UINT64_MAX - digit) / 10)
            return false;
        id = id * 10 + digit;
    }
    return true;
}

void CheckUserIdText(const std::string& text, const char* settingName)
{
    uint64_t expected = 0;
    const bool isId = IsUserIdText(text, expected);
    // Starts non-zero, so a refused read has to be seen writing 0.
    uint64_t id = 1;
    FUZZ_CHECK(ReadOnlineUserId(text.c_str(), settingName, id) == isId);
    FUZZ_CHECK(id == (isId ? expected : 0));
}

// Up to the first zero byte: what a setting's text holds.
std::string TextOf(const uint8_t* begin, const uint8_t* end)
{
    std::string text(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
    return text.substr(0, text.find('\0'));
}
} // namespace

void FuzzSteamStandInSettings(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    std::vector<std::string> texts;
    const uint8_t* begin = data;
    const uint8_t* end = data + size;
    for (const uint8_t* at = data; at != end && texts.size() < 2; ++at)
    {
        if (*at == '\n')
        {
            texts.push_back(TextOf(begin, at));
            begin = at + 1;
        }
    }
    // The remainder is the last text, further line feeds included; resize then fills absent ones
    // with empty texts, so "12\n34" gives "12", "34" and "".
    texts.push_back(TextOf(begin, end));
    texts.resize(3);

    // The setting holds at most its capacity; what it holds is what the stand-in reads.
    LocalOnlinePlatform platform;
    LocalOnlinePlatformSettings& settings = platform.GetSettings();
    settings.userId.SetValue(texts[0].c_str());
    CheckUserIdText(settings.userId.GetValue().GetBuffer(), "LocalSteam.UserId");
    uint64_t expectedId = 0;
    const bool isId = IsUserIdText(settings.userId.GetValue().GetBuffer(), expectedId);
    FUZZ_CHECK(platform.GetUserId() == (isId ? expectedId : 0));
    CheckUserIdText(texts[1], "SteamUserIdOverride");

    settings.encryptedAppTicket.SetValue(texts[2].c_str());
    const std::string held = settings.encryptedAppTicket.GetValue().GetBuffer();
    bool isTicket = !held.empty() && held.size() % 2 == 0 &&
                    held.size() <= 2 * static_cast<size_t>(LocalOnlinePlatformSettings::kMaxTicketBytes);
    for (const char c : held)
        isTicket = isTicket && std::isxdigit(static_cast<unsigned char>(c));
    // The answer is asked for only after the request and a round of callbacks.
    platform.RequestEncryptedAppTicket();
    platform.RunCallbacks();
    uint8_t bytes[1024];
    int32_t length = -1;
    FUZZ_CHECK(platform.GetEncryptedAppTicket(bytes, sizeof(bytes), length) == isTicket);
    FUZZ_CHECK(length == (isTicket ? static_cast<int32_t>(held.size() / 2) : 0));
    // Testing isTicket first keeps std::stoul to pairs of hexadecimal digits, where it can't
    // throw: "0a1f" must give 10 and 31.
    for (int32_t i = 0; isTicket && i < length; ++i)
        FUZZ_CHECK(bytes[i] ==
                   static_cast<uint8_t>(std::stoul(held.substr(static_cast<size_t>(2 * i), 2), nullptr, 16)));
}
