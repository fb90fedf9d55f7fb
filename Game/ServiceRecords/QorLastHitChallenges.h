// The online service's last-hit-challenge resource: the player's earlier result with a hero, and
// the result of a challenge just completed. The program holds at most one implementation; without
// one nothing is asked or sent.
#pragma once

namespace Qor
{
class LastHitChallengeReport;
}

class QorLastHitChallenges
{
public:
    // heroName: the hero's definition name, or "name:id" when the hero's proxy has an id.
    virtual void RequestHeroGameReport(const char* heroName) = 0;
    virtual void RegisterCompletedChallenge(const Qor::LastHitChallengeReport& report) = 0;

protected:
    ~QorLastHitChallenges() = default;
};

// The program's implementation, or null.
QorLastHitChallenges* GetQorLastHitChallenges();
void SetQorLastHitChallenges(QorLastHitChallenges* service);
