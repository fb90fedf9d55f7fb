/*
 * Gives the alert types their names and checks at compile time that the last type matches the
 * count.
 */
#include "Game/WorldClient/WorldClientAlertType.h"

static_assert(static_cast<int32_t>(WorldClientAlertType::QuestObjectivePosition) + 1 == kWorldClientAlertTypeCount);
DEFINE_ENUM_NAMES(WorldClientAlertType, kWorldClientAlertTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "TeamStructureUnderAttack", "TeamPointBeingCaptured", "QuestObjectiveUnit", "QuestObjectivePosition")
