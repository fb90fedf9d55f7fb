// Choices of the in-match HUD: chat channels, duel scores, the event log, major alerts, pings in
// the main view, the shop window and the shop keeper's item groups.
#pragma once

#include "Core/Type/EnumNames.h"

// The list takes the name of another macro as VALUE and applies it to each entry. For instance, a
// VALUE that expands to its argument and a comma turns the list into General, Combat, Twitch,
// Steam. Entries carry no separators of their own; the macro passed in has to supply them. Each
// line but the last ends in a backslash with nothing after it, and a // comment inside the list
// would swallow the entries that follow, because continued lines are joined before comments are
// removed.
#define HUD_CHAT_CHANNEL_TYPE_VALUES(VALUE) \
    VALUE(General)                          \
    VALUE(Combat)                           \
    VALUE(Twitch)                           \
    VALUE(Steam)
// The list is handed over by name, without arguments, so that DEFINE_LISTED_ENUM can apply it. The
// order of its entries matters: the source file's compile-time check expects the last entry to
// have the value count minus one, here Steam with 3 of 4, and the names there are given in the
// same order. The two trailing arguments, kEnumInvalidUnnamed and kEnumUnnamedIsEmpty, are
// repeated in the source file's DEFINE_ENUM_NAMES for the same enum, so a change to one goes with
// a change to the other.
DEFINE_LISTED_ENUM(HudChatChannelType, kHudChatChannelTypeCount, HUD_CHAT_CHANNEL_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DUEL_SCORE_RENDER_TYPE_VALUES(VALUE) \
    VALUE(LowestHealth)                      \
    VALUE(PipBar)                            \
    VALUE(ProgressBar)
DEFINE_LISTED_ENUM(DuelScoreRenderType, kDuelScoreRenderTypeCount, DUEL_SCORE_RENDER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define GAME_EVENT_LOG_EVENT_TYPE_VALUES(VALUE) \
    VALUE(Capture)                              \
    VALUE(HeroKill)                             \
    VALUE(StructureKill)                        \
    VALUE(BossCreepKill)
DEFINE_LISTED_ENUM(GameEventLogEventType, kGameEventLogEventTypeCount, GAME_EVENT_LOG_EVENT_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define GAME_EVENT_VISIBILITY_BEHAVIOUR_VALUES(VALUE) \
    VALUE(Always)                                     \
    VALUE(PrimaryIsDetectedOrSecondaryAllied)
DEFINE_LISTED_ENUM(GameEventVisibilityBehaviour, kGameEventVisibilityBehaviourCount,
                   GAME_EVENT_VISIBILITY_BEHAVIOUR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define MAJOR_ALERT_NAME_RENDER_LOCATION_VALUES(VALUE) \
    VALUE(None)                                        \
    VALUE(PrimaryText)                                 \
    VALUE(SubText)
DEFINE_LISTED_ENUM(MajorAlertNameRenderLocation, kMajorAlertNameRenderLocationCount,
                   MAJOR_ALERT_NAME_RENDER_LOCATION_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PING_RENDER_CATEGORY_VALUES(VALUE) \
    VALUE(PreUnitMeshes)                   \
    VALUE(PreMainViewOverlays)             \
    VALUE(PostMainViewOverlays)
DEFINE_LISTED_ENUM(PingRenderCategory, kPingRenderCategoryCount, PING_RENDER_CATEGORY_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define PING_RENDER_TYPE_VALUES(VALUE) \
    VALUE(Decal)                       \
    VALUE(Billboard)                   \
    VALUE(HeroName)
DEFINE_LISTED_ENUM(PingRenderType, kPingRenderTypeCount, PING_RENDER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define PING_ORIENTATION_VALUES(VALUE) \
    VALUE(Static)                      \
    VALUE(PointToSender)               \
    VALUE(SteadyRotation)
DEFINE_LISTED_ENUM(PingOrientation, kPingOrientationCount, PING_ORIENTATION_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define SHOP_WINDOW_CONTEXT_VALUES(VALUE) \
    VALUE(FrontEnd)                       \
    VALUE(Hud)
DEFINE_LISTED_ENUM(ShopWindowContext, kShopWindowContextCount, SHOP_WINDOW_CONTEXT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define SHOP_KEEPER_DIALOG_ITEM_GROUP_TYPE_VALUES(VALUE) \
    VALUE(Adventurer)                                    \
    VALUE(BasicSword)                                    \
    VALUE(BasicMagic)                                    \
    VALUE(BasicDefense)                                  \
    VALUE(Boots)                                         \
    VALUE(Jungle)                                        \
    VALUE(Merchant)                                      \
    VALUE(Potion)
DEFINE_LISTED_ENUM(ShopKeeperDialogItemGroupType, kShopKeeperDialogItemGroupTypeCount,
                   SHOP_KEEPER_DIALOG_ITEM_GROUP_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
