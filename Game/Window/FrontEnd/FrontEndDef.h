// The front end's own definition "FrontEnd", without the keys of a window: the design resolution of
// every front-end layout ("layoutResolution"), the smallest supported one ("minimumResolution"),
// the messages and formats ("strings"), the chat windows' shared settings ("chatData"), the store
// currencies ("currencyData") and the two sounds of a found match ("gameAssemblySucceededSound",
// "gameAssemblyFailedSound"), read and written in this order.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/DynamicString.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/FrontEnd/CurrencyData.h"
#include "Game/Window/FrontEnd/FrontEndChatData.h"
#include "Game/Window/FrontEnd/FrontEndStrings.h"

struct SystemTime;

class FrontEndDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd";

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A past moment "seconds" ago in whole minutes below an hour, hours below a day, days below 30
    // and months of 30 days beyond, each unit chosen before rounding; the singular format exactly
    // when the rounded value prints as "1". Replaces out.
    void FormatElapsedTime(DynamicString& out, float seconds) const;
    // The local time of day of the time system in "timeFormat" (hour "%d", minute "%02d"); with
    // the game setting "useTwelveHourClock" on (and without game settings), hour 0 is 12 and the
    // afternoon's hours have 12 taken off. Without a time system the time is midnight.
    void FormatClockTime(DynamicString& out) const;
    // As FormatClockTime, at the time given.
    void FormatClockTime(DynamicString& out, const SystemTime& time, bool twelveHourClock) const;

    Point layoutResolution{0, 0};
    Point minimumResolution{0, 0};
    FrontEndStrings strings;
    FrontEndChatData chatData;
    CurrencyData currencyData;
    SoundId gameAssemblySucceededSound;
    SoundId gameAssemblyFailedSound;

private:
    template <typename Io>
    void Visit(Io& io);
};
