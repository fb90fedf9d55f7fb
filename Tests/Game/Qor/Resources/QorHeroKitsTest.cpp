/*
 * Checks how hero kits are held for an account: which pages may be read, how a stored kit is
 * trimmed to the account's level and goods, and how kits arrive from a save or a REST answer. The
 * scene prepares the log-in answer in its constructor, so level, gear and pages take effect once a
 * test calls LogIn. Tests then store kits, read them back with GetHeroKit and count change signals
 * to tell a real change from a repeated one. The last test adds a REST client and watches the
 * fetch mark on its response.
 */
#include "Game/Qor/Resources/QorHeroKits.h"

#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/SaveHeroKitRequest.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/ServiceRecords/QorHeroKitHelper.h"
#include "Support/QorClientScene.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gear is listed by slot, with an empty string for an empty slot, so a comparison also shows
// whether names kept their positions. Item guides are left empty.
Qor::HeroKit MakeKit(int32_t pageIndex, const std::vector<int32_t>& points, const Strings& gear)
{
    Qor::HeroKit kit;
    kit.heroName.Append("Hero_Marrowind");
    kit.pageIndex = pageIndex;
    for (const int32_t value : points)
        kit.attributePoints.PushBack(value);
    for (const std::string& name : gear)
        kit.gearNames.PushBack().Append(name.c_str());
    return kit;
}

Strings GearOf(const Qor::HeroKit& kit)
{
    Strings names;
    for (const DynamicString& name : kit.gearNames)
        names.emplace_back(name.GetBuffer());
    return names;
}

std::vector<int32_t> PointsOf(const Qor::HeroKit& kit)
{
    return std::vector<int32_t>(kit.attributePoints.begin(), kit.attributePoints.end());
}

// The shipped goods with one more gear, and a client that logs in to an account of the given
// level owning the shipped gear and the given kit pages beyond the first.
class HeroKitsScene
{
public:
    HeroKitsScene(int32_t level, int32_t extraPages)
    {
        recorder.WatchSignals({QorSignalType::HeroKitChanged});
        // A gear good the account does not own.
        GoodDef& unowned = systems.EntitySystems().Constants().goods.good.PushBack();
        unowned.goodType = Qor::GoodType::HeroGear;
        unowned.goodName = "HeroGear-Unowned";
        // One point is within the gear limit of 2 at level 12, so when a kit loses this gear the
        // reason is the missing ownership, not the price.
        unowned.heroGear.pointCost = 1;
        Qor::LoginResponse response;
        response.statusCode = Qor::StatusCode::Ok;
        response.accountId = QorClientScene::kFakeSteamUserId;
        response.level.level = level;
        AddGood(response, Qor::GoodType::HeroGear, "HeroGear-Bonecarver", 1);
        // The account has one page plus the quantity of this good: extraPages 2 gives indices 0 to
        // 2. With 0 the good is left out rather than listed with quantity 0.
        if (extraPages > 0)
            AddGood(response, Qor::GoodType::HeroKitSlot, "HeroKitSlot", extraPages);
        // Has to be set before the test calls LogIn, as the client learns its level and goods from
        // this response.
        scene.service.SetLoginResponse(response);
    }
    ~HeroKitsScene() { scene.slots.DisconnectSlot(recorder); }

    QorHeroKits& Kits() { return scene.client.HeroKits(); }
    // HeroKitChanged is the one type the recorder watches, so other signals raised in a test do
    // not disturb the count.
    size_t ChangeCount() const { return recorder.signals.size(); }

    ScopedWorldSystems systems;
    QorClientScene scene;
    RecordingQorSlot recorder;

private:
    static void AddGood(Qor::LoginResponse& response, Qor::GoodType goodType, const char* name, int32_t quantity)
    {
        Qor::Good& good = response.goods.PushBack();
        good.goodType = goodType;
        good.goodName.Append(name);
        good.quantity = quantity;
    }
};
}

TEST(QorHeroKitsTest, PagesBeyondTheAccountsSlotsAssertAndGiveDefaultKits)
{
    // With 0 extra pages index 0 is the last valid one and 1 asserts; with 2, index 2 still works
    // and 3 asserts.
    for (const int32_t extraPages : {0, 2})
    {
        SCOPED_TRACE(extraPages);
        HeroKitsScene s(12, extraPages);
        ASSERT_TRUE(s.scene.LogIn());
        const Qor::HeroKit first = s.Kits().GetHeroKit("Hero_Marrowind", 0);
        EXPECT_TRUE(QorHeroKitHelper::AreHeroKitsEqual(QorHeroKits::MakeDefaultKit("Hero_Marrowind", 0), first));
        EXPECT_EQ(4, first.itemGuides.Count()) << "the hero's own guides";
        EXPECT_EQ(0, first.attributePoints.Count());

        // A kit comes back despite the assert, carrying the page index that was asked for.
        const Qor::HeroKit beyond = s.Kits().GetHeroKit("Hero_Marrowind", extraPages + 1);
        EXPECT_EQ(extraPages + 1, beyond.pageIndex);
        EXPECT_EQ(Strings{"pageIndex >= 0 && pageIndex < g_qorClient->Account().GetMaxHeroKitCount()"},
                  s.scene.Asserts());
        if (extraPages > 0)
        {
            EXPECT_EQ(extraPages, s.Kits().GetHeroKit("Hero_Marrowind", extraPages).pageIndex);
        }
    }
}

