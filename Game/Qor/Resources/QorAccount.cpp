/*
 * Holds the player's account and changes it as service messages arrive. OnLogin replaces the
 * goods, and later messages apply differences through ApplyGoodChange, which leads to AddGood or
 * RemoveGoodNoSignal. The owned gear list and the count of openables are derived from the goods,
 * so a change to the goods has to be followed by Rederive or by both rebuilds. A warning from the
 * log-in waits until Update runs with no client world set up, and rewards of a risen level are
 * kept aside as pending. Watchers learn of changes through signals raised on QorClient.
 */
#include "Game/Qor/Resources/QorAccount.h"

#include "Core/Archive/Archive.h"
#include "Core/String/StringLib.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/AccountKarmaLevelNotify.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Qor/Generated/FriendRecruitmentCompleted.h"
#include "Game/Qor/Generated/GameFinishedChangesApplied.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/TradeNotify.h"
#include "Game/Qor/Generated/TwitchStreamRewardReceivedNotify.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Steam/Steam.h"
#include "Game/World/Goods/GoodLibrary.h"
#include "Game/World/WorldConst.h"

#include <algorithm>
#include <climits>

namespace
{
// Gives null while there are no world constants, so each caller has to deal with a missing
// definition.
const GoodDef* FindGoodDef(Qor::GoodType goodType, const char* goodName)
{
    return g_worldConst != nullptr ? g_worldConst->goods.FindGood(goodType, goodName) : nullptr;
}

// Type and name together identify a good; the same name under another type is a different good.
bool IsNamed(const Qor::Good& good, Qor::GoodType goodType, const char* goodName)
{
    return good.goodType == goodType && StringCompare(good.goodName, goodName) == 0;
}

// Heroes, skins and gear are looked up by their definitions (kits, lobbies, the hero pages),
// whose lookups assert the name's prefix: a name from the service outside its goods' naming is
// refused where it enters, once.
bool IsGoodNameAccepted(Qor::GoodType goodType, const char* goodName)
{
    const bool namesContent =
        goodType == Qor::GoodType::Hero || goodType == Qor::GoodType::HeroSkin || goodType == Qor::GoodType::HeroGear;
    // Types other than these three pass unchecked, and an empty name passes for all types.
    if (!namesContent || IsStringEmpty(goodName) || GoodLibrary::IsGoodNameOfType(goodName, goodType))
        return true;
    REPORT_ERROR("QorAccount : good refused, its name is no %s good : %s", ToString(goodType), goodName);
    return false;
}
} // namespace

QorAccount::QorAccount()
{
    pendingWarning.warningReason = Qor::WarningReason::Invalid;
}

// Returns the first match. A good that does not stack can have several entries of one unit, so the
// quantity found is not always the total owned. The pointer leads into goods and must not be kept
// across a change to that list.
const Qor::Good* QorAccount::FindGood(Qor::GoodType goodType, const char* goodName) const
{
    for (const Qor::Good& good : goods)
        if (IsNamed(good, goodType, goodName))
            return &good;
    return nullptr;
}

bool QorAccount::HasGood(Qor::GoodType goodType, const char* goodName) const
{
    const Qor::Good* good = FindGood(goodType, goodName);
    // An entry with a quantity of zero or less does not count as owned.
    return good != nullptr && good->quantity >= 1;
}

int32_t QorAccount::GetMaxHeroKitCount() const
{
    for (const Qor::Good& good : goods)
        if (good.goodType == Qor::GoodType::HeroKitSlot)
            return std::clamp(good.quantity, 0, INT32_MAX - 1) + 1;
    return 1;
}

// True when no ingredient falls short, so also for a recipe without ingredients. An unknown recipe
// is asserted and then answered with true.
bool QorAccount::HasRecipeIngredients(Qor::GoodType goodType, const char* recipeName) const
{
    const GoodDef* goodDef = FindGoodDef(goodType, recipeName);
    if (!ASSERT(goodDef != NULL))
        return true;
    for (const GoodIngredient& ingredient : goodDef->recipe.ingredient)
    {
        const Qor::Good* owned = FindGood(Qor::GoodType::Ingredient, ingredient.name);
        // The needed quantity is compared with a single entry: needing 5 with an entry of 4 fails,
        // and so does having no entry.
        if (owned == nullptr || owned->quantity < ingredient.quantity)
            return false;
    }
    return true;
}

