// Stands in for the online service's last-hit-challenge resource while it lives: keeps the hero
// names asked for and the completed challenges handed over.
#pragma once

#include "Game/ServiceRecords/LastHitChallengeReport.h"
#include "Game/ServiceRecords/QorLastHitChallenges.h"

#include <string>
#include <vector>

class RecordingLastHitChallenges : public QorLastHitChallenges
{
public:
    RecordingLastHitChallenges()
        : previous(GetQorLastHitChallenges())
    {
        SetQorLastHitChallenges(this);
    }
    ~RecordingLastHitChallenges() { SetQorLastHitChallenges(previous); }
    RecordingLastHitChallenges(const RecordingLastHitChallenges&) = delete;
    RecordingLastHitChallenges& operator=(const RecordingLastHitChallenges&) = delete;

    void RequestHeroGameReport(const char* heroName) override { requestedHeroes.emplace_back(heroName); }
    void RegisterCompletedChallenge(const Qor::LastHitChallengeReport& report) override { reports.push_back(report); }

    std::vector<std::string> requestedHeroes;
    std::vector<Qor::LastHitChallengeReport> reports;

private:
    QorLastHitChallenges* previous;
};
