// The icon of a quest for each way it can stand for the active player, archived under the status
// names "Normal", "Won", "Lost" and "Expired".
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Quest/ActivePlayerQuestStatus.h"

using QuestIcons = EnumIndexedArray<ActivePlayerQuestStatus, BrushId, kActivePlayerQuestStatusCount>;
