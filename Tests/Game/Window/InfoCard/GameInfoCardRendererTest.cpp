// The info card's line layout: one filling routine using every line operation through both passes
// (same totals, each item queued where the measurement put it, nothing allocated), the card sizes
// of the layout rules as a table, the refusal of negative lengths in a definition, and misuse that
// is reported while the frame goes on.
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Paint/Painter.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedAllocationCount.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The lengths are small and mostly unlike each other, so that a wrong expected sum points at the
// length that was left out or added twice. The test bed is built before these values are set, and
// tests change card.def later still; each change is expected to show in the next pass.
class GameInfoCardRendererTest : public ::testing::Test
{
protected:
    GameInfoCardRendererTest()
    {
        GameInfoCardRendererDef& def = card.def;
        def.contentMargins.left = 3;
        def.contentMargins.top = 4;
        def.contentMargins.right = 5;
        def.contentMargins.bottom = 6;
        def.minLineWidth = 10;
        def.multiLineTextWidth = 120;
        def.sectionVerticalGap = 5;
        def.iconAndTextHorizontalGap = 2;
        def.iconAndIconHorizontalGap = 3;
        def.labelAndValueHorizontalGap = 4;
        def.iconSize = Size(8, 8);
        def.dividerBrush = BrushId("Divider");
        def.dividerSize = Size(60, 2);
        GameInfoCardTitleDef& title = def.titleDefs[static_cast<int32_t>(GameInfoCardTitleType::Standard)];
        title.lineHeight = 30;
        title.textHorizontalOffset = 24;
        title.iconOffset = Point(1, 2);
        title.iconSize = Size(20, 20);
    }

    // The queued text equal to text: its rectangle's top left.
    Point TextAt(const std::string& text) const
    {
        // The whole text has to match, so "ab" does not find "ab:" or "abcd". The first match in
        // queue order wins, which is why the filling routine gives each of its lines a different
        // text. The rectangle's fractions are cut off. A missing text is a non-fatal failure, and
        // the point (-1, -1) then fails the caller's comparison too.
        for (const PaintText& queued : card.recording.texts)
        {
            if (queued.text == text)
                return Point(static_cast<int32_t>(queued.rect.left), static_cast<int32_t>(queued.rect.top));
        }
        ADD_FAILURE() << "no text \"" << text << "\" was queued";
        return Point(-1, -1);
    }

    // Declared before the card, so it is constructed first and destroyed last, and is there for
    // the card's whole lifetime.
    OutputCapture output;
    InfoCardTestBed card;
};

// Every line operation once, each line of the 10-pixel-advance, 20-pixel-line layout font.
void FillWithEveryOperation(GameInfoCardRenderer& renderer, Brush* icon)
{
    // An anchor may be set once in a pass; a second call is reported. This routine runs in the
    // measuring pass and again in the drawing pass without a report, so starting a pass has to
    // clear the anchor of the one before.
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Rect(100, 100, 140, 140));
    renderer.AddTitle(GameInfoCardTitleType::Standard, icon, "abc");
    renderer.BeginSection();
    renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, "ab");
    renderer.AddIconAndText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, icon, "abcd");
    // The widest of the single lines: icon 8, gap 2, "ab:" 30, gap 4, icon 8, gap 2 and "cd" 20
    // make 74, still under the paragraph's 120.
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, "ab", "cd", icon, icon);
    renderer.AddLabelAndIcons("a", nullptr, icon, 3);
    // A line opened by hand takes its height from the font, here 20, and RenderText and AddIcon
    // then place their items one after the other on it. No gap is put between them, so the icon
    // starts at 20, right where "ba" ends.
    renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::Value));
    renderer.RenderText(GameInfoCardTextColor::Info, renderer.GetFont(GameInfoCardTextFont::Value), "ba");
    renderer.AddIcon(Size(6, 6), icon);
    renderer.EndLine();
    renderer.AddDivider();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, "dcb");
    // Closes the section opened after the title. It has lines in it, so the gap of 5 is added
    // below the paragraph.
    renderer.AddSectionGap();
}
} // namespace

