#include "CorePlatform/Posix/LocalOnlinePlatformSettings.h"

#include "Core/Network/OnlineUserIdText.h"
#include "Core/String/HexDigit.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

LocalOnlinePlatformSettings::LocalOnlinePlatformSettings()
    : userId("UserId", kGroupName, SettingString(""))
    , personaName("PersonaName", kGroupName, SettingString(""))
    , gameLanguage("GameLanguage", kGroupName, SettingString(""))
    , encryptedAppTicket("EncryptedAppTicket", kGroupName, SettingString(""))
{
}

void LocalOnlinePlatformSettings::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    g_settingSystem->AddSetting(&userId);
    g_settingSystem->AddSetting(&personaName);
    g_settingSystem->AddSetting(&gameLanguage);
    g_settingSystem->AddSetting(&encryptedAppTicket);
}

void LocalOnlinePlatformSettings::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    g_settingSystem->RemoveSetting(&userId);
    g_settingSystem->RemoveSetting(&personaName);
    g_settingSystem->RemoveSetting(&gameLanguage);
    g_settingSystem->RemoveSetting(&encryptedAppTicket);
}

uint64_t LocalOnlinePlatformSettings::ReadUserId() const
{
    uint64_t id = 0;
    ReadOnlineUserId(userId.GetValue(), "LocalSteam.UserId", id);
    return id;
}

LocalTicketTextResult LocalOnlinePlatformSettings::ReadTicket(uint8_t* bytes, int32_t capacity, int32_t& length) const
{
    return ReadTicketText(encryptedAppTicket.GetValue(), bytes, capacity, length);
}

LocalTicketTextResult LocalOnlinePlatformSettings::ReadTicketText(const char* text, uint8_t* bytes, int32_t capacity,
                                                                  int32_t& length)
{
    length = 0;
    if (text == nullptr || text[0] == '\0')
        return LocalTicketTextResult::NoneConfigured;
    // A text that fills the whole setting may have been cut when it was read: too long, whatever
    // its digits.
    const int32_t digitCount = GetStringLength(text);
    if (digitCount > 2 * kMaxTicketBytes || digitCount / 2 > capacity || bytes == nullptr)
        return LocalTicketTextResult::TooLong;
    for (const char* c = text; *c != '\0'; ++c)
        if (HexDigitValue(*c) < 0)
            return LocalTicketTextResult::NotHexadecimal;
    // Half a byte is no ticket either.
    if (digitCount % 2 != 0)
        return LocalTicketTextResult::NotHexadecimal;
    const int32_t byteCount = digitCount / 2;
    for (int32_t i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<uint8_t>(HexDigitValue(text[2 * i]) * 16 + HexDigitValue(text[2 * i + 1]));
    length = byteCount;
    return LocalTicketTextResult::Ok;
}