TEST(QorHeroKitsTest, StoredKitsAreHeldToTheAccountAndAnnouncedOnlyWhenTheyChange)
{
    HeroKitsScene s(12, 1);
    ASSERT_TRUE(s.scene.LogIn());
    // Level 12: 13 attribute points in all, gear of at most 2 points each; the account owns the
    // shipped gear (2 points) only.
    const Qor::HeroKit kit = MakeKit(1, {10, 5}, {"HeroGear-Bonecarver", "HeroGear-Unowned", "", ""});
    s.Kits().StoreHeroKit(kit);
    EXPECT_EQ(1u, s.ChangeCount());
    Qor::HeroKit stored = s.Kits().GetHeroKit("Hero_Marrowind", 1);
    // Points are granted from the front: 10 of the 13 go to the first attribute, which leaves 3 of
    // the 5 wanted for the second.
    EXPECT_EQ(std::vector<int32_t>({10, 3}), PointsOf(stored));
    // The refused gear turns into an empty slot instead of being removed, so the list keeps its
    // four places.
    EXPECT_EQ(Strings({"HeroGear-Bonecarver", "", "", ""}), GearOf(stored));
    // Storing does not fill in the hero's guides: a kit without them stays without, unlike a
    // default kit with its four.
    EXPECT_EQ(0, stored.itemGuides.Count()) << "the kit's own guides";

    // The stored form again: nothing to announce. The original differs from it and is stored anew.
    s.Kits().StoreHeroKit(stored);
    EXPECT_EQ(1u, s.ChangeCount());
    // The comparison uses the kit as handed in, before trimming. {10, 5} differs from the stored
    // {10, 3}, so it is announced although trimming leads to the same stored kit again.
    s.Kits().StoreHeroKit(kit);
    EXPECT_EQ(2u, s.ChangeCount());

    // The service may list more than a kit holds.
    const Qor::HeroKit longLists =
        MakeKit(0, std::vector<int32_t>(11, 1), {"", "", "", "HeroGear-Bonecarver", "HeroGear-Bonecarver"});
    // Eleven ones are cut to nine, and their sum of 9 is inside the 13 points, so here only the
    // list length limits them. The fifth gear name goes while the fourth stays in its slot. Each
    // list that is cut logs an error, but the kit is stored all the same.
    s.Kits().StoreHeroKit(longLists);
    stored = s.Kits().GetHeroKit("Hero_Marrowind", 0);
    EXPECT_EQ(std::vector<int32_t>(9, 1), PointsOf(stored));
    EXPECT_EQ(Strings({"", "", "", "HeroGear-Bonecarver"}), GearOf(stored));
    EXPECT_EQ(3u, s.ChangeCount());
    EXPECT_EQ(Strings({"Hero kit lists 11 attribute points; a kit holds at most 9",
                       "Hero kit lists 5 gear names; a kit holds at most 4"}),
              s.scene.Errors());
}

TEST(QorHeroKitsTest, ALowLevelAccountCannotAffordTheGearAndASavedKitIsSentThenStored)
{
    HeroKitsScene s(5, 0);
    ASSERT_TRUE(s.scene.LogIn());
    const Qor::HeroKit kit = MakeKit(0, {4, 4}, {"HeroGear-Bonecarver", "", "", ""});
    EXPECT_TRUE(s.Kits().SaveHeroKit(kit));
    const std::unique_ptr<Qor::Message> sent = s.scene.service.WaitForMessage(Qor::MessageId::SaveHeroKitRequest);
    ASSERT_NE(nullptr, sent);
    // The request carries the kit as the caller gave it, {4, 4} and the gear included; trimming
    // touches just the local copy.
    EXPECT_TRUE(QorHeroKitHelper::AreHeroKitsEqual(kit, static_cast<const Qor::SaveHeroKitRequest&>(*sent).heroKit));
    // Level 5: 6 points in all, gear of at most 1 point.
    const Qor::HeroKit stored = s.Kits().GetHeroKit("Hero_Marrowind", 0);
    // The first attribute takes 4 of the 6 points and 2 are left for the second. The gear costs 2,
    // above the limit of 1, so it is dropped although the account owns it.
    EXPECT_EQ(std::vector<int32_t>({4, 2}), PointsOf(stored));
    EXPECT_EQ(Strings({"", "", "", ""}), GearOf(stored));
    EXPECT_EQ(1u, s.ChangeCount());
    EXPECT_EQ(Strings(), s.scene.Errors());
}

