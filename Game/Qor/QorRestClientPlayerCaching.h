// Decides, per player and per kind of player data, whether the REST client's cached response
// must be fetched again: each account keeps the account-cache version Steam last showed for each
// context, and a context whose version changed refetches once. Lives as long as the REST client
// and is never emptied. Main thread only.
#pragma once

#include "Game/Qor/QorRestRequestPolicy.h"

#include <array>
#include <cstdint>
#include <map>

class QorRestClientPlayerCaching
{
public:
    static constexpr int32_t kContextCount = 6;
    // The contexts of the per-player calls; 4 is not used.
    static constexpr int32_t kPartialSummary = 0;
    static constexpr int32_t kSummary = 1;
    static constexpr int32_t kGoods = 2;
    static constexpr int32_t kHeroKits = 3;
    static constexpr int32_t kHeroSummary = 5;

    // {Fetch, Refetch} when the account's version changed for the context since it was last
    // asked (logged), else {Fetch, None}. A context outside 0..5 is reported and answers the latter.
    QorRestRequestPolicy GetPolicy(int32_t context, int64_t accountId);

private:
    // The account's current version as Steam's record of it shows; 0 without Steam.
    static int32_t CurrentVersion(int64_t accountId);

    std::map<int64_t, std::array<int32_t, kContextCount>> contextValues;
};
