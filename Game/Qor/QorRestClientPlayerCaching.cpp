/*
 * Turns a change in an account's single cache version into one refetch per context, by remembering
 * for each context the version it last saw.
 */
#include "Game/Qor/QorRestClientPlayerCaching.h"

#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccount.h"

int32_t QorRestClientPlayerCaching::CurrentVersion(int64_t accountId)
{
    if (g_steam == nullptr)
        return 0;
    return g_steam->GetAccount(static_cast<uint64_t>(accountId))->GetAccountCacheVersion();
}

QorRestRequestPolicy QorRestClientPlayerCaching::GetPolicy(int32_t context, int64_t accountId)
{
    QorRestRequestPolicy policy;
    if (!ASSERT_AS(context >= 0 && context < kContextCount, "IsIndexValid(i)"))
        return policy;
    const int32_t current = CurrentVersion(accountId);
    auto entry = contextValues.find(accountId);
    if (entry == contextValues.end())
    {
        std::array<int32_t, kContextCount> values;
        // The first call for an account sets all six contexts, so none refetches until the version
        // moves.
        values.fill(current);
        contextValues.emplace(accountId, values);
        return policy;
    }
    // Example: all hold 3 and the version becomes 4. kSummary refetches and stores 4; kGoods still
    // holds 3, so its own next call refetches too.
    int32_t& known = entry->second[static_cast<size_t>(context)];
    if (known != current)
    {
        OUTPUT_PRINT("QorRestClientPlayerCaching context value has changed { AccountId:%lld , Context:%d , "
                     "LastKnownValue:%d , CurrentValue:%d }",
                     static_cast<long long>(accountId), context, known, current);
        known = current;
        policy.refresh = QorRestRefreshType::Refetch;
    }
    return policy;
}
