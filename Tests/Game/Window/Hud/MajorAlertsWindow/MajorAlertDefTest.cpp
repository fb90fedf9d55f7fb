/*
 * Proves that an alert definition survives its archive. A text is read into a MajorAlertDef,
 * chosen fields are compared with it, and the record is then written and read again in each form
 * of RoundTrip::kAllForms. A default-built record takes the same way through the text form, to
 * show which keys stay out while the part they belong to is switched off. The last test uses no
 * archive and checks the mapping between four edge flags and WindowAnchors::Sides in both
 * directions.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An alert with a sub text, a primary entity named in the main text and a voice line.
const std::string kFullAlert = RoundTrip::Lines({
    "textData",
    "\tlayout",
    "\t\tanchors 0, 1, 0, 0",
    "\t\tmargins 0, 120, 0, 0",
    "\t\tsize 400, 40",
    "\tfriendlyColor FF33FF33",
    "\tenemyColor FFFF3333",
    "\tfriendlyText \"Alert_NightFalls\"",
    "\tenemyText \"Alert_NightFalls\"",
    "hasSubText true",
    "subTextData",
    "\tlayout",
    "\t\tanchors 1, 1, 1, 0",
    "\t\tmargins 10, 170, 10, 0",
    "\t\tsize 0, 24",
    "\tfriendlyColor FFFFFFFF",
    "\tenemyColor FFFFFFFF",
    "\tfriendlyText \"Alert_NightFallsSub\"",
    "\tenemyText \"Alert_NightFallsSub\"",
    "friendlySoundId \"Alert_Gong\"",
    "enemySoundId \"Alert_Gong\"",
    "friendlyDialogId \"\"",
    "enemyDialogId \"\"",
    "primaryEntityData",
    "\tusesEntity true",
    "\tnameRenderLocation \"PrimaryText\"",
    "\ticonSize 48, 48",
    "\ticonOffset 8, -4",
    "secondaryEntityData",
    "\tusesEntity false",
    "alertLifetime 4",
    "fadeInDuration 0.5",
    "fadeOutDuration 1",
    "addToFrontNotBack true",
    "unitDialogType \"DayToNight\"",
    "unitDialogDelay 1.5",
});
} // namespace

TEST(MajorAlertDefTest, AnAlertReadsEveryKeyAndWritesItBack)
{
    MajorAlertDef def;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, kFullAlert, def);
    // The ASSERT ends the test here, because the field checks below mean nothing after a failed
    // read. The conditional keeps errors[0] from being read on an empty list.
    ASSERT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
    EXPECT_TRUE(read.consumedAll);
    EXPECT_TRUE(def.textData.layout.isValid);
    // The four numbers of a layout line run left, top, right, bottom: "0, 1, 0, 0" sets only the
    // second flag and gives Top, "1, 1, 1, 0" gives LeftTopRight. The margins use the same order,
    // so 120 is the top one.
    EXPECT_EQ(def.textData.layout.anchors.sides, WindowAnchors::Sides::Top);
    EXPECT_EQ(def.subTextData.layout.anchors.sides, WindowAnchors::Sides::LeftTopRight);
    EXPECT_EQ(def.textData.layout.margins.top, 120);
    EXPECT_EQ(def.textData.layout.size, Point(400, 40));
    // Exact float comparison works for the values in this test: a full channel of FF reads as 1.0,
    // and 1.5 and 4 have exact binary forms.
    EXPECT_EQ(def.textData.enemyColor.r, 1.0f);
    EXPECT_STREQ(def.subTextData.friendlyText.GetId(), "Alert_NightFallsSub");
    EXPECT_STREQ(def.friendlySoundId.GetName(), "Alert_Gong");
    EXPECT_EQ(def.primaryEntityData.nameRenderLocation, MajorAlertNameRenderLocation::PrimaryText);
    EXPECT_EQ(def.primaryEntityData.iconOffset, Point(8, -4));
    EXPECT_FALSE(def.secondaryEntityData.usesEntity);
    EXPECT_EQ(def.unitDialogType, UnitDialogType::DayToNight);
    EXPECT_EQ(def.unitDialogDelay, 1.5f);
    EXPECT_TRUE(def.addToFrontNotBack);
    EXPECT_EQ(def.alertLifetime, 4.0f);
    // Written back in every form, the same record reads again.
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, def);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, def);
        MajorAlertDef again;
        EXPECT_TRUE(RoundTrip::Read(form, data, again).IsClean());
        // The comparison goes through the text form whatever form was read, so a value lost on the
        // way shows up as a difference in text, as long as the text form writes its key.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, again), written);
    }
}

TEST(MajorAlertDefTest, KeysOfAnUnusedPartAreNeitherWrittenNorRead)
{
    MajorAlertDef def;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // The search is case-sensitive, so the key hasSubText, which may well be written, does not
    // count as a hit for subTextData.
    for (const char* key : {"subTextData", "nameRenderLocation", "iconSize", "iconOffset"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    // Defaults: white texts, no voice line, an invalid layout until one is read.
    EXPECT_EQ(def.textData.friendlyColor.g, 1.0f);
    EXPECT_EQ(def.unitDialogType, UnitDialogType::Invalid);
    EXPECT_EQ(def.primaryEntityData.nameRenderLocation, MajorAlertNameRenderLocation::Invalid);
    MajorAlertDef read;
    // Keys that were left out must not count as errors when the text is read back.
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, read), text);
}

TEST(MajorAlertDefTest, AnchorsMapTheirFourFlagsToOneOfSixteenValues)
{
    struct Case
    {
        bool left, top, right, bottom;
        WindowAnchors::Sides sides;
    };
    const Case cases[] = {
        {false, false, false, false, WindowAnchors::Sides::None},
        {true, false, true, false, WindowAnchors::Sides::LeftRight},
        {true, false, false, true, WindowAnchors::Sides::BottomLeft},
        {false, true, true, true, WindowAnchors::Sides::TopRightBottom},
        {true, true, true, true, WindowAnchors::Sides::All},
    };
    for (const Case& each : cases)
    {
        // Each row is checked both ways: the flags must give the value, and the value must give
        // back the same four flags.
        EXPECT_EQ(WindowAnchors::FromFlags(each.left, each.top, each.right, each.bottom), each.sides);
        const WindowAnchors anchors(each.sides);
        EXPECT_EQ(anchors.HasLeft(), each.left);
        EXPECT_EQ(anchors.HasTop(), each.top);
        EXPECT_EQ(anchors.HasRight(), each.right);
        EXPECT_EQ(anchors.HasBottom(), each.bottom);
    }
}
