// How the human in a seat takes part in the running match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Network/Packets/QuitGameReason.h"

#include <cstdint>

struct PlayerSlotHumanPlayState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, quitGameReason:%d , disconnectCount:%d , isAfk:%s.
    FixedString<512> ToText() const;

    QuitGameReason quitGameReason = QuitGameReason::Invalid;
    int32_t disconnectCount = 0;
    bool isAfk = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
