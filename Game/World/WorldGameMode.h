// The definition of one game mode that a world package offers: the id the
// lobby and the world load it by, its display name, how its seats form teams,
// which script runs its rules and how hard its computer players play.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/Script/WorldScriptEnums.h"

#include <cstdint>

class WorldGameMode : public Archivable
{
public:
    static constexpr int32_t kIdCapacity = 256;
    using Id = FixedString<kIdCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Id id;
    StringId displayName;
    PlayerSlotConfiguration playerSlotConfiguration = PlayerSlotConfiguration::Invalid;
    WorldScriptType scriptType = WorldScriptType::Invalid;
    PlayerAiDifficulty aiDifficulty = PlayerAiDifficulty::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
