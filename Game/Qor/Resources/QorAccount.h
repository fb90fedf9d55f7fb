// The logged-in player's account as the online service describes it: level and experience,
// karma, boosts, reward points, the warning, and the goods the account owns. Filled by the log-in
// answer and kept current by the service's answers; every change the front end shows is
// announced with AccountChanged. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/Generated/AccountBoosts.h"
#include "Game/Qor/Generated/AccountLevel.h"
#include "Game/Qor/Generated/AccountWarning.h"
#include "Game/Qor/Generated/Good.h"
#include "Game/Qor/Generated/GoodChange.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class AccountKarmaLevelNotify;
class AppealAccountWarningResponse;
class FriendRecruitmentCompleted;
class GameFinishedChangesApplied;
class LoginResponse;
class TradeNotify;
class TwitchStreamRewardReceivedNotify;
class UseGoodResponse;
} // namespace Qor

class QorAccount
{
public:
    QorAccount();

    // The first good of that type whose name is goodName exactly; null when there is none.
    const Qor::Good* FindGood(Qor::GoodType goodType, const char* goodName) const;
    // The good exists with a quantity of at least 1.
    bool HasGood(Qor::GoodType goodType, const char* goodName) const;
    // 1 plus the quantity of the first HeroKitSlot good; 1 without one.
    int32_t GetMaxHeroKitCount() const;
    // Every ingredient of the recipe good is owned in at least the quantity the recipe takes; an
    // unknown recipe asserts and answers true.
    bool HasRecipeIngredients(Qor::GoodType goodType, const char* recipeName) const;
    // Every page of the lore book is owned; an unknown book asserts and answers true.
    bool HasAllLoreBookPages(const char* loreBookName) const;

    // Adds quantity of the good: onto the existing good when the good library marks it stacking,
    // else as that many separate goods. Hero and ChestItemBundle goods, a quantity below 1 and an
    // empty name assert and add nothing; so does a non-stacking quantity above the archive's
    // element limit, which only the service's word could ask for. No signal.
    void AddGood(Qor::GoodType goodType, int32_t quantity, const char* goodName, int64_t spawnerAccountId);
    // Removes quantity of the good, across as many entries as it takes (a non-stacking good is
    // held one entry per unit); an entry that reaches 0 leaves the list. What could not be
    // removed is reported; no quantity ever goes below 0. No signal.
    void RemoveGoodNoSignal(Qor::GoodType goodType, const char* goodName, int32_t quantity);
    // A positive delta adds (with the change's spawner), a negative one removes; 0 is logged and
    // ignored.
    void ApplyGoodChange(const Qor::GoodChange& goodChange);
    // Each change in order, then AccountChanged once.
    void ApplyGoodChanges(const DynamicVector<Qor::GoodChange>& goodChanges);
    // Adds the ingredients the account lacks for the recipe.
    void AddMissingRecipeIngredients(Qor::GoodType goodType, const char* recipeName);
    // One key of the chest's key good, when the chest needs one.
    void AddChestKey(const char* chestName);

    // The account's part of a successful log-in; AccountChanged.
    void OnLogin(const Qor::LoginResponse& response);
    // An Ok answer to a use of a good: its good changes, then the level's; the boosts and the
    // level when it carries them; AccountChanged.
    void ApplyUseGoodResponse(const Qor::UseGoodResponse& response);
    // Copies the level fields; a lower level asserts but is still stored. When the level rose,
    // the rewards wait to be shown. No signal.
    void SetAccountLevel(const Qor::AccountLevel& newLevel, const DynamicVector<Qor::GoodChange>& levelRewards);
    // The karma level and the goods that came with it; AccountChanged. A rise holds the goods
    // back as karma rewards until the portal shows them. The player's summaries are marked to be
    // fetched again on their next use.
    void SetKarmaLevel(int32_t newKarmaLevel, const DynamicVector<Qor::GoodChange>& goodChanges);
    void OnAccountKarmaLevelNotify(const Qor::AccountKarmaLevelNotify& notify);
    void OnFriendRecruitmentCompleted(const Qor::FriendRecruitmentCompleted& message);
    // The good change of a trade; AccountChanged, then TradeReceived.
    void OnTradeNotify(const Qor::TradeNotify& notify);
    void OnTwitchStreamRewardReceivedNotify(const Qor::TwitchStreamRewardReceivedNotify& notify);
    void OnAppealAccountWarningResponse(const Qor::AppealAccountWarningResponse& response);
    // A finished game's results: its goods, level, boosts, warning and reward points, the level
    // rewards held back, GameResultsApplied; the player's summaries and every hero summary of the
    // hero list are marked to be fetched again, and other clients are told that the cached
    // account changed.
    void OnGameFinishedChangesApplied(const Qor::GameFinishedChangesApplied& message);