// One unit of each page is enough. As with recipes, an unknown book is asserted and answered with
// true.
bool QorAccount::HasAllLoreBookPages(const char* loreBookName) const
{
    const GoodDef* goodDef = FindGoodDef(Qor::GoodType::LoreBook, loreBookName);
    if (!ASSERT(goodDef != NULL))
        return true;
    for (const GoodText& pageName : goodDef->loreBook.lorePageName)
        if (!HasGood(Qor::GoodType::LorePage, pageName))
            return false;
    return true;
}

// Stores a good in one of two forms: a stackable one as a single entry with a quantity, any other
// as one entry for each unit. Raises no signal; telling the watchers is left to the caller. Heroes
// and chest item bundles are not accepted here, nor are empty names or quantities below 1.
void QorAccount::AddGood(Qor::GoodType goodType, int32_t quantity, const char* goodName, int64_t spawnerAccountId)
{
    if (!ASSERT(goodType != Qor::GoodType::Hero) || !ASSERT(goodType != Qor::GoodType::ChestItemBundle) ||
        !ASSERT(quantity > 0) || !ASSERT(!IsStringEmpty(goodName)))
        return;
    if (!IsGoodNameAccepted(goodType, goodName))
        return;
    // Looked up silently because a missing definition is tolerated here: such a good is stored as
    // one that does not stack.
    const GoodDef* goodDef =
        g_worldConst != nullptr ? g_worldConst->goods.FindGoodSilently(goodType, goodName) : nullptr;
    if (goodDef != nullptr && goodDef->isStackable)
    {
        for (Qor::Good& good : goods)
            if (IsNamed(good, goodType, goodName))
            {
                // Added in 64 bits and then capped, so 2147483000 plus 1000 becomes 2147483647
                // instead of overflowing. The entry keeps the spawner account it was first stored
                // with.
                good.quantity = static_cast<int32_t>(std::min<int64_t>(int64_t{good.quantity} + quantity, INT32_MAX));
                Rederive(goodType);
                return;
            }
        Qor::Good& good = goods.PushBack();
        good.goodType = goodType;
        good.goodName.Clear();
        good.goodName.Append(goodName);
        good.quantity = quantity;
        good.spawnerAccountId = spawnerAccountId;
        Rederive(goodType);
        return;
    }
    // One entry a unit: a count the archive could never hold again is the service's error.
    if (quantity > kMaxElementCount)
    {
        REPORT_ERROR("AddGood refused { GoodType:%s , GoodName:%s , Quantity:%d }: a good that does not stack is "
                     "held one entry a unit, at most %d",
                     NameOrEmpty(goodType), goodName, quantity, kMaxElementCount);
        return;
    }
    // A quantity of 3 becomes three entries of 1, all with the same spawner account.
    for (int32_t i = 0; i < quantity; ++i)
    {
        Qor::Good& good = goods.PushBack();
        good.goodType = goodType;
        good.goodName.Clear();
        good.goodName.Append(goodName);
        good.quantity = 1;
        good.spawnerAccountId = spawnerAccountId;
    }
    Rederive(goodType);
}

// Works in two passes: units are first taken from the matching entries in list order, then emptied
// entries are deleted. When fewer units are held than asked for, those held still go and the
// shortage is reported afterwards.
void QorAccount::RemoveGoodNoSignal(Qor::GoodType goodType, const char* goodName, int32_t quantity)
{
    if (!ASSERT(quantity > 0))
        return;
    if (FindGood(goodType, goodName) == nullptr)
    {
        REPORT_ERROR("RemoveGoodNoSignal could not find good { GoodType:%s , GoodName:%s , Quantity:%d }",
                     NameOrEmpty(goodType), goodName, quantity);
        return;
    }
    // A good that does not stack is held one entry a unit: the quantity is taken across entries.
    int32_t left = quantity;
    for (Qor::Good& good : goods)
    {
        if (left == 0)
            break;
        if (!IsNamed(good, goodType, goodName))
            continue;
        // Taking 2 from entries of 1, 1 and 1 empties the first two and leaves the third. An entry
        // with a negative quantity yields nothing, rather than raising what is left to take.
        const int32_t taken = std::clamp(good.quantity, 0, left);
        good.quantity -= taken;
        left -= taken;
    }
    // Walked from the end so that a removal cannot make the loop skip an entry it has yet to test.
    for (int32_t i = goods.Count() - 1; i >= 0; --i)
        if (IsNamed(goods[i], goodType, goodName) && goods[i].quantity <= 0)
            goods.RemoveAt(i);
    if (left > 0)
        REPORT_ERROR("RemoveGoodNoSignal could not remove all of good { GoodType:%s , GoodName:%s , Quantity:%d , "
                     "Missing:%d }",
                     NameOrEmpty(goodType), goodName, quantity, left);
    Rederive(goodType);
}