TEST_F(GameInfoCardRendererTest, BothPassesOfOneFillingRoutineGiveTheSameCardWithEveryItemWhereItWasMeasured)
{
    Brush* icon = card.FindBrush("Icon");
    const auto fill = [icon](GameInfoCardRenderer& renderer) { FillWithEveryOperation(renderer, icon); };
    // Title 30, five lines of 20, the divider's 2, the paragraph's 20 and the section's gap of 5;
    // the paragraph's wrapping width of 120 is the widest, and the margins are added.
    const Size measured = card.Measure(fill);
    // Comes to 128 by 167.
    EXPECT_EQ(measured, Size(120 + 3 + 5, 30 + 5 * 20 + 2 + 20 + 5 + 4 + 6));
    const int32_t measuredWidest = card.renderer.GetWidestLine();
    const int32_t measuredTotal = card.renderer.GetTotalHeight();

    // The area is exactly as large as the measured card, so its inside is 120 wide, the width the
    // divider is centred in. An origin away from zero shows up any item placed without the card's
    // position.
    const Rect cardArea(200, 300, 200 + measured.width, 300 + measured.height);
    EXPECT_EQ(card.Draw(fill, cardArea), measured);
    EXPECT_EQ(card.renderer.GetWidestLine(), measuredWidest);
    EXPECT_EQ(card.renderer.GetTotalHeight(), measuredTotal);
    EXPECT_EQ(card.renderer.GetAnchorType(), GameInfoCardAnchorType::TopLeft);
    // The streamed message is evaluated only when the expectation fails, so Reports()[0] is not
    // read while the list is empty. The same holds for the other checks of this form.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];

    // The content starts inside the margins at (203, 304).
    EXPECT_EQ(TextAt("abc"), Point(203 + 24, 304)) << "a title's text starts at its offset after an icon";
    // The heights add up from 304: the title's 30 gives 334, and each line of 20 leads on to 354,
    // 374, 394 and 414. The divider is at 434 and its 2 pixels put the paragraph at 436.
    EXPECT_EQ(TextAt("ab"), Point(203, 334));
    EXPECT_EQ(TextAt("abcd"), Point(203 + 8 + 2, 354));
    EXPECT_EQ(TextAt("ab:"), Point(203 + 8 + 2, 374)) << "the label goes through the label format";
    // The label starts at 213 and its 30 pixels end at 243. The gap of 4 puts the value's icon at
    // 247, and 8 + 2 more give 257.
    EXPECT_EQ(TextAt("cd"), Point(213 + 30 + 4 + 8 + 2, 374));
    EXPECT_EQ(TextAt("a:"), Point(203, 394));
    EXPECT_EQ(TextAt("ba"), Point(203, 414));
    EXPECT_EQ(TextAt("dcb"), Point(203, 436));
    // Listed in drawing order, as the vectors are compared element by element. An icon is centred
    // in its line's height: 8 pixels in 20 leave 6 above, so 354 becomes 360, and the 6-pixel icon
    // at 414 gets 7 and lands on 421. The title's icon is not centred but stands at its offset (1,
    // 2) from (203, 304).
    const std::vector<Rect> icons = {
        Rect(204, 306, 224, 326),                                                     // the title's
        Rect(203, 360, 211, 368),                                                     // before "abcd"
        Rect(203, 380, 211, 388), Rect(247, 380, 255, 388),                           // label and value
        Rect(227, 400, 235, 408), Rect(238, 400, 246, 408), Rect(249, 400, 257, 408), // three, 3 apart
        Rect(223, 421, 229, 427),                                                     // in the open line
    };
    std::vector<Rect> drawnIcons;
    for (const RecordingPainter::DrawnBrush& drawn : card.recording.BrushesOf("Icon"))
    {
        drawnIcons.push_back(drawn.rect);
        EXPECT_EQ(Color::ToArgb32(drawn.color), Color::ToArgb32(Color(1.0f, 1.0f, 1.0f, 1.0f)));
        EXPECT_EQ(drawn.state, static_cast<int32_t>(BrushState::Normal));
    }
    EXPECT_EQ(drawnIcons, icons);
    const std::vector<RecordingPainter::DrawnBrush> dividers = card.recording.BrushesOf("Divider");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(dividers.size(), 1u);
    // 30 pixels are left on either side, so the divider runs from 233 to 293.
    EXPECT_EQ(dividers[0].rect, Rect(203 + (120 - 60) / 2, 434, 203 + 30 + 60, 436)) << "centred in the content";
}

