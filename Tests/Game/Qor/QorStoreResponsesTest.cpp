/*
 * Checks the responses behind the store: goods, visible features, the blog, the channel list and
 * downloaded textures. The JSON tests fetch a fixture through a QorRestResponseBed, then look at
 * the fields, the lookups by name or type, the last signal and the captured reports. Here a failed
 * fetch empties the response and still signals. The texture test adds a FakeTextureSystem and
 * follows one texture's reference count through sharing, reset, refetch and failure. A texture
 * response raises no signal, so that test waits for completion instead.
 */
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Game/Qor/RestResponses/GetBlogResponse.h"
#include "Game/Qor/RestResponses/GetChannelListResponse.h"
#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"
#include "Game/Qor/RestResponses/GetStoreResponse.h"
#include "Game/Qor/RestResponses/GetTextureResponse.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Writes "type:goodName" for each feature with a space between. A type without a name leaves
// nothing before the colon, as in ":Odd". Since each feature adds at least that colon, the text is
// empty only ahead of the first one.
std::string FeaturesText(const GetStoreResponse& store)
{
    std::string text;
    for (const QorStoreFeature& feature : store._features)
        text += std::string(text.empty() ? "" : " ") + NameOrEmpty(feature.type) + ":" + feature.goodName.GetBuffer();
    return text;
}
} // namespace