// Raises no AccountChanged, so a caller applying a single change has to do so itself, as
// OnTradeNotify does.
void QorAccount::ApplyGoodChange(const Qor::GoodChange& goodChange)
{
    if (goodChange.quantityDelta == 0)
    {
        OUTPUT_PRINT("Ignoring empty AccountGoodChange");
        return;
    }
    if (goodChange.quantityDelta > 0)
        AddGood(goodChange.goodType, goodChange.quantityDelta, goodChange.goodName, goodChange.spawnerAccountId);
    else
        RemoveGoodNoSignal(goodChange.goodType, goodChange.goodName,
                           goodChange.quantityDelta == INT32_MIN ? INT32_MAX : -goodChange.quantityDelta);
}

// Watchers are told once, after the whole list is applied, and also when the list is empty.
void QorAccount::ApplyGoodChanges(const DynamicVector<Qor::GoodChange>& goodChanges)
{
    for (const Qor::GoodChange& goodChange : goodChanges)
        ApplyGoodChange(goodChange);
    RaiseAccountChanged();
}

// Tops up each ingredient to what the recipe needs: with 5 needed and 2 owned, 3 are added.
// Ingredients already sufficient are skipped, which also keeps AddGood from being handed a
// quantity below 1. No signal is raised.
void QorAccount::AddMissingRecipeIngredients(Qor::GoodType goodType, const char* recipeName)
{
    const GoodDef* recipeDef = FindGoodDef(goodType, recipeName);
    if (!ASSERT(recipeDef != NULL))
        return;
    for (const GoodIngredient& ingredient : recipeDef->recipe.ingredient)
    {
        const Qor::Good* owned = FindGood(Qor::GoodType::Ingredient, ingredient.name);
        const int32_t ownedCount = owned != nullptr ? std::max(owned->quantity, 0) : 0;
        if (ownedCount < ingredient.quantity)
            AddGood(Qor::GoodType::Ingredient, ingredient.quantity - ownedCount, ingredient.name, 0);
    }
}

// Adds nothing for a chest that opens without a key, and raises no signal.
void QorAccount::AddChestKey(const char* chestName)
{
    const GoodDef* chestDef = FindGoodDef(Qor::GoodType::Chest, chestName);
    if (!ASSERT(chestDef != NULL))
        return;
    if (chestDef->chest.HasKey())
        AddGood(Qor::GoodType::ChestKey, 1, chestDef->chest.chestKeyName, 0);
}

void QorAccount::OnLogin(const Qor::LoginResponse& response)
{
    moderatorLevel = response.moderatorLevel;
    hasAccountData = true;
    accountId = response.accountId;
    level = response.level;
    karmaLevel = response.karmaLevel;
    boosts = response.boosts;
    goods.Clear();
    for (const Qor::Good& good : response.goods)
        if (IsGoodNameAccepted(good.goodType, good.goodName))
            goods.PushBack(good);
    rewardPoints = response.rewardPoints;
    // The goods were filled in without AddGood, so Rederive has not run and both derived values
    // are rebuilt here, before the signal lets watchers read them.
    RebuildOwnedGear();
    RecountOpenables();
    // Only set aside here; Update puts it in force and decides whether to announce it.
    SetPendingWarning(response.warning);
    RaiseAccountChanged();
}

// Holds one warning at a time: a newer one replaces one still waiting.
void QorAccount::SetPendingWarning(const Qor::AccountWarning& newWarning)
{
    hasPendingWarning = true;
    pendingWarning = newWarning;
}

// Puts a waiting warning in force once no client world is set up; until then each call leaves it
// waiting.
void QorAccount::Update(bool isClientWorldSetUp)
{
    if (!hasPendingWarning || isClientWorldSetUp)
        return;
    // Read before the warning is overwritten. Going from 2 to 3 remaining games raises
    // AccountWarningReceived as well, while going from 3 to 2 raises only AccountChanged.
    const int32_t previousGamesRemaining = warning.gamesRemaining;
    warning = pendingWarning;
    hasPendingWarning = false;
    pendingWarning = Qor::AccountWarning();
    RaiseAccountChanged();
    if (warning.gamesRemaining > previousGamesRemaining)
    {
        QorSignal received(QorSignalType::AccountWarningReceived);
        QorClient::Raise(received);
    }
}

