/*
 * Fetches the account responses of the service from JSON fixtures and checks their fields, the
 * signal sent afterwards and what was reported. The bed plays the request and returns the response
 * object, which is then also found in the last signal. A further fetch of the same path fills the
 * same object again, so the tests can look for leftovers through the pointer they already hold.
 * Failed fetches must leave empty data and still signal, and malformed bodies are run from a table
 * that pairs each body with its resulting text and reports.
 */
#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"
#include "Game/Qor/RestResponses/GetSteamUserInfoResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The id expected from the bodies, while the request paths say 77. The two differ, so a response
// that took its account from the path would fail.
constexpr int64_t kAccountId = 76561198000000077LL;

// Flattens the guides into one line so that a single comparison covers names, items and order. A
// guide named Opening with two items and a nameless one with a single item give "Opening:
// Item-Potion Item-Ward | : Item-Blade". Each guide adds at least its colon, so the text is empty
// only before the first guide and the separator is never lost.
std::string GuidesText(const DynamicVector<Qor::ItemGuide>& guides)
{
    std::string text;
    for (const Qor::ItemGuide& guide : guides)
    {
        text += std::string(text.empty() ? "" : " | ") + guide.guideName.GetBuffer() + ":";
        for (const DynamicString& item : guide.itemNames)
            text += std::string(" ") + item.GetBuffer();
    }
    return text;
}
} // namespace