TEST(QorStoreResponsesTest, StoreGoodsAreReadFieldByFieldAndFoundByTheirExactName)
{
    QorRestResponseBed bed;
    GetStoreGoodsResponse* goods =
        bed.FetchFixture<GetStoreGoodsResponse>("StoreGoods-EUR.json", "store-goods.json", true);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->_storeGoods.Count(), 3);
    // A reference into the response's own list, good only until the response is filled again.
    const QorStoreGood& hero = goods->_storeGoods[0];
    EXPECT_STREQ(hero.goodName, "Hero-Ash");
    EXPECT_EQ(hero.goodType, Qor::GoodType::Hero);
    EXPECT_EQ(hero.tag, QorGoodTag::New);
    EXPECT_STREQ(hero.currencyType, "EUR");
    EXPECT_EQ(hero.currencyPrice, 499);
    EXPECT_FALSE(hero.isOnSale);
    EXPECT_EQ(hero.currencyPriceOnSale, 0);
    const QorStoreGood& skin = goods->_storeGoods[1];
    EXPECT_EQ(skin.goodType, Qor::GoodType::HeroSkin);
    EXPECT_EQ(skin.tag, QorGoodTag::OnSale);
    EXPECT_TRUE(skin.isOnSale);
    // The sale price does not replace the normal one: 999 and 749 stand side by side, and a good
    // not on sale has 0 as its sale price.
    EXPECT_EQ(skin.currencyPrice, 999);
    EXPECT_EQ(skin.currencyPriceOnSale, 749);
    // A good without a known tag reads as Invalid, and no report is made of it.
    EXPECT_EQ(goods->_storeGoods[2].tag, QorGoodTag::Invalid);

    // Entries 0 and 2 differ only in case, so a lookup that ignored case would find the first for
    // both. The result points into _storeGoods, and a name that matches nothing, the empty one
    // included, gives null.
    EXPECT_EQ(goods->FindGood("Hero-Ash"), &goods->_storeGoods[0]);
    EXPECT_EQ(goods->FindGood("hero-ash"), &goods->_storeGoods[2]);
    EXPECT_EQ(goods->FindGood("HERO-ASH"), nullptr);
    EXPECT_EQ(goods->FindGood(""), nullptr);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::StoreGoodsReceived)->restResponse, goods);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorStoreResponsesTest, TheStoreKeepsItsVisibleFeaturesOnlyAndCountsAndFindsThemByType)
{
    QorRestResponseBed bed;
    GetStoreResponse* store = bed.FetchFixture<GetStoreResponse>("store.json", "store.json", true);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(FeaturesText(*store),
              "Banner:Bundle-Starter Showcase:HeroSkin-AshWinter Banner:Chest-Bronze BestSeller:Hero-Ash");
    const QorStoreFeature& banner = store->_features[0];
    EXPECT_TRUE(banner.isVisible);
    EXPECT_EQ(banner.goodType, Qor::GoodType::Bundle);
    EXPECT_EQ(banner.tag, QorGoodTag::New);
    EXPECT_STREQ(banner.templateName, "StoreBannerWide");
    EXPECT_STREQ(banner.backdropTextureName, "BannerStarter");
    // The banners stand at places 0 and 2 of the kept features, with the showcase between them.
    EXPECT_EQ(store->GetBannerCount(), 2);
    // The index counts within the type and not in the whole list: banner 1 is _features[2]. An
    // index past the last feature of the type, or a negative one, gives null.
    EXPECT_EQ(store->GetFeature(QorStoreFeatureType::Banner, 1), &store->_features[2]);
    EXPECT_EQ(store->GetFeature(QorStoreFeatureType::Banner, 2), nullptr);
    EXPECT_EQ(store->GetFeature(QorStoreFeatureType::Showcase, 0), &store->_features[1]);
    EXPECT_EQ(store->GetFeature(QorStoreFeatureType::Showcase, 1), nullptr);
    EXPECT_EQ(store->GetFeature(QorStoreFeatureType::Showcase, -1), nullptr);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::StoreReceived)->restResponse, store);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorStoreResponsesTest, TheBlogKeepsItsVisibleHeadersAndPostsAndChannelsAreCountedByExactName)
{
    QorRestResponseBed bed;
    GetBlogResponse* blog = bed.FetchFixture<GetBlogResponse>("blog.json", "blog.json", true);
    ASSERT_NE(blog, nullptr);
    ASSERT_EQ(blog->_blogHeaders.Count(), 1);
    const QorBlogHeader& header = blog->_blogHeaders[0];
    EXPECT_STREQ(header.templateName, "BlogHeaderLarge");
    EXPECT_STREQ(header.backdropTextureName, "BlogPatch");
    EXPECT_EQ(header.goodType, Qor::GoodType::Hero);
    EXPECT_STREQ(header.goodName, "Hero-Cole");
    EXPECT_STREQ(header.title, "Cole arrives");
    EXPECT_STREQ(header.subTitle, "A new hero");
    EXPECT_STREQ(header.summary, "Cole joins the fight.");
    EXPECT_STREQ(header.url, "https://example.invalid/cole");
    ASSERT_EQ(blog->_blogPosts.Count(), 2);
    const QorBlogPost& post = blog->_blogPosts[0];
    EXPECT_STREQ(post.title, "Patch notes");
    EXPECT_STREQ(post.summary, "What changed");
    EXPECT_STREQ(post.content, "[b]Towers[/b] hit harder.");
    EXPECT_STREQ(post.url, "https://example.invalid/patch");
    EXPECT_STREQ(post.iconTextureName, "BlogIconPatch");
    EXPECT_EQ(post.goodType, Qor::GoodType::Bundle);
    EXPECT_STREQ(post.goodName, "Bundle-Starter");
    EXPECT_STREQ(blog->_blogPosts[1].title, "Second post");
    // A post whose good type names nothing reads as Invalid, and the capture checked at the end
    // shows no report for it.
    EXPECT_EQ(blog->_blogPosts[1].goodType, Qor::GoodType::Invalid);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::BlogReceived)->restResponse, blog);

    GetChannelListResponse* channels = bed.FetchFixture<GetChannelListResponse>("ChannelList", "channel-list.json");
    ASSERT_NE(channels, nullptr);
    ASSERT_EQ(channels->_channels.Count(), 3);
    EXPECT_STREQ(channels->_channels[1].channelName, "Trading");
    EXPECT_EQ(channels->_channels[1].memberCount, 14);
    EXPECT_EQ(channels->GetMemberCount("General"), 120);
    // The name must match in case. An unknown channel gives 0, so the count alone does not tell it
    // from a channel without members.
    EXPECT_EQ(channels->GetMemberCount("general"), 0);
    EXPECT_EQ(channels->GetMemberCount("Nowhere"), 0);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::ChannelListReceived)->restResponse, channels);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorStoreResponsesTest, AFailedFetchLeavesEachStoreResponseEmptyAndStillSignalled)
{
    QorRestResponseBed bed;
    // The lambda says what empty means for the type under test.
    bed.ExpectFailuresLeaveItEmpty<GetStoreGoodsResponse>(
        "StoreGoods-EUR.json", "store-goods.json",
        [](const GetStoreGoodsResponse& r) { return r._storeGoods.Count() == 0; }, QorSignalType::StoreGoodsReceived,
        true);
    // The banner count is checked beside the list, so a count that outlived the features would
    // show.
    bed.ExpectFailuresLeaveItEmpty<GetStoreResponse>(
        "store.json", "store.json",
        [](const GetStoreResponse& r) { return r._features.Count() == 0 && r.GetBannerCount() == 0; },
        QorSignalType::StoreReceived, true);
    bed.ExpectFailuresLeaveItEmpty<GetBlogResponse>(
        "blog.json", "blog.json",
        [](const GetBlogResponse& r) { return r._blogHeaders.Count() == 0 && r._blogPosts.Count() == 0; },
        QorSignalType::BlogReceived, true);
    // "General" has 120 members in the fixture, so a count left over from a success would be seen
    // here.
    bed.ExpectFailuresLeaveItEmpty<GetChannelListResponse>(
        "ChannelList", "channel-list.json",
        [](const GetChannelListResponse& r) { return r._channels.Count() == 0 && r.GetMemberCount("General") == 0; },
        QorSignalType::ChannelListReceived);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorStoreResponsesTest, MalformedStoreBodiesGiveTheirReportsAndEmptyData)
{
    const auto goods = [] { return new GetStoreGoodsResponse(); };
    // Writes "name:type:tag:sale" for each good, with nothing for a type or tag that has no name.
    // "Hat:::sale" is a good named Hat, without type and tag, on sale.
    const auto goodsText = [](QorRestResponse* r) {
        std::string text = "goods";
        for (const QorStoreGood& good : static_cast<GetStoreGoodsResponse*>(r)->_storeGoods)
            text += std::string(" ") + good.goodName.GetBuffer() + ":" + NameOrEmpty(good.goodType) + ":" +
                    NameOrEmpty(good.tag) + ":" + (good.isOnSale ? "sale" : "-");
        return text;
    };
    const auto store = [] { return new GetStoreResponse(); };
    // For an empty list this leaves "features " with its trailing space, which the expected text
    // has to repeat.
    const auto storeText = [](QorRestResponse* r) {
        return "features " + FeaturesText(*static_cast<GetStoreResponse*>(r));
    };
    const auto channels = [] { return new GetChannelListResponse(); };
    const auto channelsText = [](QorRestResponse* r) {
        std::string text = "channels";
        for (const QorChatChannelInfo& channel : static_cast<GetChannelListResponse*>(r)->_channels)
            text += std::string(" ") + channel.channelName.GetBuffer() + ":" + std::to_string(channel.memberCount);
        return text;
    };
    // An unknown good type is reported but an unknown tag is not. An array element that is no
    // object still makes an entry: "Hat" asserts once, then reports every required member as
    // missing, five reports after the three of the good before it. For features, IsVisible false
    // or missing drops the entry silently and "yes" drops it with a report, while an unknown type
    // that is visible is reported and kept.
    const RestBodyCase cases[] = {
        {"goods an object", R"({"GoodName": "Hero-Ash"})", goods, goodsText, "goods", {}, {"doc.IsArray()"}},
        {"a good type and tag that name nothing",
         R"([{"GoodName": "Hat", "GoodType": "Hats", "Tag": "Fresh", "CurrencyType": "EUR", "IsOnSale": true}])",
         goods,
         goodsText,
         "goods Hat:::sale",
         {"Value found on JSON object has invalid enum value. { Name:GoodType , EnumValue:Hats }"},
         {}},
        {"a good without its required members and a good of no object",
         R"([{"GoodType": "Boost"}, "Hat"])",
         goods,
         goodsText,
         "goods :Boost::- :::-",
         {"Value(string) not found in JSON object : GoodName", "Value(string) not found in JSON object : CurrencyType",
          "Value(bool) not found in JSON object : IsOnSale", "Value(string) not found in JSON object : GoodName",
          "Value(string) not found in JSON object : GoodType",
          "Value found on JSON object has invalid enum value. { Name:GoodType , EnumValue: }",
          "Value(string) not found in JSON object : CurrencyType", "Value(bool) not found in JSON object : IsOnSale"},
         {"_jsonValue.IsObject()"}},
        {"invisible, unsaid and unknown features",
         R"({"Features": [{"IsVisible": false, "Type": "Banner"}, {"Type": "Showcase"},
             {"IsVisible": true, "Type": "Poster", "GoodName": "Odd"}, {"IsVisible": "yes", "Type": "Banner"}]})",
         store,
         storeText,
         "features :Odd",
         {"Value found on JSON object has invalid enum value. { Name:Type , EnumValue:Poster }",
          "Value found on JSON object but is incorrect type. Expected bool : IsVisible"},
         {}},
        {"features an object",
         R"({"Features": {"IsVisible": true, "Type": "Banner"}})",
         store,
         storeText,
         "features ",
         {"Value found on JSON object expected to be array. { Name:Features }"},
         {}},
        {"a channel of no object and one without its count",
         R"({"Channels": [null, {"ChannelName": "General"}]})",
         channels,
         channelsText,
         "channels :0 General:0",
         {"Value(string) not found in JSON object : ChannelName", "Value(int) not found in JSON object : MemberCount",
          "Value(int) not found in JSON object : MemberCount"},
         {"_jsonValue.IsObject()"}},
    };
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);
}