void QorAccount::ApplyUseGoodResponse(const Qor::UseGoodResponse& response)
{
    ApplyGoodChanges(response.accountGoodChanges);
    ApplyGoodChanges(response.levelIncreasedGoodChanges);
    if (response.hasAccountBoosts)
    {
        boosts = response.accountBoosts;
        RaiseAccountChanged();
    }
    // The level's goods were already added above; SetAccountLevel gets them only to remember them
    // as pending rewards.
    if (response.hasAccountLevel)
        SetAccountLevel(response.accountLevel, response.levelIncreasedGoodChanges);
    RaiseAccountChanged();
    if (g_steam != nullptr)
        g_steam->IncrementAccountCacheVersion();
}

// Neither adds the rewards to the goods nor raises AccountChanged; the caller does both. The
// rewards are kept only if the level number rose, and then replace any still pending.
void QorAccount::SetAccountLevel(const Qor::AccountLevel& newLevel, const DynamicVector<Qor::GoodChange>& levelRewards)
{
    ASSERT(newLevel.level >= level.level);
    const bool rose = newLevel.level > level.level;
    level = newLevel;
    if (rose)
    {
        hasPendingLevelRewards = true;
        pendingLevelRewards = levelRewards;
    }
    MarkSummariesForRefetch();
}

// Unlike SetAccountLevel, this applies the goods itself, so callers must not apply them
// beforehand. The karma level may also fall; the goods are then still applied but not kept as
// pending rewards.
void QorAccount::SetKarmaLevel(int32_t newKarmaLevel, const DynamicVector<Qor::GoodChange>& goodChanges)
{
    ApplyGoodChanges(goodChanges);
    const bool rose = newKarmaLevel > karmaLevel;
    karmaLevel = newKarmaLevel;
    RaiseAccountChanged();
    if (rose)
    {
        hasPendingKarmaRewards = true;
        pendingKarmaRewards = goodChanges;
    }
    MarkSummariesForRefetch();
}

void QorAccount::OnAccountKarmaLevelNotify(const Qor::AccountKarmaLevelNotify& notify)
{
    OUTPUT_PRINT("Qor => AccountKarmaLevelNotify { NewKarmaLevel:%d }", notify.newKarmaLevel);
    SetKarmaLevel(notify.newKarmaLevel, notify.accountGoodChanges);
}

void QorAccount::OnFriendRecruitmentCompleted(const Qor::FriendRecruitmentCompleted& message)
{
    OUTPUT_PRINT("Qor => FriendRecruitmentCompleted { RecruitedAccountId:%lld , NewKarmaLevel:%d }",
                 static_cast<long long>(message.recruitedAccountId), message.karmaLevel);
    SetKarmaLevel(message.karmaLevel, message.goodChanges);
}

void QorAccount::OnTradeNotify(const Qor::TradeNotify& notify)
{
    OUTPUT_PRINT("Qor => TradeNotify { GoodType:%s , GoodName:%s , QuantityDelta:%d }",
                 NameOrEmpty(notify.goodChange.goodType), notify.goodChange.goodName.GetBuffer(),
                 notify.goodChange.quantityDelta);
    // Changed before either signal goes out, so a watcher of TradeReceived finds the traded good
    // already in the account.
    ApplyGoodChange(notify.goodChange);
    RaiseAccountChanged();
    QorSignal traded(QorSignalType::TradeReceived);
    QorClient::Raise(traded);
}

void QorAccount::OnTwitchStreamRewardReceivedNotify(const Qor::TwitchStreamRewardReceivedNotify& notify)
{
    OUTPUT_PRINT("Qor => OnTwitchStreamRewardReceivedNotify { RewarderAccountId:%lld }",
                 static_cast<long long>(notify.rewarderAccountId));
    ApplyGoodChanges(notify.goodChanges);
    QorSignal received(QorSignalType::TwitchStreamRewardReceived);
    QorClient::Raise(received);
}

void QorAccount::OnAppealAccountWarningResponse(const Qor::AppealAccountWarningResponse& response)
{
    OUTPUT_PRINT("Qor => OnAppealAccountWarningResponse { StatusCode:%s }", NameOrEmpty(response.statusCode));
    QorSignal responded(QorSignalType::AppealAccountWarningResponded);
    responded.statusCode = response.statusCode;
    QorClient::Raise(responded);
}

