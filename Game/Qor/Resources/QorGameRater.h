// The games the local account has rated (liked): each game once. A game counts as rated from the
// moment its RateGameRequest was sent; the answer is only logged, so a refused rating stays
// recorded. Kept across runs in the user's cloud as "qor_game_rater.json", read once at start-up
// and written whole at shutdown when changed. The file is outside input: one above kMaxFileBytes
// is reported and read as empty, and a broken file keeps what was read before the fault.
// Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Game/ServiceRecords/QorResourceEnums.h"

#include <cstdint>
#include <set>

class QorClient;

namespace Qor
{
class RateGameResponse;
} // namespace Qor

class QorGameRater
{
public:
    static constexpr const char* kFileName = "qor_game_rater.json";
    static constexpr int32_t kMaxFileBytes = 1024 * 1024;

    explicit QorGameRater(QorClient& client);

    // InvalidGameId for 0, AlreadyRated for a rated game, else CanRate.
    QorCanRateGameResult GetCanRateGame(int64_t gameId) const;
    // Refused with the assertion "CanRateGame(gameId) == QorCanRateGameResult::CanRate" unless
    // the game can be rated; recorded when the request was sent.
    void RateGame(int64_t gameId);
    void OnRateGameResponse(const Qor::RateGameResponse& response);

    // Empties the record, then reads the cloud file.
    void LoadFile();
    // Writes the record whole to the cloud file; the caller clears isChanged.
    void SaveFile();
    // The file's text into the record (emptied first), its faults logged.
    void Parse(const char* text);
    DynamicString ToJson() const;

    const std::set<int64_t>& RatedGameIds() const { return ratedGameIds; }

    bool isChanged = false;

private:
    QorClient& client;
    // Ordered, so that the saved file does not depend on addresses.
    std::set<int64_t> ratedGameIds;
};
