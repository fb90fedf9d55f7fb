#include "Game/Qor/QorRestClientPlayerCaching.h"

#include "Game/Steam/SteamAccount.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int64_t kCachedAccountId = 76561198000000077LL;
constexpr int64_t kOtherCachedAccountId = 76561198000000078LL;

bool PolicyRefetches(const QorRestRequestPolicy& policy)
{
    EXPECT_EQ(policy.fetch, QorRestFetchType::Fetch);
    return policy.refresh == QorRestRefreshType::Refetch;
}
} // namespace

TEST(QorRestClientPlayerCachingTest, EachContextOfAnAccountRefetchesOnceAfterItsVersionChanged)
{
    FakeSteamScope steam;
    QorRestClientPlayerCaching caching;
    SteamAccount* account = steam.GetSteam().GetAccount(kCachedAccountId);
    account->SetAccountCacheVersion(4);

    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kSummary, kCachedAccountId)));
    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kGoods, kCachedAccountId)));
    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kSummary, kCachedAccountId)));

    account->SetAccountCacheVersion(5);
    EXPECT_TRUE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kSummary, kCachedAccountId)));
    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kSummary, kCachedAccountId)));
    // The summary's refetch leaves the goods' own value as it was: they refetch once too.
    EXPECT_TRUE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kGoods, kCachedAccountId)));
    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kGoods, kCachedAccountId)));
    // A context first asked after the change was still taken at the version of the first ask.
    EXPECT_TRUE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kHeroKits, kCachedAccountId)));
    // Another account has values of its own.
    EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(QorRestClientPlayerCaching::kSummary, kOtherCachedAccountId)));

    EXPECT_EQ(steam.LineCount("QorRestClientPlayerCaching context value has changed { AccountId:76561198000000077 , "
                              "Context:1 , LastKnownValue:4 , CurrentValue:5 }"),
              1);
    EXPECT_EQ(steam.LineCount("QorRestClientPlayerCaching context value has changed { AccountId:76561198000000077 , "
                              "Context:2 , LastKnownValue:4 , CurrentValue:5 }"),
              1);
    EXPECT_TRUE(steam.output.IsClean()) << CapturedReportsText(steam.output);
}

TEST(QorRestClientPlayerCachingTest, AContextOutsideTheSixIsReportedAndFetchesAsUsual)
{
    FakeSteamScope steam;
    QorRestClientPlayerCaching caching;
    for (int32_t context : {-1, QorRestClientPlayerCaching::kContextCount})
        EXPECT_FALSE(PolicyRefetches(caching.GetPolicy(context, kCachedAccountId)));
    EXPECT_EQ(steam.output.Asserts(), (std::vector<std::string>{"IsIndexValid(i)", "IsIndexValid(i)"}));
}
