// Choices of the in-match HUD: chat channels, duel scores, the event log, major alerts, pings in
// the main view, the shop window and end-of-match rewards.
#pragma once

#include "Core/Type/EnumNames.h"

enum class HudChatChannelType : int32_t
{
    Invalid = -1,
    General = 0,
    Combat,
    Twitch,
    Steam,
};
constexpr int32_t kHudChatChannelTypeCount = 4;
const EnumNames& GetEnumNames(HudChatChannelType);

enum class DuelScoreRenderType : int32_t
{
    Invalid = -1,
    LowestHealth = 0,
    PipBar,
    ProgressBar,
};
constexpr int32_t kDuelScoreRenderTypeCount = 3;
const EnumNames& GetEnumNames(DuelScoreRenderType);

enum class GameEventLogEventType : int32_t
{
    Invalid = -1,
    Capture = 0,
    HeroKill,
    StructureKill,
    BossCreepKill,
};
constexpr int32_t kGameEventLogEventTypeCount = 4;
const EnumNames& GetEnumNames(GameEventLogEventType);

enum class GameEventVisibilityBehaviour : int32_t
{
    Invalid = -1,
    Always = 0,
    PrimaryIsDetectedOrSecondaryAllied,
};
constexpr int32_t kGameEventVisibilityBehaviourCount = 2;
const EnumNames& GetEnumNames(GameEventVisibilityBehaviour);

enum class MajorAlertNameRenderLocation : int32_t
{
    Invalid = -1,
    None = 0,
    PrimaryText,
    SubText,
};
constexpr int32_t kMajorAlertNameRenderLocationCount = 3;
const EnumNames& GetEnumNames(MajorAlertNameRenderLocation);

enum class PingRenderCategory : int32_t
{
    Invalid = -1,
    PreUnitMeshes = 0,
    PreMainViewOverlays,
    PostMainViewOverlays,
};
constexpr int32_t kPingRenderCategoryCount = 3;
const EnumNames& GetEnumNames(PingRenderCategory);

enum class PingRenderType : int32_t
{
    Invalid = -1,
    Decal = 0,
    Billboard,
    HeroName,
};
constexpr int32_t kPingRenderTypeCount = 3;
const EnumNames& GetEnumNames(PingRenderType);

enum class PingOrientation : int32_t
{
    Invalid = -1,
    Static = 0,
    PointToSender,
    SteadyRotation,
};
constexpr int32_t kPingOrientationCount = 3;
const EnumNames& GetEnumNames(PingOrientation);

enum class ShopWindowContext : int32_t
{
    Invalid = -1,
    FrontEnd = 0,
    Hud,
};
constexpr int32_t kShopWindowContextCount = 2;
const EnumNames& GetEnumNames(ShopWindowContext);

enum class ShopKeeperDialogItemGroupType : int32_t
{
    Invalid = -1,
    Adventurer = 0,
    BasicSword,
    BasicMagic,
    BasicDefense,
    Boots,
    Jungle,
    Merchant,
    Potion,
};
constexpr int32_t kShopKeeperDialogItemGroupTypeCount = 8;
const EnumNames& GetEnumNames(ShopKeeperDialogItemGroupType);

enum class PlayerGameRewardState : int32_t
{
    Invalid = -1,
    Yes = 0,
    NoIsAi,
    NoIsAfk,
    NoHasWarningLevel,
    NoQuitGame,
    NoGameHasNoRewardPoints,
    NoGameDurationTooShort,
};
constexpr int32_t kPlayerGameRewardStateCount = 7;
const EnumNames& GetEnumNames(PlayerGameRewardState);
