// The "lobby" section of the world constants: the portrait of computer players, the countdowns of
// the all-pick and of the game start with their sounds, the pedestal under heroes in the hero
// viewport and the game modes offered for custom games.
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldGameMode.h"

class LobbyConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId defaultBotPortraitIcon;
    // Seconds.
    float allPickCountdownTime = 0.0f;
    SoundId startAllPickCountdownSoundId;
    // Seconds.
    float startGameCountdownTime = 0.0f;
    SoundId startGameCountdownSoundId;
    SoundId stopStartGameCountdownSoundId;
    EntityDefId heroViewportPedestalId;
    // GameModeIds, under "validCustomGameWorldGameModeIdCount" and "worldGameModeId".
    DynamicVector<WorldGameMode::Id> worldGameModeId;

private:
    template <typename Io>
    void Visit(Io& io);
};
