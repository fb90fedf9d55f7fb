// The HUD's shipped definitions ("Hud" and the definitions of the windows it registers, in its
// order) and the shipped style libraries copied into a window test bed's data folder, and the
// brushes and brush animations they name, for a recording painter that draws them.
#pragma once

#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/WindowTestBed.h"

#include <string>
#include <vector>

inline const std::vector<std::string>& ShippedHudFileNames()
{
    static const std::vector<std::string> names = {"Hud",
                                                   "ShopWindow",
                                                   "Hud-Score",
                                                   "Hud-MajorAlertsWindow",
                                                   "Hud-MainViewPingWindow",
                                                   "Hud-MiniMapPingWindow",
                                                   "Hud-DeathSummary",
                                                   "Hud-Chat",
                                                   "Hud-PlaybackBottomBar",
                                                   "Hud-PlaybackSeeking",
                                                   "Hud-HeroOverview",
                                                   "Hud-DuelTopBar",
                                                   "Hud-SkirmishTopBar",
                                                   "Hud-TryHeroTopBar"};
    return names;
}

inline void UseShippedHudFiles(WindowTestBed& bed)
{
    for (const std::string& name : ShippedHudFileNames())
        bed.UseShippedWindowFile(name.c_str());
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
}

inline std::vector<std::string> ShippedHudBrushNames()
{
    return {"HudFrame_Border", "HudFrame_PlaybackBorder", "HudFrame_FeedbackUnderlay", "HudPlayback_Paused",
            "HudPlayback_Slowest", "HudPlayback_Slow", "HudPlayback_Normal", "HudPlayback_Fast", "HudPlayback_Fastest",
            "HudPlayback_Fog", "HudPlayback_ToggleHud", "HudPlayback_BarUnderlay", "HudPlayback_Elapsed",
            "HudPlayback_Empty", "HudPlayback_Backdrop", "FrontEnd_Button", "FrontEnd_ButtonQuiet", "FrontEnd_Tab",
            "QuestAlertPulse", "ScreenDialog_ContentBackdrop", "ScreenDialog_ArrowLifetime", "HudScore_Backdrop",
            "HudScore_FriendlyBlock", "HudScore_EnemyBlock", "HudScore_RowUnderlay", "HudScore_BarUnderlay",
            "HudScore_SlotUnderlay", "HudScore_ActiveSlotUnderlay", "HudScore_ConsumableSlotUnderlay",
            "HudScore_SlotFrame", "HudScore_ActiveSlotFrame", "HudScore_ConsumableSlotFrame", "HudScore_EmptySlot",
            "HudScore_EmptyConsumableSlot", "HudScore_ChatMute", "HudScore_VoiceMute", "HudScore_Pip",
            "HudScore_LevelIcon", "HudScore_AvatarIcon", "HudScore_KillIcon", "HudScore_DeathIcon",
            "HudScore_AssistIcon", "HudScore_MinionKillIcon", "HudScore_GlyphsIcon", "HudScore_ItemsIcon",
            // The death summary's portraits and bar sections.
            "MiniMap_Tower_Highmoor_Enemy", "MiniMap_Troll_Bridge_Enemy", "MiniMap_CreepCampSpawner_Bogwolf",
            "HudScore_Bar_Physical", "HudScore_Bar_Magic", "HudScore_Bar_Pure", "HudScore_Bar_Other",
            "HudDeath_StructurePortrait", "HudDeath_WaveMinionPortrait", "HudDeath_NeutralCreepPortrait",
            "HudDeath_KillerIcon", "HudDeath_Bar_Physical", "HudDeath_Bar_Magic", "HudDeath_Bar_Pure",
            "HudDeath_Bar_SelfInflicted", "HudDeath_Highlight",
            // The skirmish bar's quest window, and its quests' icons, marks and bars.
            "EntityIcon_Quest_BarFill", "EntityIcon_Quest_BarUnderlay", "EntityIcon_Quest_CaptureFaeWell",
            "EntityIcon_Quest_CountUnderlay", "EntityIcon_Quest_EnemyBearer", "EntityIcon_Quest_EnemyMark",
            "EntityIcon_Quest_Expired", "EntityIcon_Quest_Food", "EntityIcon_Quest_FriendlyBearer",
            "EntityIcon_Quest_FriendlyMark", "EntityIcon_Quest_HauntedMinions", "EntityIcon_Quest_HeavenEscort",
            "EntityIcon_Quest_KillDragon", "EntityIcon_Quest_KillLaneTowers", "EntityIcon_Quest_KingOfTheHill",
            "EntityIcon_Quest_Lost", "EntityIcon_Quest_Necromancer", "EntityIcon_Quest_NeutralMark",
            "EntityIcon_Quest_Objective", "EntityIcon_Quest_OnHill", "EntityIcon_Quest_Pelt", "EntityIcon_Quest_Pip",
            "EntityIcon_Quest_PipUnderlay", "EntityIcon_Quest_RaiseGryphon", "EntityIcon_Quest_Reward",
            "EntityIcon_Quest_SiegeKit", "EntityIcon_Quest_Treasure", "EntityIcon_Quest_Troll",
            "EntityIcon_Quest_TrollBridge", "EntityIcon_Quest_VIP", "EntityIcon_Quest_VIPEscort",
            "EntityIcon_Quest_VIPPickup", "EntityIcon_Quest_VericPlague", "EntityIcon_Quest_Won", "HudQuest_EmptySlot",
            "HudQuest_EnemyOverlay", "HudQuest_EnemyUnderlay", "HudQuest_FriendlyOverlay", "HudQuest_FriendlyUnderlay",
            "HudQuest_NeutralOverlay", "HudQuest_NeutralUnderlay", "HudQuest_NoWin", "HudQuest_SlotOverlay",
            "HudQuest_SlotUnderlay", "HudQuest_TimeGlow", "HudQuest_Underlay",
            // The hero bottom bar's buttons, slots and buffs.
            "HudBuff_NegativeOverlay", "HudBuff_NegativeUnderlay", "HudBuff_PositiveOverlay",
            "HudBuff_PositiveUnderlay", "HudButton_ActiveUnderlay", "HudButton_CrowdControlled",
            "HudButton_EmptyUnderlay", "HudButton_Frame", "HudButton_HealthCost", "HudButton_KeyUnderlay",
            "HudButton_KeyUnderlayDisabled", "HudButton_ManaCost", "HudButton_NotEnoughResource",
            "HudButton_PassiveFrame", "HudButton_PassiveUnderlay", "HudItemSlot_Active", "HudItemSlot_Consumable",
            "HudItemSlot_Empty", "HudItemSlot_Normal", "HudItemSlot_Unusable", "HudFrame_GoldIcon",
            // The hero status window's underlays and frame.
            "HudStatus_Underlay", "HudStatus_StatisticsUnderlay", "HudStatus_Frame",
            // The hero bottom bar's underlay and end caps.
            "HudBottomBar_Underlay", "HudBottomBar_LeftEndCap", "HudBottomBar_RightEndCap",
            // The minimap's, with the game length clock's frame and the ping and menu buttons' icons.
            "HudMiniMap_Underlay", "HudMiniMap_Frame", "HudMiniMap_Frustum", "HudMiniMap_TargetLocation",
            "HudMiniMap_TargetLocationActive", "HudMiniMap_MenuIcon", "HudMiniMap_AlertPingIcon",
            "HudMiniMap_RetreatPingIcon", "HudFrame_GameLengthOverlay",
            // The day and night indicator's stills and hand, and the clock's underlays by day and night.
            "DayNight_DayUnderlay", "DayNight_NightUnderlay", "HudDayNight_Day", "HudDayNight_Night",
            "HudDayNight_Hand",
            // The portraits of the hero the tests' seats take.
            "HeroWide_Marrowind", "HeroPortrait_Marrowind",
            // The chat's lists, entry, line icons and containers.
            "HudChat_ScrollBarUnderlay", "HudChat_ScrollBarThumbUnderlay", "HudChat_ScrollBarThumbIcon",
            "HudChat_EntryUnderlay", "HudChat_Icon_Help", "HudChat_Icon_Error", "HudChat_Icon_Notification",
            "HudChat_Icon_QorGlobalChat", "HudChat_Icon_SurrenderVoteStarted", "HudChat_Icon_SurrenderVoteSucceeded",
            "HudChat_Icon_EnemySurrenderVoteSucceeded", "HudChat_Icon_SurrenderVoteFailed",
            "HudChat_Icon_TwitchMessageFromSelf", "HudChat_Icon_TwitchMessageFromViewer",
            "HudChat_Tabs_oneTab_oneActive", "HudChat_Tabs_oneTab_oneActive_oneHover", "HudChat_Tabs_twoTab_oneActive",
            "HudChat_Tabs_twoTab_oneActive_oneHover", "HudChat_Tabs_twoTab_oneActive_twoHover",
            "HudChat_Tabs_twoTab_twoActive", "HudChat_Tabs_twoTab_twoActive_oneHover",
            "HudChat_Tabs_twoTab_twoActive_twoHover", "HudChat_TopBarRight", "HudChat_Body",
            // The ping wheels' underlays, icons and cancel marks.
            "HudPing_WheelUnderlay", "HudPing_WheelUnderlayLit", "HudPing_CancelIcon", "HudPing_CancelIconActive",
            "HudPing_Alert", "HudPing_Alert_Active", "HudPing_Retreat", "HudPing_Retreat_Active", "HudPing_Danger",
            "HudPing_Danger_Active", "HudPing_OnMyWay", "HudPing_OnMyWay_Active", "HudPing_AssistMe",
            "HudPing_AssistMe_Active", "HudPing_HeroMissing", "HudPing_HeroMissing_Active",
            // The top bars' frame and team windows.
            "HudTopBar_Center", "HudTopBar_LeftEndCap", "HudTopBar_RightEndCap", "HudTeam_Decoration",
            "HudTeam_QuestValueUnderlay", "HudTeam_Bar", "HudTeam_Offline",
            // The team members' health and resource bars, in the hero overlay's look.
            "Hud_HeroOverlay_BarRemaining", "Hud_HeroOverlay_BarLagged", "Hud_HeroOverlay_BarLost",
            // The duel window's panels, pips, bars and the duel's kill limits' icons.
            "HudDuel_ScoreUnderlay", "HudDuel_PipUnderlay", "HudDuel_Pip", "HudDuel_HeroKills",
            "HudDuel_StructureKills", "HudDuel_MinionKills", "Hud_UnitBar_Progress_Underlay",
            "Hud_UnitBar_Progress_Fill", "Hud_UnitBar_Progress_Fill_EndCap", "Hud_UnitBar_Progress_Missing"};
}

// The brush animations the shipped HUD names (the day and night indicator's), for a test that sets
// up a brush animation system of its own.
inline std::vector<std::string> ShippedHudBrushAnimationNames()
{
    return {"HudDayNight_DayStartAnimation", "HudDayNight_DayEndAnimation", "HudDayNight_NightStartAnimation",
            "HudDayNight_NightEndAnimation"};
}
