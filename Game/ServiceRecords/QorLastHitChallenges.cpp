#include "Game/ServiceRecords/QorLastHitChallenges.h"

namespace
{
QorLastHitChallenges* g_qorLastHitChallenges = nullptr;
}

QorLastHitChallenges* GetQorLastHitChallenges()
{
    return g_qorLastHitChallenges;
}

void SetQorLastHitChallenges(QorLastHitChallenges* service)
{
    g_qorLastHitChallenges = service;
}
