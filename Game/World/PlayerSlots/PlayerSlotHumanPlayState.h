// How the human in a seat takes part in the running match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Network/Packets/QuitGameReason.h"

#include <cstdint>

struct PlayerSlotHumanPlayState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    QuitGameReason quitGameReason = QuitGameReason::Invalid;
    int32_t disconnectCount = 0;
    bool isAfk = false;
};
