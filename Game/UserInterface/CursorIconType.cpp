/*
 * Gives each cursor image its archive name by position, so the strings must follow the
 * enumeration's order and number exactly kCursorIconTypeCount, which is 18.
 */
#include "Game/UserInterface/CursorIconType.h"

DEFINE_ENUM_NAMES(CursorIconType, kCursorIconTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Default",
                  "DefaultTargetHeroOnly", "DefaultTargetNonHeroOnly", "OverOwned", "OverHostile",
                  "OverHostileCannotTarget", "OverOther", "OverOtherCannotTarget", "Pan", "Attack",
                  "AttackCannotTarget", "Move", "UseAbility", "CaptureTarget", "PickUp", "Shop", "DefaultPing",
                  "RetreatPing")
