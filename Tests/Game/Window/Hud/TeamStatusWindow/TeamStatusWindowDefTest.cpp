// The team windows' definitions as the top bar team panel reads them: the members' shared look
// through every archive form with its keys in file order, the two resource bar offsets refused
// with any other count, a respawn alignment of "Invalid" kept as -1, and a team window's score
// label read and written only when the window has one.
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowDef.h"

#include "Game/Window/Hud/TeamStatusWindow/TeamMemberStatusWindowSharedDef.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabelDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// The labels of a text archive's top-level lines, in order.
std::vector<std::string> TopLevelKeys(const std::string& text)
{
    // Nested lines start with a tab and are skipped, so a block such as questValue adds its own
    // label only. Reading by line drops the \n but leaves the \r, which is why a lone \r counts as
    // an empty line and a label ends at a space or a \r: "offsets 2, 52\r" gives "offsets".
    // Repeated labels are all kept.
    std::vector<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty() || line[0] == '\t' || line[0] == '\r')
            continue;
        keys.push_back(line.substr(0, line.find_first_of(" \r")));
    }
    return keys;
}

// text with its one occurrence of from replaced by to.
void ReplaceLine(std::string& text, const std::string& from, const std::string& to)
{
    // A text that isn't found fails the test and leaves the archive as it was. The assertion
    // returns from this helper only, so the caller goes on with the unchanged text.
    const std::string::size_type at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Gives the fields that SameSharedDef compares values that can be recognised after reading. The
// bar offsets (2, 46), (2, 52) and (2, 58) are also spelled out in the resource bar count test, so
// change them in both places.
TeamMemberStatusWindowSharedDef FilledSharedDef()
{
    TeamMemberStatusWindowSharedDef def;
    def.firstWindowAnchorOffsets = Point(12, 4);
    def.windowSize = Size(64, 80);
    def.stride = Point(70, 0);
    def.portraitOffsets = Point(2, 3);
    def.portraitSize = Size(60, 40);
    def.questValue.valueOffsets = Point(5, 6);
    def.questValue.underlay = BrushId("QuestUnderlay");
    def.healthBarOffsets = Point(2, 46);
    def.abilityResourceBarOffsets[0] = Point(2, 52);
    def.abilityResourceBarOffsets[1] = Point(2, 58);
    def.barSize = Size(60, 5);
    def.respawnUnderlayColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    def.respawnTextFriendlyAlignOverride = FontAlignment::Center;
    // One alignment is a real one and the other is Invalid, so a round trip covers both ways of
    // writing an alignment.
    def.respawnTextEnemyAlignOverride = FontAlignment::Invalid;
    def.offlineIcon = BrushId("OfflineIcon");
    def.chattingIconLayout.isValid = true;
    def.chattingIconLayout.size = Point(16, 16);
    return def;
}

// Compares exactly, without a tolerance. This works here because the colours used hold only 0 and
// 1, which a float and its text form keep without rounding.
bool SameColor(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Covers the fields that FilledSharedDef sets, not the whole definition. A field added there is
// checked on reading only once it is compared here too.
bool SameSharedDef(const TeamMemberStatusWindowSharedDef& a, const TeamMemberStatusWindowSharedDef& b)
{
    return a.firstWindowAnchorOffsets == b.firstWindowAnchorOffsets && a.windowSize == b.windowSize &&
           a.stride == b.stride && a.portraitOffsets == b.portraitOffsets && a.portraitSize == b.portraitSize &&
           a.questValue.valueOffsets == b.questValue.valueOffsets &&
           std::string(a.questValue.underlay.GetName()) == b.questValue.underlay.GetName() &&
           a.healthBarOffsets == b.healthBarOffsets &&
           a.abilityResourceBarOffsets[0] == b.abilityResourceBarOffsets[0] &&
           a.abilityResourceBarOffsets[1] == b.abilityResourceBarOffsets[1] && a.barSize == b.barSize &&
           SameColor(a.respawnUnderlayColor, b.respawnUnderlayColor) &&
           a.respawnTextFriendlyAlignOverride == b.respawnTextFriendlyAlignOverride &&
           a.respawnTextEnemyAlignOverride == b.respawnTextEnemyAlignOverride &&
           std::string(a.offlineIcon.GetName()) == b.offlineIcon.GetName() &&
           a.chattingIconLayout == b.chattingIconLayout;
}
} // namespace

// The round trip shows that values survive in each form, but a writer and reader that swapped two
// keys alike would still pass it. The list of labels below pins the order itself.
TEST(TeamStatusWindowDefTest, TheMembersSharedLookReadsBackInEveryFormWithItsKeysInFileOrder)
{
    ExpectRoundTrip(FilledSharedDef(), SameSharedDef);
    TeamMemberStatusWindowSharedDef def = FilledSharedDef();
    // The two "offsets" entries are the resource bars' list, one line for each bar right after its
    // count. Labels inside questValue and the layouts are indented and so do not appear.
    const std::vector<std::string> expected = {"firstWindowAnchorOffsets",
                                               "windowSize",
                                               "stride",
                                               "portraitOffsets",
                                               "portraitSize",
                                               "portraitQuestOverlayOffsets",
                                               "portraitQuestOverlaySize",
                                               "portraitQuestOverlay",
                                               "questValue",
                                               "experienceOffsets",
                                               "experienceSize",
                                               "experienceLevelFont",
                                               "healthBarOffsets",
                                               "abilityResourceBarOffsetCount",
                                               "offsets",
                                               "offsets",
                                               "barSize",
                                               "barBrush",
                                               "respawnOffsets",
                                               "respawnUnderlaySize",
                                               "respawnUnderlayColor",
                                               "respawnTextOffsets",
                                               "respawnTextSize",
                                               "respawnFont",
                                               "respawnTextFriendlyAlignOverride",
                                               "respawnTextEnemyAlignOverride",
                                               "respawnPortraitOverlayColor",
                                               "offlineIconLayout",
                                               "offlineIcon",
                                               "chattingIconLayout"};
    EXPECT_EQ(TopLevelKeys(RoundTrip::Write(RoundTrip::Form::Text, def)), expected);
}

// Covers both directions of the alignment text: an alignment left at Invalid is written as an
// empty name, while the word "Invalid" is accepted on reading and gives the same value.
TEST(TeamStatusWindowDefTest, ColoursStartWhiteAndRespawnAlignmentsStartAndReadAsTheFontStylesOwn)
{
    TeamMemberStatusWindowSharedDef def;
    EXPECT_TRUE(SameColor(def.respawnUnderlayColor, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(SameColor(def.respawnPortraitOverlayColor, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(def.respawnTextFriendlyAlignOverride, FontAlignment::Invalid);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    ReplaceLine(text, "respawnTextFriendlyAlignOverride \"\"", "respawnTextFriendlyAlignOverride \"TopRight\"");
    ReplaceLine(text, "respawnTextEnemyAlignOverride \"\"", "respawnTextEnemyAlignOverride \"Invalid\"");
    // Set after the text was written and to something other than the expected result. If the
    // reader skipped the key, Right would remain and the last check would fail.
    def.respawnTextEnemyAlignOverride = FontAlignment::Right;
    const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, text, def);
    EXPECT_TRUE(read.IsClean()) << testing::PrintToString(read.errors);
    EXPECT_EQ(def.respawnTextFriendlyAlignOverride, FontAlignment::TopRight);
    EXPECT_EQ(def.respawnTextEnemyAlignOverride, FontAlignment::Invalid);
}

// Tries one offset too few and one too many, since the count has to match exactly and is not just
// an upper limit.
TEST(TeamStatusWindowDefTest, AResourceBarOffsetCountOtherThanTwoIsReportedAndTheOffsetsAreNotRead)
{
    for (const int32_t count : {1, 3})
    {
        SCOPED_TRACE(count);
        TeamMemberStatusWindowSharedDef def;
        // These starting values differ from the source's offsets and from those put into the text,
        // so a single offset read by mistake would show.
        def.abilityResourceBarOffsets[0] = Point(7, 8);
        def.abilityResourceBarOffsets[1] = Point(9, 10);
        TeamMemberStatusWindowSharedDef source = FilledSharedDef();
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, source);
        // Builds a list that agrees with its own count, so the count is the only thing wrong with
        // it. For 1 it is "abilityResourceBarOffsetCount 1" followed by "offsets 1, 0"; for 3 the
        // lines run from "offsets 1, 0" to "offsets 1, 2".
        std::string offsets = "abilityResourceBarOffsetCount " + std::to_string(count) + "\r\n";
        for (int32_t i = 0; i < count; ++i)
            offsets += "offsets 1, " + std::to_string(i) + "\r\n";
        ReplaceLine(text, "abilityResourceBarOffsetCount 2\r\noffsets 2, 52\r\noffsets 2, 58\r\n", offsets);
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, text, def);
        const std::string message = "abilityResourceBarOffsetCount does not have correct count. " +
                                    std::to_string(count) + " specified but 2 required.";
        // The text form then skips the list's leftover lines with reports of its own.
        ASSERT_FALSE(read.errors.empty());
        // Only the first report is compared, because the number of reports that follow depends on
        // how many lines are left over.
        EXPECT_NE(read.errors[0].find(message), std::string::npos) << read.errors[0];
        EXPECT_EQ(def.healthBarOffsets, Point(2, 46)) << "the keys before the list are read";
        EXPECT_EQ(def.abilityResourceBarOffsets[0], Point(7, 8));
        EXPECT_EQ(def.abilityResourceBarOffsets[1], Point(9, 10));
    }
}

// Runs each archive form with and without the label. The label's definition is filled in both
// times, so the flag alone decides whether it is written.
TEST(TeamStatusWindowDefTest, TheScoreLabelIsReadAndWrittenOnlyForAWindowWithOne)
{
    for (const RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        for (const bool hasLabel : {false, true})
        {
            SCOPED_TRACE(hasLabel);
            ScreenLabelDef label;
            label.layout.isValid = true;
            label.layout.size = Point(40, 20);
            // The definitions refer to the objects they are built from: reading into the window
            // definition below changes readLabel itself. The label and the score label must
            // therefore outlive the window definition, which their order of declaration ensures.
            TeamScoreLabelDef scoreLabel(label);
            scoreLabel.infoCardDef.name = StringId("TeamScoreName");
            TeamStatusWindowDef written(scoreLabel);
            written.hasTeamScoreLabel = hasLabel;
            written.decorationIcon = BrushId("Decoration");
            const std::string data = RoundTrip::Write(form, written);
            // Labels can be listed only from the text form; the other forms are checked by reading
            // them back.
            if (form == RoundTrip::Form::Text)
            {
                const std::vector<std::string> keys = TopLevelKeys(data);
                std::vector<std::string> expected = {"layout", "decorationLayout", "decorationIcon"};
                if (hasLabel)
                    expected.push_back("teamScoreLabel");
                EXPECT_EQ(keys, expected);
            }
            // Read back into a window set up the same way; the label's definition comes back only
            // with the label.
            ScreenLabelDef readLabel;
            TeamScoreLabelDef readScoreLabel(readLabel);
            TeamStatusWindowDef read(readScoreLabel);
            // The flag is not among the archive's keys, so the reader can't learn it from the
            // data. It has to be set before reading and match the writer's.
            read.hasTeamScoreLabel = hasLabel;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
            EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
            // Reading to the very end shows that the writer and reader agree about the optional
            // part; a label that was written but not read would leave data behind.
            EXPECT_TRUE(result.consumedAll);
            EXPECT_STREQ(read.decorationIcon.GetName(), "Decoration");
            EXPECT_EQ(readLabel.layout.size, hasLabel ? Point(40, 20) : Point());
            EXPECT_STREQ(readScoreLabel.infoCardDef.name.GetId(), hasLabel ? "TeamScoreName" : "");
        }
    }
}