TEST(QorAccountResponsesTest, GoodsAssetIdAndSteamUserInfoAreReadFieldByFieldAndSignalled)
{
    QorRestResponseBed bed;
    GetPlayerGoodsResponse* goods = bed.FetchFixture<GetPlayerGoodsResponse>("players/77/goods", "player-goods.json");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->_accountId, kAccountId);
    ASSERT_EQ(goods->_goods.Count(), 3);
    EXPECT_EQ(goods->_goods[0].goodType, Qor::GoodType::Hero);
    EXPECT_STREQ(goods->_goods[0].goodName, "Hero-Ash");
    EXPECT_EQ(goods->_goods[0].quantity, 1);
    EXPECT_EQ(goods->_goods[1].goodType, Qor::GoodType::HeroSkin);
    EXPECT_STREQ(goods->_goods[1].goodName, "HeroSkin-AshWinter");
    EXPECT_EQ(goods->_goods[2].goodType, Qor::GoodType::Ingredient);
    EXPECT_EQ(goods->_goods[2].quantity, 12);
    EXPECT_EQ(goods->_goods[2].spawnerAccountId, 0);
    // Compares addresses: the signal must carry the very object that was filled, not another
    // response with equal fields.
    EXPECT_EQ(bed.recorder.Last(QorSignalType::PlayerGoodsReceived)->restResponse, goods);

    GetPlayerGoodAssetIdResponse* asset = bed.FetchFixture<GetPlayerGoodAssetIdResponse>(
        "players/77/goods/HeroSkin-AshWinter/assetid", "player-good-asset-id.json");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->_accountId, kAccountId);
    EXPECT_STREQ(asset->_goodName, "HeroSkin-AshWinter");
    // This is 2^62 + 1, which a double cannot hold. A reader that went through floating point
    // would give a number ending in 4.
    EXPECT_EQ(asset->_assetId, 4611686018427387905LL);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::GoodAssetIdReceived)->restResponse, asset);

    GetSteamUserInfoResponse* info =
        bed.FetchFixture<GetSteamUserInfoResponse>("players/77/steamuserinfo", "steam-user-info.json");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->_accountId, kAccountId);
    EXPECT_STREQ(info->_currency, "EUR");
    EXPECT_STREQ(info->_country, "DE");
    EXPECT_EQ(bed.recorder.Last(QorSignalType::SteamUserInfoReceived)->restResponse, info);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorAccountResponsesTest, HeroKitsAreReadInBodyOrderReplacedByTheNextFetchAndCopiedIntoKitRecords)
{
    QorRestResponseBed bed;
    GetPlayerHeroKitsResponse* kits =
        bed.FetchFixture<GetPlayerHeroKitsResponse>("players/77/herokits/Hero-Ash", "player-hero-kits.json");
    ASSERT_NE(kits, nullptr);
    EXPECT_EQ(kits->_accountId, kAccountId);
    EXPECT_STREQ(kits->_heroName, "Hero-Ash");
    ASSERT_EQ(kits->_heroKits.Count(), 2);
    // A reference into the response's list, good only until the next fetch replaces the elements.
    // The checks after that fetch go through kits again.
    const QorRestHeroKit& first = kits->_heroKits[0];
    EXPECT_STREQ(first.heroName, "Hero-Ash");
    EXPECT_EQ(first.pageIndex, 0);
    EXPECT_EQ(RestValues(first.attributePoints), (std::vector<int32_t>{4, 0, 2}));
    EXPECT_EQ(RestTexts(first.gearNames), (Strings{"HeroGear-Boots", "HeroGear-Cloak"}));
    EXPECT_EQ(GuidesText(first.itemGuides), "Opening: Item-Potion Item-Ward | : Item-Blade");
    // A kit without item guides has none, without a report.
    EXPECT_EQ(kits->_heroKits[1].pageIndex, 1);
    EXPECT_EQ(kits->_heroKits[1].itemGuides.Count(), 0);

    // The conversion has to carry over the lists and their order too, so the record is held
    // against the same literals as its source rather than against the source itself.
    const Qor::HeroKit record = first.ToHeroKit();
    EXPECT_STREQ(record.heroName, "Hero-Ash");
    EXPECT_EQ(record.pageIndex, 0);
    EXPECT_EQ(RestValues(record.attributePoints), (std::vector<int32_t>{4, 0, 2}));
    EXPECT_EQ(RestTexts(record.gearNames), (Strings{"HeroGear-Boots", "HeroGear-Cloak"}));
    EXPECT_EQ(GuidesText(record.itemGuides), "Opening: Item-Potion Item-Ward | : Item-Blade");

    ASSERT_NE(bed.FetchFixture<GetPlayerHeroKitsResponse>("players/77/herokits/Hero-Ash", "player-hero-kits-next.json"),
              nullptr);
    // Read through the pointer from the first fetch. One kit, with page index 2 and no gear names,
    // shows that the old two were dropped and that nothing of their lists stayed behind.
    ASSERT_EQ(kits->_heroKits.Count(), 1);
    EXPECT_EQ(kits->_heroKits[0].pageIndex, 2);
    EXPECT_EQ(kits->_heroKits[0].gearNames.Count(), 0);
    EXPECT_EQ(kits->_heroKits[0].itemGuides.Count(), 0);
    EXPECT_EQ(bed.SignalCount(QorSignalType::PlayerHeroKitsReceived), 2);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorAccountResponsesTest, TransactionsAreReadWithTheirAssetsAndTheLandedKindsAndReplacedByTheNextFetch)
{
    QorRestResponseBed bed;
    const std::string path = "players/77/transactions";
    GetPlayerTransactionsResponse* page =
        bed.FetchFixture<GetPlayerTransactionsResponse>(path, "player-transactions.json");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_accountId, kAccountId);
    EXPECT_STREQ(page->_filter, "All");
    EXPECT_EQ(page->_pagerOutput.pageIndex, 0);
    EXPECT_EQ(page->_pagerOutput.pageItemCount, 3);
    EXPECT_EQ(page->_pagerOutput.totalItemCount, 3);
    ASSERT_EQ(page->_transactions.Count(), 3);
    // Valid only until the second fetch below, which replaces the list this refers to.
    const QorTransaction& purchase = page->_transactions[0];
    EXPECT_EQ(purchase.type, QorTransactionType::SteamPurchase);
    EXPECT_EQ(purchase.time, DateTime::FromServiceText("2014-06-01T12:30:00Z"));
    // Comparing with the parsed text alone would also hold if both were invalid, so validity is
    // checked separately.
    EXPECT_TRUE(purchase.time.IsValid());
    EXPECT_STREQ(purchase.steamPurchaseGoodName, "Bundle-Starter");
    EXPECT_STREQ(purchase.steamPurchaseLanguage, "en");
    EXPECT_STREQ(purchase.steamPurchaseCurrency, "EUR");
    EXPECT_EQ(purchase.steamPurchaseCurrencyPrice, 499);
    // Both Steam numbers lie far above 2^53, the limit up to which a double holds each integer, so
    // they have to be read as 64-bit integers.
    EXPECT_EQ(purchase.steamOrderId, 8123456789012345678LL);
    EXPECT_EQ(purchase.steamTradeAuditReference, 7000000000000000001LL);
    ASSERT_EQ(purchase.assets.Count(), 2);
    EXPECT_STREQ(purchase.assets[0].goodName, "Hero-Ash");
    EXPECT_EQ(purchase.assets[0].quantityDelta, 1);
    EXPECT_STREQ(purchase.assets[1].goodName, "Ingredient-Ember");
    // The delta is signed: a transaction can take goods away as well as give them.
    EXPECT_EQ(purchase.assets[1].quantityDelta, -3);
    // 1 is named by the kinds' table too.
    EXPECT_STREQ(ToString(page->_transactions[1].type), "RedeemKey");
    EXPECT_STREQ(ToString(page->_transactions[2].type), "CollectBountyReward");
    // This one ends up without a valid time, and the clean capture at the end shows that this
    // brings no report.
    EXPECT_FALSE(page->_transactions[1].time.IsValid());

    // The same page again: the list is replaced, not added to (it was emptied on receipt).
    ASSERT_NE(bed.FetchFixture<GetPlayerTransactionsResponse>(path, "player-transactions.json"), nullptr);
    EXPECT_EQ(page->_transactions.Count(), 3);
    // The nested list is checked as well, since the assets would be doubled if they were added to
    // the old ones.
    EXPECT_EQ(page->_transactions[0].assets.Count(), 2);
    EXPECT_EQ(bed.SignalCount(QorSignalType::PlayerTransactionsReceived), 2);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