TEST_F(GameInfoCardRendererTest, AShownCardAllocatesNothingFrameAfterFrame)
{
    // Without a working counter the count of 0 at the end would prove nothing.
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    Brush* icon = card.FindBrush("Icon");
    Painter& painter = card.bed.GetPainter();
    WindowRenderContext context;
    context.painter = &painter;
    // The passes are started directly on the renderer, so that the counted frame holds its own
    // work and not that of the test bed's helpers. The card area need not fit the content here,
    // since no position is checked.
    const auto frame = [&] {
        card.renderer.BeginRenderToNull(1.0f, 1.0f);
        FillWithEveryOperation(card.renderer, icon);
        card.renderer.EndRenderToNull();
        card.renderer.BeginRenderToWindow(1.0f, 1.0f, Rect(0, 0, 200, 200), context);
        FillWithEveryOperation(card.renderer, icon);
        card.renderer.EndRenderToWindow();
    };
    // The first frame grows the section stack, the text buffers and the painter's text slots.
    card.bed.StartPainting();
    frame();
    // Painting is started again before the counter exists, so whatever this call allocates is not
    // counted.
    card.bed.StartPainting();
    uint64_t allocations = 0;
    {
        // The count is read while the counter is still in scope, and the expectation comes after
        // the block, which keeps the test framework's own allocations out of it.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        frame();
        allocations = count.Count();
    }
    card.bed.StopPainting();
    EXPECT_EQ(allocations, 0u);
}

