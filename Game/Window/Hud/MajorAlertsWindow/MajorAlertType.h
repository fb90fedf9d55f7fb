// The announcements the major alerts window has a definition of its own for, in the order of its
// definition's records.
#pragma once

#include "Core/Type/EnumNames.h"

#define MAJOR_ALERT_TYPE_VALUES(VALUE) \
    VALUE(FirstBlood)                  \
    VALUE(NormalKill)                  \
    VALUE(MultiKill2)                  \
    VALUE(MultiKill3)                  \
    VALUE(MultiKill4)                  \
    VALUE(MultiKill5)                  \
    VALUE(Ace)                         \
    VALUE(KillStreak3)                 \
    VALUE(KillStreak4)                 \
    VALUE(KillStreak5)                 \
    VALUE(KillStreak6)                 \
    VALUE(KillStreak7)                 \
    VALUE(TowerKilled)                 \
    VALUE(LaneInhibitorKilled)         \
    VALUE(LaneInhibitorMadeAlive)      \
    VALUE(QuestStarted)                \
    VALUE(QuestFinishedSuccess)        \
    VALUE(QuestFinishedExpired)        \
    VALUE(QuestFinishedFailure)
DEFINE_LISTED_ENUM(MajorAlertType, kMajorAlertTypeCount, MAJOR_ALERT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
