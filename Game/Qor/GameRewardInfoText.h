// The log form of a game's reward rules, "{ Win:%d , Loss:%d , OverTime:%d (%d - %d seconds) }".
#pragma once

#include "Core/String/FixedString.h"

namespace Qor
{
class GameRewardInfo;
}

FixedString<256> GameRewardInfoText(const Qor::GameRewardInfo& info);