// The kits the REST interface answers fill every page the account may use; a saved kit marks the
// hero's kits to be fetched again without fetching them now.
TEST(QorHeroKitsTest, FetchedKitsFillEveryPageAndASavedHeroIsMarkedForANewFetch)
{
    // Declared before the scene, so that the scene and its client are destroyed first, then the
    // global is put back, and only then does the REST client go.
    QorRestClient rest{nullptr};
    ScopedGlobal<QorRestClient> restGlobal(g_qorRestClient, &rest);
    HeroKitsScene s(12, 1);
    ASSERT_TRUE(s.scene.LogIn());
    // The client's own requests (its global statistics) are not the kits'.
    const int32_t responsesBefore = rest.ResponseCount();
    EXPECT_FALSE(s.Kits().AsyncGetHeroKits("Hero_Marrowind"));
    EXPECT_TRUE(s.scene.HasLine("AsyncGetHeroKits { HeroName:Hero_Marrowind }"));
    const QorRestRequestPolicy lookup{QorRestFetchType::LookupOnly, QorRestRefreshType::None};
    GetPlayerHeroKitsResponse* response =
        rest.GetPlayerHeroKits(QorClientScene::kFakeSteamUserId, "Hero_Marrowind", lookup);
    // One new response after both calls means that the lookup found the record AsyncGetHeroKits
    // had made instead of adding another.
    ASSERT_EQ(responsesBefore + 1, rest.ResponseCount()) << "the kits were asked for at the account's address";
    response->_accountId = QorClientScene::kFakeSteamUserId;
    response->_heroName.Append("Hero_Marrowind");
    // Just page 0 is answered, while the account has two pages.
    QorRestHeroKit& fetched = response->_heroKits.PushBack();
    fetched.heroName.Append("Hero_Marrowind");
    fetched.attributePoints.PushBack(3);
    fetched.attributePoints.PushBack(2);
    QorSignal received(QorSignalType::PlayerHeroKitsReceived);
    received.restResponse = response;

    // The missing second page is the hero's default kit; an answer changing nothing is silent.
    QorClient::Raise(received);
    // One signal for each of the two pages: the fetched kit on page 0 and the default kit on page
    // 1.
    EXPECT_EQ(2u, s.ChangeCount());
    EXPECT_EQ(std::vector<int32_t>({3, 2}), PointsOf(s.Kits().GetHeroKit("Hero_Marrowind", 0)));
    EXPECT_TRUE(QorHeroKitHelper::AreHeroKitsEqual(QorHeroKits::MakeDefaultKit("Hero_Marrowind", 1),
                                                   s.Kits().GetHeroKit("Hero_Marrowind", 1)));
    QorClient::Raise(received);
    EXPECT_EQ(2u, s.ChangeCount());
    // Another player's kits are not this account's.
    response->_accountId = 5;
    // The points change too, so that an answer wrongly taken for this account's would raise a
    // signal. With the old points the silence would prove nothing.
    response->_heroKits[0].attributePoints[0] = 1;
    QorClient::Raise(received);
    EXPECT_EQ(2u, s.ChangeCount());

    for (const Qor::StatusCode status : {Qor::StatusCode::Invalid, Qor::StatusCode::Ok})
    {
        // Reset in each round, so the mark seen afterwards comes from this status alone: it stays
        // false for Invalid and turns true for Ok.
        response->_needsFetch = false;
        Qor::SaveHeroKitResponse saved;
        saved.heroName.Append("Hero_Marrowind");
        saved.statusCode = status;
        ASSERT_TRUE(s.scene.service.Send(saved));
        const std::string line = std::string("SaveHeroKitResponseMessage received { HeroName:Hero_Marrowind , "
                                             "PageIndex:0 , StatusCode:") +
                                 NameOrEmpty(status) + " }";
        ASSERT_TRUE(s.scene.PumpUntil([&] { return s.scene.HasLine(line); })) << line;
        EXPECT_EQ(status == Qor::StatusCode::Ok, response->_needsFetch) << line;
    }
    // Still the one response of the first fetch: marking it adds no other.
    EXPECT_EQ(responsesBefore + 1, rest.ResponseCount());
    EXPECT_EQ(Strings(), s.scene.Asserts());
}
