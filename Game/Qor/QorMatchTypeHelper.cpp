#include "Game/Qor/QorMatchTypeHelper.h"

#include "Core/Utility/Output.h"

int32_t QorMatchTypeHelper::GetTeamSize(Qor::MatchType matchType)
{
    switch (matchType)
    {
    case Qor::MatchType::None:
        return 0;
    case Qor::MatchType::Siege_FiveVsFive:
    case Qor::MatchType::Siege_FiveVsAi:
    case Qor::MatchType::Siege_FiveVsEasyAi:
        return 5;
    case Qor::MatchType::Duel_OneVsOne:
    case Qor::MatchType::Duel_OneVsAi:
        return 1;
    case Qor::MatchType::Duel_TwoVsTwo:
        return 2;
    default:
        break;
    }
    ASSERT(false);
    return 0;
}
