// What a lobby is for: the world game mode to be played and how heroes are picked.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class LobbyParams : public Archivable
{
public:
    static constexpr int32_t kWorldGameModeIdCapacity = 256;

    // "worldGameModeId", then "lobbyMode" as a number bounded to -1 .. 1.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Copies at most 255 characters.
    void SetWorldGameModeId(const char* gameModeId);
    bool operator==(const LobbyParams& rhs) const;

    char worldGameModeId[kWorldGameModeIdCapacity] = {};
    Qor::LobbyMode lobbyMode = Qor::LobbyMode::OpenPick;

private:
    template <typename Io>
    void Visit(Io& io);
};
