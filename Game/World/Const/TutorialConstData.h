// The "tutorial" section of the world constants: the game mode each tutorial starts.
#pragma once

#include "Core/Type/EnumIndexedArray.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/WorldConstData.h"
#include "Game/World/WorldGameMode.h"

class TutorialConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EnumIndexedArray<Qor::TutorialType, WorldGameMode::Id, Qor::kTutorialTypeCount> worldGameModeIds;

private:
    template <typename Io>
    void Visit(Io& io);
};
