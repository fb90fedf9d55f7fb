// One row of the score window ("ScoreWindowTeamMemberPanel"): the player at one index of one team,
// relative to the active player (relation 0 its own team, 1 the other). Its cells, drawn in this
// order, are the hero cell, the level, the four statistics, the two glyph slots, the eight item
// slots, the hero kit, the overlay over a hero the local player does not see, and the chat and
// voice mute buttons, which the overlay does not cover. Every cell reads the client world as it
// is drawn; the row keeps nothing of the match. Its place comes from code: row 0 at the shared
// "topLeftOffset", each next one "stride" further, all of the shared "size".
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/ScoreWindow/MutePlayerButton.h"
#include "Game/Window/Hud/ScoreWindow/NotDetectedOverlayPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowAvatarPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowGlyphPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowHeroKitPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowHeroLevelLabel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowItemPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowStatisticsPanel.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanelDef.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/World/Statistic/WorldStatisticType.h"

#include <cstdint>

class Entity;
class Hud;
class PlayerSlot;
class ScoreWindowTeamMemberPanelSharedDef;
class WorldClient;

class ScoreWindowTeamMemberPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "ScoreWindowTeamMemberPanel";
    static constexpr int32_t kStatisticCount = ScoreWindowTeamMemberPanelDef::kStatisticCount;
    static constexpr int32_t kGlyphSlotCount = ScoreWindowTeamMemberPanelDef::kGlyphSlotCount;
    static constexpr int32_t kItemSlotCount = ScoreWindowTeamMemberPanelDef::kItemSlotCount;

    ScoreWindowTeamMemberPanel();
    ~ScoreWindowTeamMemberPanel() override;
    ScoreWindowTeamMemberPanel(const ScoreWindowTeamMemberPanel&) = delete;
    ScoreWindowTeamMemberPanel& operator=(const ScoreWindowTeamMemberPanel&) = delete;

    // Once: the row's owner, side, shared looks and index, given to its cells, and its cells added.
    void Setup(const Hud& hud, int32_t relation, ScoreWindowTeamMemberPanelSharedDef& sharedDef, int32_t index);

    void OnParentAreaChanged() override;

    // None, false or 0 without a client, its world, or a player at the row's place.
    WorldClient* Client() const;
    Entity* Player() const;
    Entity* Hero() const;
    const PlayerSlot* Slot() const;
    bool IsActivePlayer() const;
    bool IsComputerPlayer() const;
    bool IsChatMuted() const;
    bool IsVoiceMuted() const;
    float StatisticValue(WorldStatisticType statistic) const;
    bool IsHeroDetected() const;

    // The row itself, the overlay and the two mute buttons; false for any other window.
    bool IsShown(const Window& window) const;
    // The mute buttons' muted state; any other window reports and answers false.
    bool IsMuted(const Window& window) const;

    int32_t Relation() const { return relation; }
    int32_t Index() const { return index; }
    const ScoreWindowTeamMemberPanelSharedDef* SharedDef() const { return sharedDef; }
    ScoreWindowTeamMemberPanelDef& GetDef() { return def; }
    ScoreWindowHeroLevelLabel& GetLevelLabel() { return levelLabel; }
    ScoreWindowAvatarPanel& GetAvatarPanel() { return avatarPanel; }
    ScoreWindowStatisticsPanel& GetStatisticsPanel(int32_t i) { return statisticsPanels[i]; }
    ScoreWindowGlyphPanel& GetGlyphPanel(int32_t i) { return glyphPanels[i]; }
    ScoreWindowItemPanel& GetItemPanel(int32_t i) { return itemPanels[i]; }
    ScoreWindowHeroKitPanel& GetHeroKitPanel() { return heroKitPanel; }
    NotDetectedOverlayPanel& GetOverlay() { return overlay; }
    MutePlayerButton& GetMuteTextButton() { return muteTextButton; }
    MutePlayerButton& GetMuteVoiceButton() { return muteVoiceButton; }

private:
    void PressMute(Button& button, ButtonPressType pressType);
    ScoreWindowTeamMemberPanelDef::Cells CellDefs();
    // The account of a human seat; none (0) for a computer or an empty one.
    int64_t HumanAccountId() const;

    const Hud* hud = nullptr;
    int32_t relation = 0;
    ScoreWindowTeamMemberPanelSharedDef* sharedDef = nullptr;
    int32_t index = -1;
    ScoreWindowHeroLevelLabel levelLabel;
    ScoreWindowAvatarPanel avatarPanel;
    FixedArray<ScoreWindowStatisticsPanel, kStatisticCount> statisticsPanels;
    ScreenPanel glyphsPanel{"glyphsPanel"};
    FixedArray<ScoreWindowGlyphPanel, kGlyphSlotCount> glyphPanels;
    ScreenPanel itemsPanel{"itemsPanel"};
    FixedArray<ScoreWindowItemPanel, kItemSlotCount> itemPanels;
    ScoreWindowHeroKitPanel heroKitPanel;
    NotDetectedOverlayPanel overlay;
    MutePlayerButton muteTextButton{false};
    MutePlayerButton muteVoiceButton{true};
    ScoreWindowTeamMemberPanelDef def;
    WindowFlagMethod<&ScoreWindowTeamMemberPanel::IsShown> shown{*this};
    WindowFlagMethod<&ScoreWindowTeamMemberPanel::IsMuted> muted{*this};
    ButtonPressedMethod<&ScoreWindowTeamMemberPanel::PressMute> mutePressed{*this};
};