TEST_F(GameInfoCardRendererTest, TheCardSizeFollowsTheLayoutRules)
{
    Brush* icon = card.FindBrush("Icon");
    struct Case
    {
        const char* name;
        float scale;
        InfoCardTestBed::Fill fill;
        Size size;
    };
    // Margins 3 + 5 wide and 4 + 6 high; a minimum width of 10.
    const Case cases[] = {
        {"no lines: the minimum width and the margins", 1.0f, [](GameInfoCardRenderer&) {}, Size(10 + 8, 10)},
        {"one short paragraph: the wrapping width", 1.0f,
         [](GameInfoCardRenderer& r) {
             r.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, "a");
         },
         Size(120 + 8, 20 + 10)},
        {"scale 1.5: the gap of 5 gives 7, the margins' sums 12 and 15", 1.5f,
         [](GameInfoCardRenderer& r) {
             r.BeginSection();
             r.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, "ab");
             r.AddSectionGap();
         },
         Size(30 + 12, 30 + 7 + 15)},
        {"a title without an icon: the text at the line start", 1.0f,
         [](GameInfoCardRenderer& r) { r.AddTitle(GameInfoCardTitleType::Standard, nullptr, "ab"); },
         Size(20 + 8, 30 + 10)},
        {"a title with an icon: the text at its offset", 1.0f,
         [icon](GameInfoCardRenderer& r) { r.AddTitle(GameInfoCardTitleType::Standard, icon, "ab"); },
         Size(24 + 20 + 8, 30 + 10)},
        {"an empty section: no height and no gap", 1.0f,
         [](GameInfoCardRenderer& r) {
             // A gap belongs to a section that has gained some height. Closing an empty one
             // therefore leaves the total at 0, which lets callers open a section before they know
             // whether a line will follow.
             r.BeginSection();
             r.AddSectionGap();
         },
         Size(10 + 8, 10)},
        {"a gap only in the innermost section", 1.0f,
         [](GameInfoCardRenderer& r) {
             // The first AddSectionGap closes the inner section and adds 5, the second closes the
             // outer one and adds nothing, although the outer section holds the same line. Nested
             // sections ending together thus leave one gap instead of two.
             r.BeginSection();
             r.BeginSection();
             r.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, "a");
             r.AddSectionGap();
             r.AddSectionGap();
         },
         Size(10 + 8, 20 + 5 + 10)},
        {"a label and no icons", 1.0f, [icon](GameInfoCardRenderer& r) { r.AddLabelAndIcons("ab", nullptr, icon, 0); },
         Size(30 + 4 + 8, 20 + 10)},
        {"a label and three icons, two gaps between them", 1.0f,
         [icon](GameInfoCardRenderer& r) { r.AddLabelAndIcons("ab", nullptr, icon, 3); },
         Size(30 + 4 + 3 * 8 + 2 * 3 + 8, 20 + 10)},
    };
    // In the label cases the gap of 4 after the label stays even with no icons, giving 42. Three
    // icons add 3 * 8 and two gaps of 3, giving 72.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(card.Measure(c.fill, c.scale), c.size);
        // Drawing into an area of just the expected size must report that same size again.
        EXPECT_EQ(card.Draw(c.fill, Rect(0, 0, c.size.width, c.size.height), c.scale), c.size);
    }
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(GameInfoCardRendererTest, ANegativeLengthInADefinitionIsRefusedWhereItIsRead)
{
    // The written form of an empty definition with some of its lengths made negative.
    struct DefRecord : public Archivable
    {
        void Read(Archive& archive) override { def.Read(archive); }
        void Write(Archive& archive) override { def.Write(archive); }
        GameInfoCardRendererDef def;
    } empty, read;
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, empty);
    const std::pair<std::string, std::string> changes[] = {
        {"contentMargins 0, 0, 0, 0", "contentMargins -2, 0, -2, 0"},
        {"minLineWidth 0", "minLineWidth -10"},
        {"multiLineTextWidth 0", "multiLineTextWidth -50"},
        {"sectionVerticalGap 0", "sectionVerticalGap 99999"},
        {"\niconSize 0, 0", "\niconSize 8, -8"},
        {"dividerSize 0, 0", "dividerSize -4, 2"},
        {"\t\tlineHeight 0", "\t\tlineHeight -30"},
        {"\t\ticonSize 0, 0", "\t\ticonSize -1, 4"},
    };
    // Only the first occurrence is replaced. The newline before iconSize picks the definition's
    // own field, while two tabs pick the nested fields, whose first occurrence belongs to
    // titleDefs[0].
    for (const auto& [before, after] : changes)
    {
        const size_t at = text.find(before);
        // Fatal, because replace throws when given npos. It also fails clearly if the written form
        // of a field changes.
        ASSERT_NE(at, std::string::npos) << before;
        text.replace(at, before.size(), after);
    }
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    const GameInfoCardRendererDef& def = read.def;
    // Eight changes but seven errors: the negative margins are accepted. The gap of 99999 is among
    // the refused, so this length has an upper limit as well.
    EXPECT_EQ(result.errors.size(), 7u) << "each refused where it stands: " << ::testing::PrintToString(result.errors);
    EXPECT_EQ(def.minLineWidth, 0);
    EXPECT_EQ(def.multiLineTextWidth, 0);
    EXPECT_EQ(def.sectionVerticalGap, 0);
    // Each half of a size is judged alone: the 8 is kept and only the -8 falls back to 0.
    EXPECT_EQ(def.iconSize, Size(8, 0));
    EXPECT_EQ(def.dividerSize, Size(0, 2));
    EXPECT_EQ(def.titleDefs[0].lineHeight, 0);
    EXPECT_EQ(def.titleDefs[0].iconSize, Size(0, 4));
    EXPECT_EQ(def.contentMargins.left, -2) << "margins keep their sign";

    // The card of such a definition is never of negative size.
    card.def = def;
    // The assignment above replaced the whole definition, the label format included.
    card.def.labelFormat = StringId("LabelFormat");
    const Size size = card.Measure([](GameInfoCardRenderer& r) {
        r.AddTitle(GameInfoCardTitleType::Standard, nullptr, "");
        r.AddDivider();
    });
    // With lengths of 0 and a left margin of -2 the plain sum of the width would fall below zero,
    // so the renderer has to hold it at 0 or more.
    EXPECT_GE(size.width, 0);
    EXPECT_GE(size.height, 0);
}

