// What a world package tells about itself, for the front end and for the
// world that loads it: display texts and icons, its two teams, the area the
// camera may show, the ground material of ground without one, and the game
// modes it offers. Read from the package item "worldMetaData.worldMetaData".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"
#include "Game/World/WorldEnums.h"
#include "Game/World/WorldGameMode.h"
#include "Game/World/WorldTeamData.h"

#include <cstdint>

class WorldMetaData : public Archivable
{
public:
    static constexpr const char* kItemName = "worldMetaData.worldMetaData";
    static constexpr int32_t kMaxTeamCount = 2;
    static constexpr int32_t kGuideTextureNameCapacity = 256;

    // A list of three or more teams is reported and leaves the teams as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Empties the texts, icon names, teams and game modes.
    void Clear();
    // The team's name text; "" for an index outside the list of teams.
    const char* GetTeamName(int32_t teamIndex) const;
    // The first game mode of that seat arrangement, or null.
    const WorldGameMode* FindGameModeBySlotConfiguration(PlayerSlotConfiguration configuration) const;

    StringId displayName;
    StringId description;
    BrushId smallIcon;
    BrushId largeIcon;
    FixedVector<WorldTeamData, kMaxTeamCount> teams;
    float skirtWidth = 0.0f;
    Point cameraSkirtBottomLeft;
    Point cameraSkirtTopRight;
    FixedString<kGuideTextureNameCapacity> guideTextureName;
    WorldGroundMaterialType defaultGroundMaterial = WorldGroundMaterialType::Invalid;
    DynamicVector<WorldGameMode> gameModes;

private:
    template <typename Io>
    void Visit(Io& io);
};
