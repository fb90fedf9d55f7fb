// The record at the top of a saved game: what a menu shows of the save and what loading needs
// before the state itself (the seats and the game mode), with the full checksum the loaded world
// must reproduce.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/ExeVersion.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/WorldChecksum.h"

#include <cstdint>

class WorldSaveHeader final : public Archivable
{
public:
    static constexpr int32_t kGameModeIdCapacity = 256;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    PlayerSlots playerSlots;
    FixedString<kGameModeIdCapacity> worldGameModeId;
    int32_t tick = -1;
    WorldChecksum checksum;
    ExeVersion exeVersionInfo;

private:
    template <typename Io>
    void Visit(Io& io);
};