// Each call names the path, the fixture, what counts as empty for that response and the signal
// that must still arrive. Listeners wait for the signal, so a failure has to send it just as a
// success does, and the data has to be cleared so that nobody takes old values for new ones.
TEST(QorAccountResponsesTest, AFailedFetchLeavesEachAccountResponseEmptyAndStillSignalled)
{
    QorRestResponseBed bed;
    bed.ExpectFailuresLeaveItEmpty<GetPlayerGoodsResponse>(
        "players/77/goods", "player-goods.json",
        [](const GetPlayerGoodsResponse& r) { return r._accountId == 0 && r._goods.Count() == 0; },
        QorSignalType::PlayerGoodsReceived);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerGoodAssetIdResponse>(
        "players/77/goods/HeroSkin-AshWinter/assetid", "player-good-asset-id.json",
        [](const GetPlayerGoodAssetIdResponse& r) {
            // Each predicate joins its fields with &&, so one field that kept a value is enough to
            // fail. A field added to a response has to be added here too, or its clearing goes
            // unnoticed.
            return r._accountId == 0 && r._assetId == 0 && r._goodName.IsEmpty();
        },
        QorSignalType::GoodAssetIdReceived);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerHeroKitsResponse>(
        "players/77/herokits/Hero-Ash", "player-hero-kits.json",
        [](const GetPlayerHeroKitsResponse& r) {
            return r._accountId == 0 && r._heroName.IsEmpty() && r._heroKits.Count() == 0;
        },
        QorSignalType::PlayerHeroKitsReceived);
    bed.ExpectFailuresLeaveItEmpty<GetSteamUserInfoResponse>(
        "players/77/steamuserinfo", "steam-user-info.json",
        [](const GetSteamUserInfoResponse& r) {
            return r._accountId == 0 && r._currency.IsEmpty() && r._country.IsEmpty();
        },
        QorSignalType::SteamUserInfoReceived);
    bed.ExpectFailuresLeaveItEmpty<GetPlayerTransactionsResponse>(
        "players/77/transactions", "player-transactions.json",
        [](const GetPlayerTransactionsResponse& r) {
            // The fixture's page has three items, so a pageItemCount of 0 tells a cleared pager
            // from one that kept its values.
            return r._accountId == 0 && r._filter.IsEmpty() && r._pagerOutput.pageItemCount == 0 &&
                   r._transactions.Count() == 0;
        },
        QorSignalType::PlayerTransactionsReceived);
    // One capture spans the five calls, so a report left open by one of them shows up here.
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorAccountResponsesTest, MalformedAccountBodiesGiveTheirReportsAndEmptyData)
{
    const auto goods = [] { return new GetPlayerGoodsResponse(); };
    // Joins the account id and each good as type:name:quantity. A missing quantity reads as 0, so
    // the good of type 4 gives "0 HeroGear:Hat:0", with the leading 0 coming from an account id
    // sent as text. A list element that is no object still makes a good with its initial values,
    // seen as "Hero::0".
    const auto goodsText = [](QorRestResponse* r) {
        const auto* g = static_cast<GetPlayerGoodsResponse*>(r);
        std::string text = std::to_string(g->_accountId);
        for (const QorPlayerGood& good : g->_goods)
            text += std::string(" ") + NameOrEmpty(good.goodType) + ":" + good.goodName.GetBuffer() + ":" +
                    std::to_string(good.quantity);
        return text;
    };
    const auto kits = [] { return new GetPlayerHeroKitsResponse(); };
    // The cast is valid because each case pairs this function with the matching maker. An empty
    // hero name leaves two blanks in a row, as in "7  kits 0". A kit is shown in brackets: a hero
    // name outside the naming is left empty and a gear name outside it is left out of the list, so
    // "[ HeroGear-Bonecarver]" is what remains of the hero Ash and two gear names.
    const auto kitsText = [](QorRestResponse* r) {
        const auto* k = static_cast<GetPlayerHeroKitsResponse*>(r);
        std::string text = std::to_string(k->_accountId) + " " + k->_heroName.GetBuffer() + " kits " +
                           std::to_string(k->_heroKits.Count());
        for (const QorRestHeroKit& kit : k->_heroKits)
        {
            text += std::string(" [") + kit.heroName.GetBuffer();
            for (const DynamicString& gear : kit.gearNames)
                text += std::string(" ") + gear.GetBuffer();
            text += "]";
        }
        return text;
    };
    const auto transactions = [] { return new GetPlayerTransactionsResponse(); };
    // Shows the total from the pager, then kind/asset count for each transaction. A kind outside
    // the table has an empty name, so the numbers 26 and -1 give "page 5 /1 /0". The one asset
    // there is plain text and no object, yet it still counts as an element.
    const auto transactionsText = [](QorRestResponse* r) {
        const auto* t = static_cast<GetPlayerTransactionsResponse*>(r);
        std::string text = "page " + std::to_string(t->_pagerOutput.totalItemCount);
        for (const QorTransaction& transaction : t->_transactions)
            text += std::string(" ") + NameOrEmpty(transaction.type) + "/" + std::to_string(transaction.assets.Count());
        return text;
    };
    const auto info = [] { return new GetSteamUserInfoResponse(); };
    // The brackets make empty texts visible: a null currency gives "7 [] [SE]".
    const auto infoText = [](QorRestResponse* r) {
        const auto* i = static_cast<GetSteamUserInfoResponse*>(r);
        return std::to_string(i->_accountId) + " [" + i->_currency.GetBuffer() + "] [" + i->_country.GetBuffer() + "]";
    };
    // Shared by the transaction bodies, which differ only in what follows it. The total of 5 does
    // not match the number of transactions sent, so it can only have come from the pager.
    const std::string pager = R"("PagerOutput": {"PageIndex": 0, "PageItemCount": 0, "TotalItemCount": 5})";
    // Each row gives a name, the body, the maker, the text function, the expected text, the errors
    // and then the asserts. The kind of report depends on the field. A missing Goods, HeroKits or
    // AccountId asserts, and so does a list that is no array, while a value of the wrong type is
    // an error. A missing Transactions list and a null Currency bring no report at all. The
    // reports are part of the contract, so a change to a message's wording or to the order of
    // reading has to be repeated here.
    const RestBodyCase cases[] = {
        {"goods an object",
         R"({"AccountId": 7, "Goods": {"GoodName": "Hero-Ash"}})",
         goods,
         goodsText,
         "7",
         {},
         {"docGoods.IsArray()"}},
        {"no goods", R"({"AccountId": 7})", goods, goodsText, "7", {}, {"doc.HasMember(\"Goods\")"}},
        {"a text account id and no quantity",
         R"({"AccountId": "7", "Goods": [{"GoodType": 4, "GoodName": "Hat"}]})",
         goods,
         goodsText,
         "0 HeroGear:Hat:0",
         {"Value found on JSON object but is incorrect type. Expected int64 : AccountId",
          "Value(int) not found in JSON object : Quantity"},
         {}},
        {"no account id, goods of no object and a type that names nothing",
         R"({"Goods": [7, {"GoodType": 99, "GoodName": "Odd", "Quantity": 2}]})",
         goods,
         goodsText,
         "0 Hero::0 :Odd:2",
         {"Value(int) not found in JSON object : GoodType", "Value(string) not found in JSON object : GoodName",
          "Value(int) not found in JSON object : Quantity",
          "Value found on JSON object names no enum value. { Name:GoodType , EnumValue:99 }"},
         {"doc.HasMember(\"AccountId\")", "_jsonValue.IsObject()"}},
        {"kits without the hero and an array of kits that are no array",
         R"({"AccountId": 7, "HeroKits": "none"})",
         kits,
         kitsText,
         "7  kits 0",
         {},
         {"doc.HasMember(\"HeroName\")", "docHeroKits.IsArray()"}},
        {"kits with a hero that is no text and no kits",
         R"({"AccountId": 7, "HeroName": 3})",
         kits,
         kitsText,
         "7  kits 0",
         {"Value found on JSON object but is incorrect type. Expected string : HeroName"},
         {"doc.HasMember(\"HeroKits\")"}},
        {"a kit whose hero and one gear name are outside their goods' naming",
         R"({"AccountId": 7, "HeroName": "Hero-Ash", "HeroKits": [{"HeroName": "Ash", "PageIndex": 0,
            "AttributePoints": [], "GearNames": ["Bonecarver", "HeroGear-Bonecarver"], "ItemGuides": []}]})",
         kits,
         kitsText,
         "7 Hero-Ash kits 1 [ HeroGear-Bonecarver]",
         {"QorRestHeroKit : HeroName is no hero good : Ash",
          "QorRestHeroKit : gear name is no hero gear good : Bonecarver"},
         {}},
        {"no transactions", R"({"AccountId": 7, )" + pager + "}", transactions, transactionsText, "page 5", {}, {}},
        {"a transaction kind outside the table and assets of no object",
         R"({"AccountId": 7, )" + pager + R"(, "Transactions": [{"Type": 26, "Assets": ["Hat"]}, {"Type": -1}]})",
         transactions,
         transactionsText,
         "page 5 /1 /0",
         {"Value found on JSON object names no enum value. { Name:Type , EnumValue:26 }",
          "Value(string) not found in JSON object : GoodName", "Value(int) not found in JSON object : QuantityDelta",
          "Value found on JSON object names no enum value. { Name:Type , EnumValue:-1 }"},
         {"_jsonValue.IsObject()"}},
        {"a null currency",
         R"({"AccountId": 7, "Currency": null, "Country": "SE"})",
         info,
         infoText,
         "7 [] [SE]",
         {},
         {}},
    };
    // The rows share no response: each has a maker that builds a fresh one, so what one body left
    // behind cannot reach the next.
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);
}