TEST(QorStoreResponsesTest, ADownloadedImageBecomesASharedTextureThatEveryResetAndRefetchGivesBack)
{
    // Declared before the bed and so destroyed after it: the responses in the bed's client hold
    // references to textures that live here.
    FakeTextureSystem textures;
    QorRestResponseBed bed;
    const QorRestRequestPolicy reset{QorRestFetchType::Fetch, QorRestRefreshType::Reset};
    // The route has to exist before the request that asks for it.
    bed.server.SetRoute("/cdn/StoreBanner.tga", 200, RestFixture("store-banner.tga"));
    // The response comes back at once and is filled later, so its texture is looked at only after
    // the wait.
    GetTextureResponse* banner = bed.client.GetTexture("StoreBanner", QorRestResponseBed::kRefetch);
    ASSERT_TRUE(bed.AwaitCompletion(banner, 200));
    ASSERT_NE(banner->_texture, nullptr);
    EXPECT_STREQ(banner->_texture->GetName(), "StoreBanner");
    EXPECT_EQ(banner->_texture->Type(), TextureType::File);
    EXPECT_EQ(banner->_texture->GetPool(), &textures.GetPool(TexturePoolType::BrushFrontEnd));
    // The response alone holds the texture.
    EXPECT_EQ(banner->_texture->RefCount(), 1);
    EXPECT_EQ(textures.GetTextures().size(), 1u);
    // The same file again is the same texture with one more reference.
    Texture* shared = textures.FindOrLoadTextureFile(banner->_fileName);
    EXPECT_EQ(shared, banner->_texture);
    EXPECT_EQ(shared->RefCount(), 2);
    textures.ReleaseTexture(shared);

    // A reset gives the reference back at once; the refetch (the file on disk is the server's)
    // takes one again.
    Texture* first = banner->_texture;
    EXPECT_EQ(bed.client.GetTexture("StoreBanner", reset), banner);
    // Checked before the wait: the reference is given back inside the GetTexture call and not when
    // the new download ends.
    EXPECT_EQ(banner->_texture, nullptr);
    EXPECT_EQ(first->RefCount(), 0);
    ASSERT_TRUE(bed.AwaitCompletion(banner, 200));
    // The refetch finds the kept texture again and raises its count from 0 to 1, so the system
    // still holds a single texture.
    EXPECT_EQ(banner->_texture, first);
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_EQ(textures.GetTextures().size(), 1u);

    // A refetch that fails gives it back and makes none.
    bed.server.SetRoute("/cdn/StoreBanner.tga", 404, "");
    ASSERT_NE(bed.client.GetTexture("StoreBanner", reset), nullptr);
    ASSERT_TRUE(bed.AwaitCompletion(banner, 404));
    EXPECT_EQ(banner->_texture, nullptr);
    // No reference is held any more, yet the texture itself remains, which is why the totals below
    // stay at 1.
    EXPECT_EQ(textures.HeldReferences(), 0);

    bed.server.SetRoute("/cdn/Missing.tga", 404, "");
    GetTextureResponse* missing = bed.client.GetTexture("Missing", QorRestResponseBed::kRefetch);
    ASSERT_TRUE(bed.AwaitCompletion(missing, 404));
    EXPECT_EQ(missing->_texture, nullptr);
    EXPECT_EQ(textures.GetTextures().size(), 1u);
    // Has to come before the broken image, which writes an error into this same capture.
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);

    // A file that is no image makes no texture, with the reader's report.
    bed.server.SetRoute("/cdn/Broken.tga", 200, "these bytes are no image");
    GetTextureResponse* broken = bed.client.GetTexture("Broken", QorRestResponseBed::kRefetch);
    // The download itself succeeds with 200. Only the reading of the image fails, so the status
    // alone does not promise a texture.
    ASSERT_TRUE(bed.AwaitCompletion(broken, 200));
    EXPECT_EQ(broken->_texture, nullptr);
    EXPECT_EQ(textures.GetTextures().size(), 1u);
    ASSERT_EQ(bed.capture.Errors().size(), 1u);
    // rfind from position 0 can match only at the very start, so a result of 0 means that the
    // error begins with this text. What follows the open bracket is left unchecked.
    EXPECT_EQ(bed.capture.Errors()[0].rfind(
                  "Texture file is no image: " + bed.platform.UserFolder("Downloads") + "/Broken.tga (", 0),
              0u)
        << bed.capture.Errors()[0];
    // Nothing signals a texture, and the client's empty response is never fetched.
    EXPECT_TRUE(bed.recorder.signals.empty());
    // An empty name gives the client's shared empty response even when a refetch is asked for.
    EXPECT_EQ(bed.client.GetTexture("", QorRestResponseBed::kRefetch), bed.client.GetEmptyTextureResponse());
    EXPECT_EQ(bed.client.GetEmptyTextureResponse()->_texture, nullptr);
    // No response holds a texture at this point, so the reset has nothing to give back and the
    // count stays at 0.
    bed.client.Reset();
    EXPECT_EQ(textures.HeldReferences(), 0);
}
