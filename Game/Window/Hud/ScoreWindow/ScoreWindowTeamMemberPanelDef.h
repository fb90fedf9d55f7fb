// A score row's definition, the template every row copies: the panel's keys, then the definitions
// of its cells in their windows' places: "heroLevelLabel", "avatarPanel", the four statistic cells
// ("heroKillsPanel", "heroDeathsPanel", "heroAssistsPanel", "minionKillsPanel"), "glyphsPanel" and
// its slots ("glyphPanelCount", exactly 2, then each "glyphPanel"), "itemsPanel" and its slots
// ("itemPanelCount", exactly 8, then each "itemPanel"), "heroKitPanel", "notDetectedOverlayWindow",
// "mutePlayerTextButton" and "mutePlayerVoiceButton". A wrong count is reported and nothing of that
// list is read, so the slots keep their definitions.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class ScoreWindowTeamMemberPanelDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kGlyphSlotCount = 2;
    static constexpr int32_t kItemSlotCount = 8;
    static constexpr int32_t kStatisticCount = 4;

    // The cells' definitions, each outliving this.
    struct Cells
    {
        Archivable* heroLevelLabel = nullptr;
        Archivable* avatarPanel = nullptr;
        FixedArray<Archivable*, kStatisticCount> statisticPanels;
        Archivable* glyphsPanel = nullptr;
        FixedArray<Archivable*, kGlyphSlotCount> glyphPanels;
        Archivable* itemsPanel = nullptr;
        FixedArray<Archivable*, kItemSlotCount> itemPanels;
        Archivable* heroKitPanel = nullptr;
        Archivable* notDetectedOverlay = nullptr;
        Archivable* muteTextButton = nullptr;
        Archivable* muteVoiceButton = nullptr;
    };

    explicit ScoreWindowTeamMemberPanelDef(const Cells& cells);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <int N>
    static void ReadCounted(Archive& archive, const char* countLabel, const char* itemLabel,
                            const FixedArray<Archivable*, N>& defs);
    template <int N>
    static void WriteCounted(Archive& archive, const char* countLabel, const char* itemLabel,
                             const FixedArray<Archivable*, N>& defs);

    Cells cells;
};
