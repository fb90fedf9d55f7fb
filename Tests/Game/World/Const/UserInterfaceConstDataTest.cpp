// The "userInterface" section of the world constants: the shipped file reads without a report and
// writes back the same labels in the same order, in text and in binary; and the HUD's time text.
#include "Game/World/Const/UserInterfaceConstData.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/TestPaths.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace
{
// The shipped file's body, after its data-file header.
std::string ShippedBody()
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/WorldConst/userInterface.worldConst");
    const std::string header = "versionNumber 0\r\n";
    const size_t at = text.find(header);
    return at == std::string::npos ? std::string() : text.substr(at + header.size());
}
} // namespace

TEST(UserInterfaceConstDataTest, TheShippedSectionReadsCleanAndWritesBackItsLabelsInBothForms)
{
    const std::string body = ShippedBody();
    ASSERT_FALSE(body.empty());
    UserInterfaceConstData shipped;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, body, shipped);
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    EXPECT_TRUE(read.asserts.empty());
    EXPECT_TRUE(read.consumedAll);
    const WorldClientAlertData& quest =
        shipped.alertDatas[static_cast<int32_t>(WorldClientAlertType::QuestObjectivePosition)];
    EXPECT_TRUE(quest.isVisibleOnMiniMap && quest.hasScalingAnimation);
    EXPECT_GT(quest.duration, 0.0f);
    EXPECT_GT(shipped.alertFocusResetTime, 0.0f);

    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, shipped);
    EXPECT_EQ(TopLevelLabels(written), TopLevelLabels(body));
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        UserInterfaceConstData again;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, shipped), again);
        EXPECT_TRUE(result.errors.empty() && result.asserts.empty());
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, again), written);
    }
}

TEST(UserInterfaceConstDataTest, TimesTakeTheMinuteTheShortOrTheWholeSecondForm)
{
    struct Case
    {
        float seconds;
        float scale;
        const char* text;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {65.0f, 1.0f, " 1:05"},
        {30.0f, 1.0f, "30"},
        {0.5f, 1.0f, "0.5"},
        {1.0f, 1.0f, "1.0"},
        {3725.0f, 1.0f, "62:05"},
        // Whole days go: 25 h 1 min 5 s shows as 1 h 1 min 5 s.
        {25.0f * 3600.0f + 65.0f, 1.0f, "61:05"},
        // 48 h is two days but keeps 24 h, as every time above a day keeps up to 24.
        {48.0f * 3600.0f + 30.0f, 1.0f, "86430"},
        {25.0f * 3600.0f, 1.0f, ""},
        {0.0f, 1.0f, ""},
        {-5.0f, 1.0f, ""},
        {infinity, 1.0f, ""},
        {-infinity, 1.0f, ""},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, ""},
        {32.5f, 2.0f, " 1:05"},
        {65.0f, infinity, ""},
    };
    for (const Case& each : cases)
        EXPECT_STREQ(UserInterfaceConstData::FormatTime(each.seconds, each.scale).GetBuffer(), each.text)
            << each.seconds << " x " << each.scale;

    // The largest times end at once, in at most a day's worth of minutes.
    for (const float huge : {1e30f, std::numeric_limits<float>::max()})
    {
        const FixedString<256> text = UserInterfaceConstData::FormatTime(huge, 1.0f);
        EXPECT_LE(std::strlen(text.GetBuffer()), 5u + 3u) << text.GetBuffer();
    }
}

TEST(UserInterfaceConstDataTest, AnExactCountArrayOfAnotherCountIsReportedAndNotRead)
{
    struct Case
    {
        const char* countLabel;
        int32_t required;
    };
    const Case cases[] = {
        {"playerIconWarningLevelOverlayCount", UserInterfaceConstData::kWarningLevelCount},
        {"goodRarityCount", UserInterfaceConstData::kGoodRarityCount},
        {"goodRarityColorCount", UserInterfaceConstData::kGoodRarityCount},
        {"goodRarityDropShadowColorCount", UserInterfaceConstData::kGoodRarityCount},
    };
    for (const Case& each : cases)
    {
        for (int32_t count : {each.required - 1, each.required + 1, 0})
        {
            SCOPED_TRACE(testing::Message() << each.countLabel << " " << count);
            std::string body = ShippedBody();
            const std::string label = each.countLabel;
            const std::string shipped = label + " " + std::to_string(each.required) + "\r\n";
            const size_t at = body.find(shipped);
            ASSERT_NE(at, std::string::npos);
            body.replace(at, shipped.size(), label + " " + std::to_string(count) + "\r\n");
            UserInterfaceConstData read;
            const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, read);
            const std::string report = label + " does not have correct count. " + std::to_string(count) +
                                       " specified but " + std::to_string(each.required) + " required.";
            ASSERT_FALSE(result.errors.empty());
            EXPECT_NE(result.errors.front().find(report), std::string::npos) << result.errors.front();
            // The array of the wrong count keeps its defaults.
            for (int32_t i = 0; i < each.required; ++i)
            {
                if (label == "playerIconWarningLevelOverlayCount")
                {
                    EXPECT_STREQ(read.warningLevelOverlays[i].GetName(), "");
                }
                else if (label == "goodRarityCount")
                {
                    EXPECT_STREQ(read.goodRarityStrings[i].GetId(), "");
                }
                else
                {
                    const Color& color = label == "goodRarityColorCount" ? read.GetGoodRarityColor(i)
                                                                         : read.GetGoodRarityDropShadowColor(i);
                    EXPECT_EQ(Color::ToArgb32(color), 0xFFFFFFFFu);
                }
            }
        }
    }
}

TEST(UserInterfaceConstDataTest, ARarityOutsideTheTableTakesOpaqueWhite)
{
    UserInterfaceConstData shipped;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ShippedBody(), shipped).errors.empty());
    EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityColor(7)), 0xFFFFD84Au);
    EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityDropShadowColor(0)), 0xFF2A2A2Au);
    for (int32_t rarity : {-1, 8, 1000})
    {
        EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityColor(rarity)), 0xFFFFFFFFu) << rarity;
        EXPECT_EQ(Color::ToArgb32(shipped.GetGoodRarityDropShadowColor(rarity)), 0xFFFFFFFFu) << rarity;
    }
}
