/*
 * Defines the text names of the HUD enums declared in the header, one block per enum. Each block
 * first checks at compile time that the enum's last value plus one equals its count constant, then
 * lists the names in the order of the header's value list. A new value therefore has to be entered
 * in both files at the same position.
 */
#include "Game/Window/Hud/HudEnums.h"

// Steam plus one must equal the count, so with four values Steam has to be 3. A value appended
// after Steam in the header breaks the build here until this check and the names below follow.
static_assert(static_cast<int32_t>(HudChatChannelType::Steam) + 1 == kHudChatChannelTypeCount);
// The check above looks at the last value alone, so it does not cover the order of the names
// before it; keep that order equal to the header's.
DEFINE_ENUM_NAMES(HudChatChannelType, kHudChatChannelTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "General",
                  "Combat", "Twitch", "Steam")

static_assert(static_cast<int32_t>(DuelScoreRenderType::ProgressBar) + 1 == kDuelScoreRenderTypeCount);
DEFINE_ENUM_NAMES(DuelScoreRenderType, kDuelScoreRenderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "LowestHealth", "PipBar", "ProgressBar")

static_assert(static_cast<int32_t>(GameEventLogEventType::BossCreepKill) + 1 == kGameEventLogEventTypeCount);
DEFINE_ENUM_NAMES(GameEventLogEventType, kGameEventLogEventTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Capture", "HeroKill", "StructureKill", "BossCreepKill")

static_assert(static_cast<int32_t>(GameEventVisibilityBehaviour::PrimaryIsDetectedOrSecondaryAllied) + 1 ==
              kGameEventVisibilityBehaviourCount);
DEFINE_ENUM_NAMES(GameEventVisibilityBehaviour, kGameEventVisibilityBehaviourCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Always", "PrimaryIsDetectedOrSecondaryAllied")

static_assert(static_cast<int32_t>(MajorAlertNameRenderLocation::SubText) + 1 == kMajorAlertNameRenderLocationCount);
// MajorAlert compares these values as plain integers when it decides which text a name goes into.
// None matches neither of the two texts, so a name located there is left out of both.
DEFINE_ENUM_NAMES(MajorAlertNameRenderLocation, kMajorAlertNameRenderLocationCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "None", "PrimaryText", "SubText")

static_assert(static_cast<int32_t>(PingRenderCategory::PostMainViewOverlays) + 1 == kPingRenderCategoryCount);
DEFINE_ENUM_NAMES(PingRenderCategory, kPingRenderCategoryCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "PreUnitMeshes", "PreMainViewOverlays", "PostMainViewOverlays")

static_assert(static_cast<int32_t>(PingRenderType::HeroName) + 1 == kPingRenderTypeCount);
DEFINE_ENUM_NAMES(PingRenderType, kPingRenderTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Decal", "Billboard",
                  "HeroName")

static_assert(static_cast<int32_t>(PingOrientation::SteadyRotation) + 1 == kPingOrientationCount);
DEFINE_ENUM_NAMES(PingOrientation, kPingOrientationCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Static",
                  "PointToSender", "SteadyRotation")

static_assert(static_cast<int32_t>(ShopWindowContext::Hud) + 1 == kShopWindowContextCount);
DEFINE_ENUM_NAMES(ShopWindowContext, kShopWindowContextCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "FrontEnd",
                  "Hud")

static_assert(static_cast<int32_t>(ShopKeeperDialogItemGroupType::Potion) + 1 == kShopKeeperDialogItemGroupTypeCount);
DEFINE_ENUM_NAMES(ShopKeeperDialogItemGroupType, kShopKeeperDialogItemGroupTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Adventurer", "BasicSword", "BasicMagic", "BasicDefense", "Boots", "Jungle",
                  "Merchant", "Potion")

static_assert(static_cast<int32_t>(PlayerGameRewardState::NoGameDurationTooShort) + 1 == kPlayerGameRewardStateCount);
DEFINE_ENUM_NAMES(PlayerGameRewardState, kPlayerGameRewardStateCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Yes",
                  "NoIsAi", "NoIsAfk", "NoHasWarningLevel", "NoQuitGame", "NoGameHasNoRewardPoints",
                  "NoGameDurationTooShort")