TEST_F(GameInfoCardRendererTest, MisuseIsReportedAndTheCardGoesOn)
{
    struct Case
    {
        const char* name;
        InfoCardTestBed::Fill fill;
        const char* report;
        Size size;
    };
    const Case cases[] = {
        {"a second anchor keeps the first",
         [](GameInfoCardRenderer& r) {
             // The expectation runs inside the fill, because the anchor is of interest while the
             // pass is still open.
             r.SetAnchor(GameInfoCardAnchorType::Top, Rect());
             r.SetAnchor(GameInfoCardAnchorType::Bottom, Rect());
             EXPECT_EQ(r.GetAnchorType(), GameInfoCardAnchorType::Top);
         },
         "_anchorType == GameInfoCardAnchorType::Invalid", Size(18, 10)},
        {"a line inside a line closes the open one",
         [](GameInfoCardRenderer& r) {
             // AddText opens a line of its own while this one is open. The open line is closed
             // with its full 20 pixels, so the card has two lines and a height of 40.
             r.BeginLine(r.GetFontId(GameInfoCardTextFont::Value));
             r.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, "ab");
         },
         "_lineHeight == 0", Size(20 + 8, 40 + 10)},
        {"a gap without a section", [](GameInfoCardRenderer& r) { r.AddSectionGap(); }, "count > 0", Size(18, 10)},
        {"a colour outside its enumeration draws white",
         [](GameInfoCardRenderer& r) {
             // The count is one past the last valid value, the nearest index that has to be
             // refused.
             EXPECT_EQ(Color::ToArgb32(
                           r.GetColors(static_cast<GameInfoCardTextColor>(kGameInfoCardTextColorCount)).foreGround),
                       0xffffffffu);
         },
         "IsIndexValid(i)", Size(18, 10)},
        {"a font outside its enumeration",
         [](GameInfoCardRenderer& r) {
             // The text is still laid out, 20 wide on a line of 20, so a bad font value costs a
             // report and not the line.
             r.AddText(static_cast<GameInfoCardTextFont>(-2), GameInfoCardTextColor::Info, "ab");
         },
         "IsIndexValid(i)", Size(20 + 8, 20 + 10)},
        {"a title type outside its enumeration",
         [](GameInfoCardRenderer& r) { r.AddTitle(static_cast<GameInfoCardTitleType>(3), nullptr, "ab"); },
         "IsIndexValid(i)", Size(20 + 8, 10)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        output.Clear();
        // For the title type outside its range the text's width of 20 still counts, but the line
        // has no height, which leaves only the margins' 10.
        EXPECT_EQ(card.Measure(c.fill), c.size);
        // Comparing the whole list also shows that each misuse is reported once and brings no
        // further reports with it.
        EXPECT_EQ(output.Asserts(), std::vector<std::string>{c.report});
    }

    output.Clear();
    EXPECT_STREQ(ToString(static_cast<GameInfoCardTextColor>(kGameInfoCardTextColorCount)), "");
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"false"}) << "a colour's name outside its enumeration";

    output.Clear();
    card.renderer.BeginRenderToNull(1.0f, 1.0f);
    card.renderer.BeginRenderToNull(1.0f, 1.0f);
    // One end is enough after the doubled start: the list below holds the second start's report
    // and none from here.
    card.renderer.EndRenderToNull();
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"!_isRenderingToNull"}) << "a pass started twice";
    output.Clear();
    {
        // The inner block ends this renderer's life with its pass still open, so the report comes
        // from the destructor and can be read right after.
        GameInfoCardRenderer running(card.def);
        running.BeginRenderToNull(1.0f, 1.0f);
    }
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"!_isRenderingToNull"}) << "destroyed while it runs";
}

TEST_F(GameInfoCardRendererTest, AFontWithoutItsResourceMeasuresNothingAndABrushNotFoundPaintsNothing)
{
    Font unloaded;
    card.def.dividerBrush = BrushId("NoSuchBrush");
    const auto fill = [&unloaded](GameInfoCardRenderer& r) {
        // The line's height comes from this loaded font, so the line keeps its 20 pixels although
        // the text drawn on it measures 0.
        r.BeginLine(r.GetFontId(GameInfoCardTextFont::Value));
        r.RenderText(&unloaded, Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f), "abcdefgh");
        r.EndLine();
        // The paragraph has no height but still claims the wrapping width, which is where the 120
        // in the expected size comes from.
        r.AddMultiLineText(&unloaded, Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f), "abcdefgh");
        r.AddDivider();
    };
    const Size size = card.Draw(fill, Rect(0, 0, 200, 100));
    EXPECT_EQ(size, Size(120 + 8, 20 + 0 + 2 + 10))
        << "the text 0 wide, the paragraph 0 high; the divider keeps its place";
    EXPECT_EQ(card.recording.texts.size(), 2u) << "both are still queued";
    // No brush at all was drawn, yet the divider's 2 pixels are in the height above: layout
    // follows the definition and not whether the brush was found.
    EXPECT_TRUE(card.recording.drawnBrushes.empty());
}