    // The warning, karma or fault changes the front end shows in dialogs wait for their moment:
    // every frame while logged in, a pending warning is put in force once no match runs
    // (AccountChanged, and AccountWarningReceived when it leaves more games to serve than the
    // one before). Level and karma rewards wait for the front end's portal, which this client
    // does not have yet: they stay pending.
    void Update(bool isClientWorldSetUp);
    // The account's warning, as AccountWarningNotify and the log-in answer give it: held back
    // until no match runs.
    void SetPendingWarning(const Qor::AccountWarning& newWarning);
    // Back to the logged-out state; the warning in force stays.
    void Reset();

    bool HasAccountData() const { return hasAccountData; }
    // The account the service logged in; 0 before.
    int64_t AccountId() const { return accountId; }
    int32_t ModeratorLevel() const { return moderatorLevel; }
    const Qor::AccountLevel& Level() const { return level; }
    int32_t KarmaLevel() const { return karmaLevel; }
    const Qor::AccountBoosts& Boosts() const { return boosts; }
    const Qor::AccountWarning& Warning() const { return warning; }
    int32_t RewardPoints() const { return rewardPoints; }
    const DynamicVector<Qor::Good>& Goods() const { return goods; }
    // Copies of the HeroGear goods.
    const DynamicVector<Qor::Good>& OwnedGear() const { return ownedGear; }
    // Bundles, and chests that need no key.
    int32_t OpenableCount() const { return openableCount; }
    bool HasPendingWarning() const { return hasPendingWarning; }
    const Qor::AccountWarning& PendingWarning() const { return pendingWarning; }
    bool HasPendingLevelRewards() const { return hasPendingLevelRewards; }
    const DynamicVector<Qor::GoodChange>& PendingLevelRewards() const { return pendingLevelRewards; }
    bool HasPendingKarmaRewards() const { return hasPendingKarmaRewards; }
    const DynamicVector<Qor::GoodChange>& PendingKarmaRewards() const { return pendingKarmaRewards; }

private:
    void RaiseAccountChanged();
    // The player's summary and partial summary are fetched again on their next use.
    void MarkSummariesForRefetch() const;
    // ownedGear and openableCount after goods of that type changed.
    void Rederive(Qor::GoodType goodType);
    void RebuildOwnedGear();
    void RecountOpenables();

    int32_t moderatorLevel = 0;
    bool hasAccountData = false;
    int64_t accountId = 0;
    Qor::AccountLevel level;
    int32_t karmaLevel = -1;
    Qor::AccountBoosts boosts;
    Qor::AccountWarning warning;
    DynamicVector<Qor::Good> goods;
    DynamicVector<Qor::Good> ownedGear;
    int32_t openableCount = 0;
    int32_t rewardPoints = 0;
    bool hasPendingWarning = false;
    Qor::AccountWarning pendingWarning;
    bool hasPendingLevelRewards = false;
    DynamicVector<Qor::GoodChange> pendingLevelRewards;
    bool hasPendingKarmaRewards = false;
    DynamicVector<Qor::GoodChange> pendingKarmaRewards;
};