void QorAccount::OnGameFinishedChangesApplied(const Qor::GameFinishedChangesApplied& message)
{
    ApplyGoodChanges(message.playerLevelIncreasedGoodChanges);
    ApplyGoodChanges(message.gameRewardGoodChanges);
    // Compared before level is overwritten, as the old number is gone afterwards.
    const bool rose = message.accountLevel.level > level.level;
    level = message.accountLevel;
    // Only these two fields are taken from the message's boosts; anything else in boosts stays as
    // it was.
    boosts.experienceGames = message.accountBoosts.experienceGames;
    boosts.experienceExpireTime = message.accountBoosts.experienceExpireTime;
    warning = message.accountWarning;
    rewardPoints = message.newRewardPoints;
    RaiseAccountChanged();
    if (rose)
    {
        hasPendingLevelRewards = true;
        // Only the level's goods become pending rewards. The game's own reward goods reach
        // watchers through the message in GameResultsApplied.
        pendingLevelRewards = message.playerLevelIncreasedGoodChanges;
    }
    QorSignal applied(QorSignalType::GameResultsApplied);
    // Points at the caller's message, so a watcher must copy whatever it needs beyond the raise.
    applied.gameFinishedChanges = &message;
    QorClient::Raise(applied);
    MarkSummariesForRefetch();
    if (g_qorRestClient != nullptr && g_worldConst != nullptr)
    {
        const QorRestRequestPolicy mark{QorRestFetchType::LookupOnly, QorRestRefreshType::Refetch};
        for (const HeroEntry& hero : g_worldConst->hero.hero)
        {
            GoodText heroName;
            GoodLibrary::GetGoodName(Qor::GoodType::Hero, hero.id.GetName(), heroName);
            // A hero for which no good name comes back is skipped. The summaries returned are not
            // used; the calls are made for the policy they carry.
            if (!heroName.IsEmpty())
                g_qorRestClient->GetPlayerHeroSummary(accountId, heroName, mark);
        }
    }
    if (g_steam != nullptr)
        g_steam->IncrementAccountCacheVersion();
}

// Called after level changes, for the account's full and partial summaries. Both results are
// dropped, and without a REST client nothing happens.
void QorAccount::MarkSummariesForRefetch() const
{
    if (g_qorRestClient == nullptr)
        return;
    const QorRestRequestPolicy mark{QorRestFetchType::LookupOnly, QorRestRefreshType::Refetch};
    g_qorRestClient->GetPlayerSummary(accountId, mark);
    g_qorRestClient->GetPlayerPartialSummary(accountId, mark);
}

void QorAccount::Reset()
{
    moderatorLevel = 0;
    hasAccountData = false;
    accountId = 0;
    level = Qor::AccountLevel();
    karmaLevel = 0;
    boosts = Qor::AccountBoosts();
    goods.Clear();
    // Both derived values are cleared by hand with the goods, or they would go on describing goods
    // no longer held. No signal is raised here.
    ownedGear.Clear();
    openableCount = 0;
    rewardPoints = 0;
    hasPendingWarning = false;
    pendingWarning = Qor::AccountWarning();
    pendingWarning.warningReason = Qor::WarningReason::Invalid;
    hasPendingLevelRewards = false;
    pendingLevelRewards.Clear();
    hasPendingKarmaRewards = false;
    pendingKarmaRewards.Clear();
}

void QorAccount::RaiseAccountChanged()
{
    QorSignal signal(QorSignalType::AccountChanged);
    QorClient::Raise(signal);
}

// Must run after goods has changed, since it reads the list anew. Types that feed neither derived
// value cost nothing.
void QorAccount::Rederive(Qor::GoodType goodType)
{
    if (goodType == Qor::GoodType::HeroGear)
        RebuildOwnedGear();
    if (goodType == Qor::GoodType::Chest || goodType == Qor::GoodType::Bundle)
        RecountOpenables();
}

// The list holds copies, so a changed quantity shows up in it only after this runs.
void QorAccount::RebuildOwnedGear()
{
    ownedGear.Clear();
    for (const Qor::Good& good : goods)
        if (good.goodType == Qor::GoodType::HeroGear)
            ownedGear.PushBack(good);
}

// Counts entries, not units: a bundle entry with a quantity of 3 adds 1. A chest counts only if
// its definition is known and asks for no key, so without world constants only bundles are
// counted.
void QorAccount::RecountOpenables()
{
    int64_t count = 0;
    for (const Qor::Good& good : goods)
    {
        if (good.goodType == Qor::GoodType::Bundle)
            ++count;
        else if (good.goodType == Qor::GoodType::Chest && g_worldConst != nullptr)
        {
            const GoodDef* chestDef = g_worldConst->goods.FindGoodSilently(Qor::GoodType::Chest, good.goodName);
            if (chestDef != nullptr && !chestDef->chest.HasKey())
                ++count;
        }
    }
    openableCount = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}
