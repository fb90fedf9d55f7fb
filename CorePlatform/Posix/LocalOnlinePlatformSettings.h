// The settings group "LocalSteam" of the local online platform: what a real platform would know
// of its user, for a machine without one. Every setting is text and empty by default. They are
// read when asked, not when made: the platform starts before the settings load.
//   "UserId"             the user's 64-bit id in decimal; empty gives 0.
//   "PersonaName"        the user's name; empty takes the name of the system's user.
//   "GameLanguage"       the platform's language name ("english" ...); empty for none.
//   "EncryptedAppTicket" the log-in ticket in hexadecimal, at most kMaxTicketBytes bytes. It is a
//                        secret: nothing here prints it.
#pragma once

#include "Core/Utility/Setting.h"
#include "CorePlatform/Posix/LocalTicketTextResult.h"

#include <cstdint>

class LocalOnlinePlatformSettings
{
public:
    static constexpr const char* kGroupName = "LocalSteam";
    // What a text setting of 255 characters holds as hexadecimal.
    static constexpr int32_t kMaxTicketBytes = 127;

    LocalOnlinePlatformSettings();

    void RegisterSettings();
    void UnregisterSettings();

    // 0, after a report, for text that is no user id.
    uint64_t ReadUserId() const;
    // The ticket's bytes into bytes (capacity at least kMaxTicketBytes) and their count; Ok only
    // for a whole ticket.
    LocalTicketTextResult ReadTicket(uint8_t* bytes, int32_t capacity, int32_t& length) const;
    // The same for any text: pairs of hexadecimal digits in either case, nothing else.
    static LocalTicketTextResult ReadTicketText(const char* text, uint8_t* bytes, int32_t capacity, int32_t& length);

    Setting<SettingString> userId;
    Setting<SettingString> personaName;
    Setting<SettingString> gameLanguage;
    Setting<SettingString> encryptedAppTicket;
};
