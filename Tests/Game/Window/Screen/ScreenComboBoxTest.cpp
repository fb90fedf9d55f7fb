// The styled combo box on the screen test bed, read back from the recording painter: the header's
// underlay, selected item and arrow, the popup's rows with the active underlay under the cursor or
// on the selected row while the cursor is outside the popup, the text's start after an icon or
// without one, the colours of each kind and the report for another kind.
#include "Game/Window/Screen/ScreenComboBox.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/RootWindow.h"
#include "Game/Window/Screen/ScreenToggleBox.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The three item colours are pure red, green and blue, so one channel tells which kind of item was
// drawn. Whether the style has icons is the caller's choice, because that moves the start of the
// text: 6 from the row's edge without an icon, 6 after the icon's right edge with one.
std::vector<std::string> ComboBoxStyleFile(bool hasIcon)
{
    std::vector<std::string> lines{"styleCount 1", "style", "\tid \"Choice\""};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "itemTextFont");
    lines.insert(lines.end(), font.begin(), font.end());
    const std::vector<std::string> rest{"\titemTextColorWhenHeader ffff0000",
                                        "\titemTextColorWhenListBox ff00ff00",
                                        "\titemTextColorWhenListBoxSelected ff0000ff",
                                        "\tscrollBarWidth 10",
                                        "\titemSpacing 20",
                                        "\tarrowIconWidth 16",
                                        "\tlistBoxMaxHeight 100",
                                        std::string("\thasIcon ") + (hasIcon ? "true" : "false"),
                                        "\ticonLayout",
                                        "\t\tanchors 1, 1, 0, 0",
                                        "\t\tmargins 2, 2, 0, 0",
                                        "\t\tsize 16, 16",
                                        "\titemTextLeftMargin 6",
                                        "\tunderlay \"Header\"",
                                        "\tarrowIcon \"Arrow\"",
                                        "\tlistBoxUnderlay \"Popup\"",
                                        "\tscrollBarUnderlay \"Track\"",
                                        "\tscrollBarThumbUnderlay \"Thumb\"",
                                        "\tscrollBarThumbIcon \"\"",
                                        "\tactiveListBoxItemUnderlay \"Active\"",
                                        "\tinactiveListBoxItemUnderlay \"Inactive\""};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// A combo box at (100, 100, 300, 124) in the "Choice" style: rows 20 high below it from 124.
std::vector<std::string> ComboBoxFile()
{
    // Size 200, 24 puts the bottom edge at 124, where the popup begins.
    return {"layout", "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0", "\tsize 200, 24", "style \"Choice\""};
}

// Items with an even data have the icon, odd ones none; kinds may be forced for the colour check.
class IconComboBox : public ScreenComboBox
{
public:
    IconComboBox()
        : ScreenComboBox("Combo")
    {
    }
    using ScreenComboBox::RenderItem;
    // Depends on the item's data and not on its row. The icon pointer is null until the fixture's
    // Load has looked the brush up, so before that no item has an icon.
    Brush* GetItemIcon(const ComboBoxItemRenderRecord& record) override
    {
        return record.data % 2 == 0 ? icon : nullptr;
    }
    Brush* icon = nullptr;
};

// The popup's parent over the whole screen, never itself under the cursor.
class ComboPopupLayer : public Window
{
public:
    // Stands in for the layer that holds popups above the other windows.
    ComboPopupLayer()
        : Window("Layer")
    {
    }
    // The layer lies over the combo box across the whole screen. If it took the mouse, the header
    // beneath it could not become hovered.
    bool IgnoresMouse(const Point&) const override { return true; }
};

// A test calls Load first, then draws either whole frames through the bed or the rows alone
// through RenderRows.
class ScreenComboBoxTest : public ::testing::Test
{
protected:
    // Builds the tree with the combo box below and the popup in a layer above it, loads the
    // definition and then adds three items.
    void Load(bool hasIcon)
    {
        bed.WriteLibrary(ScreenStyleComponentType::ComboBox, ComboBoxStyleFile(hasIcon));
        bed.bed.WriteWindowFile("TestCombo", ComboBoxFile());
        combo.RegisterDef(bed.bed.Registrations(), "TestCombo");
        layer.SetArea(Rect(0, 0, 1024, 768));
        bed.bed.Attach(combo);
        bed.bed.Attach(layer);
        // The popup is made by the combo box but hangs under the layer, so it is drawn and hit
        // separately from the header.
        layer.AddChild(combo.Popup());
        bed.bed.LoadAllDefs();
        // Looked up once everything is loaded; from here on the items with even data get this
        // brush.
        combo.icon = bed.painter.FindBrush("Icon");
        // An item's data is the count before it is added: 0 for "Zero", 1 for "One", 2 for "Two".
        // So the first and the third have an icon and the second has none.
        for (const char* text : {"Zero", "One", "Two"})
            combo.Popup().AddItemWithText(text, combo.Popup().ItemCount());
    }
    // The popup belongs to the combo box but is a child of the layer, so it is detached before the
    // members are destroyed.
    ~ScreenComboBoxTest() override { layer.RemoveAllChildren(); }

    // The rows' underlays from the top, by brush name.
    std::vector<std::string> RowUnderlays() const
    {
        std::vector<std::string> names;
        // The brushes come in drawing order, which is the rows' order from the top, so the result
        // can be compared row by row.
        for (const RecordingPainter::DrawnBrush& drawn : bed.painter.drawnBrushes)
        {
            // Skips what is drawn in the header, which spans 100 to 124; the rows begin at 124.
            if (drawn.rect.top < 124)
                continue;
            if (drawn.brush == bed.painter.FindBrush("Active"))
                names.push_back("Active");
            else if (drawn.brush == bed.painter.FindBrush("Inactive"))
                names.push_back("Inactive");
        }
        return names;
    }
    // Gives the first text with these words, or null when it was not drawn. The pointer leads into
    // the painter's own list, so it should be used before the next frame is drawn.
    const PaintText* TextOf(const char* text) const
    {
        for (const PaintText& each : bed.painter.texts)
            if (each.text == text)
                return &each;
        return nullptr;
    }

    // The rows queued and kept (the popup's clip draws what was queued before the frame ends), with
    // the cursor at the point.
    void RenderRows(const Point& cursor)
    {
        // Opens a frame by hand, without the window tree, and closes it at the end of the method.
        // The rows go to the painter directly, outside the popup's own rendering and its clip.
        bed.painter.Start(bed.bed.Root().Area());
        WindowRenderContext context;
        context.painter = &bed.painter.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        for (int32_t i = 0; i < combo.Popup().ItemCount(); ++i)
        {
            // The item's rectangle is asked from the popup, so the rows stand where the popup
            // itself would place them.
            ListBoxItem& item = *combo.Popup().ItemAt(i);
            combo.RenderItem(context, item, combo.Popup().ItemRect(item));
        }
        bed.painter.Finish();
    }

    OutputCapture output;
    // Declared before the layer and the bed and so destroyed after both of them.
    IconComboBox combo;
    ComboPopupLayer layer;
    ScreenTestBed bed{{"Header", "Arrow", "Popup", "Track", "Thumb", "Active", "Inactive", "Icon"}};
};
} // namespace

// Covers the closed box twice: at rest with nothing selected, then hovered with a selection.
TEST_F(ScreenComboBoxTest, TheHeaderShowsItsUnderlayTheSelectedItemAndTheArrow)
{
    Load(false);
    // Nothing selected: the underlay and the arrow only.
    bed.Render();
    ASSERT_EQ(1u, bed.painter.BrushesOf("Header").size());
    EXPECT_EQ(Rect(100, 100, 300, 124), bed.painter.BrushesOf("Header")[0].rect);
    ASSERT_EQ(1u, bed.painter.BrushesOf("Arrow").size());
    // The arrow takes the rightmost 16 of the header, 300 - 16 = 284, over its full height.
    EXPECT_EQ(Rect(284, 100, 300, 124), bed.painter.BrushesOf("Arrow")[0].rect);
    EXPECT_TRUE(bed.painter.TextStrings().empty());

    // Hovered, with item 1 selected: both in the cursor-over state, the text in the header's colour.
    combo.Popup().SelectIndex(1);
    bed.Render(Point(150, 110));
    EXPECT_EQ(static_cast<int32_t>(BrushState::CursorOver), bed.painter.BrushesOf("Header")[0].state);
    EXPECT_EQ(static_cast<int32_t>(BrushState::CursorOver), bed.painter.BrushesOf("Arrow")[0].state);
    // Exactly one text: the popup is closed and its rows, "One" among them, are not drawn.
    ASSERT_EQ((std::vector<std::string>{"One"}), bed.painter.TextStrings());
    // The header's left edge at 100 plus the text margin of 6, with no icon in this style.
    EXPECT_EQ(106.0f, bed.painter.texts[0].rect.left);
    EXPECT_EQ(1.0f, bed.painter.texts[0].params.color.r);
    EXPECT_EQ(0.0f, bed.painter.texts[0].params.color.g);
    EXPECT_TRUE(bed.painter.texts[0].params.hasColor);
    // The combo box's style has no shadow colour, so the text must not claim to have one.
    EXPECT_FALSE(bed.painter.texts[0].params.hasDropShadowColor);
    EXPECT_TRUE(output.IsClean());
}

// The selected row differs from the hovered one, so the two rules give different rows and cannot
// be confused.
TEST_F(ScreenComboBoxTest, TheHoveredRowOrWithTheCursorOutsideThePopupTheSelectedRowIsActive)
{
    Load(false);
    combo.Popup().SelectIndex(2);
    combo.Open();
    // Three rows of 20 make 60, below the maximum of 100, so the popup runs from 124 to 184
    // without being cut.
    ASSERT_EQ(Rect(100, 124, 300, 184), combo.Popup().Area());
    // Over the first row.
    bed.Render(Point(150, 130));
    // The cursor at y 130 is in the first row, 124 to 144. That row alone is active, although the
    // third is the selected one.
    EXPECT_EQ((std::vector<std::string>{"Active", "Inactive", "Inactive"}), RowUnderlays());
    ASSERT_EQ(1u, bed.painter.BrushesOf("Popup").size());
    EXPECT_EQ(combo.Popup().Area(), bed.painter.BrushesOf("Popup")[0].rect);
    // Outside the popup: the selected row.
    bed.Render(Point(600, 600));
    // With the cursor outside, the mark returns to the selected row, so exactly one row is active
    // in both frames.
    EXPECT_EQ((std::vector<std::string>{"Inactive", "Inactive", "Active"}), RowUnderlays());
    // The rows' colours by kind: list items green, the selected one blue.
    RenderRows(Point(600, 600));
    // Checked for null before use, as a row that was not drawn has no text to look into.
    ASSERT_NE(nullptr, TextOf("Zero"));
    EXPECT_EQ(1.0f, TextOf("Zero")->params.color.g);
    ASSERT_NE(nullptr, TextOf("Two"));
    EXPECT_EQ(1.0f, TextOf("Two")->params.color.b);
    // Zero green rules out the plain list colour on the selected row.
    EXPECT_EQ(0.0f, TextOf("Two")->params.color.g);
    EXPECT_TRUE(output.IsClean());
}

// Three starts are tested: after an icon, at the margin, and at the right edge of a row too narrow
// for its margin.
TEST_F(ScreenComboBoxTest, TheTextStartsAfterTheIconOrAtTheMarginWithoutOneNeverRightOfTheRow)
{
    Load(true);
    combo.Open();
    RenderRows(Point(600, 600));
    // "Zero" has its icon at (102, 126, 118, 142); "One" has none though the style has icons.
    ASSERT_EQ(2u, bed.painter.BrushesOf("Icon").size());
    EXPECT_EQ(Rect(102, 126, 118, 142), bed.painter.BrushesOf("Icon")[0].rect);
    ASSERT_NE(nullptr, TextOf("Zero"));
    // The icon's right edge at 118 plus the margin of 6.
    EXPECT_EQ(124.0f, TextOf("Zero")->rect.left);
    ASSERT_NE(nullptr, TextOf("One"));
    // The row's left edge at 100 plus 6. No room is kept for the absent icon, so this text does
    // not line up with the one above it.
    EXPECT_EQ(106.0f, TextOf("One")->rect.left);

    // A row narrower than its margin starts its text at its right edge.
    ComboBoxItemRenderRecord record;
    // This row is drawn from a record filled by hand, with no list item behind it, so the frame is
    // opened here and closed after the batches are read.
    bed.painter.Start(bed.bed.Root().Area());
    record.context.painter = &bed.painter.painter;
    record.kind = ComboBoxItemRenderRecord::kListItem;
    // The row is 3 wide while the margin is 6: the text would start at 10 + 6 = 16, beyond the
    // right edge at 13, and is held at 13.
    record.rect = Rect(10, 10, 13, 30);
    record.text = "Narrow";
    // An odd value, so the record gets no icon and the margin alone decides the start.
    record.data = 1;
    combo.RenderItem(record);
    // One "ScreenComboBox" batch of one text.
    const PaintItems<PaintBatch, 1024>& batches = bed.painter.painter.GetBatches();
    // Read before Finish, while the batches are still queued in the painter. The texts used
    // further down are read after it.
    ASSERT_EQ(1, batches.Count());
    EXPECT_STREQ("ScreenComboBox", batches.At(0).batchType);
    EXPECT_EQ(1, batches.At(0).ItemCount());
    bed.painter.Finish();
    ASSERT_NE(nullptr, TextOf("Narrow"));
    // Left and right are both 13, so the text is still recorded, in a rectangle without width.
    EXPECT_EQ(13.0f, TextOf("Narrow")->rect.left);
    EXPECT_EQ(13.0f, TextOf("Narrow")->rect.right);
    EXPECT_TRUE(output.IsClean());
}

// Asks for the colour directly, without drawing. The report is expected here, so the captured
// output is compared and not required to be clean.
TEST_F(ScreenComboBoxTest, AnUnknownKindIsReportedAndDrawnInOpaqueWhite)
{
    Load(false);
    ComboBoxItemRenderRecord record;
    // A number that matches none of the kinds, to reach the fallback.
    record.kind = 7;
    const Color color = combo.ItemTextColor(record);
    // The report carries the text of the failed condition, which is the bare word false, and
    // appears once.
    EXPECT_EQ((std::vector<std::string>{"false"}), output.Asserts());
    EXPECT_EQ(1.0f, color.r);
    EXPECT_EQ(1.0f, color.g);
    EXPECT_EQ(1.0f, color.b);
    EXPECT_EQ(1.0f, color.a);
}

namespace
{
RenderDeviceOptions ComboDrawingWindow()
{
    // Starts from the shared options for a small window and replaces the size alone. The kept
    // picture depends on this size, as the frame is compared whole.
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(160, 96);
    return options;
}

// Unlike the tests above, this one draws with the real painter and the shipped styles and compares
// pixels. It builds its own window tree, without the screen test bed.
class ScreenComboBoxDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When this fails, the rest of SetUp and the test body are skipped, but TearDown still
        // runs.
        ASSERT_TRUE(drawing.Setup());
        // Comes after the painter's setup because it reads from the data that the painter holds.
        styles.Load(drawing.shaders.data);
        for (ScreenComponentDef* def :
             {static_cast<ScreenComponentDef*>(&combo.GetDef()), static_cast<ScreenComponentDef*>(&toggle.GetDef())})
        {
            // No window file stands behind these two definitions: the areas are set in code below,
            // and the style is named directly.
            def->isLayoutSetByCode = true;
            def->style.SetName("Default");
        }
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        panel.SetArea(root.Area());
        layer.SetArea(root.Area());
        panel.AddChild(combo);
        panel.AddChild(toggle);
        root.AddChild(panel);
        // Added after the panel, so the open popup is drawn over the panel's content.
        root.AddChild(layer);
        layer.AddChild(combo.Popup());
        combo.SetArea(Rect(4, 4, 100, 26));
        toggle.SetArea(Rect(108, 4, 156, 26));
    }

    void TearDown() override
    {
        // The popup is detached from the layer first, then its items go, then the tree is taken
        // apart from the root down. The styles are torn down before the painter they were loaded
        // from.
        layer.RemoveAllChildren();
        combo.Popup().ClearItems();
        root.RemoveAllChildren();
        panel.RemoveAllChildren();
        styles.Teardown();
        drawing.Teardown();
    }

    ScopedTestClock clock;
    ScopedStringSystem strings;
    ShippedGlPainter drawing{ComboDrawingWindow()};
    ShippedScreenLibrary styles;
    ScreenComboBox combo{"Combo"};
    ScreenToggleBox toggle{"Toggle"};
    Window panel{"Panel"};
    Window layer{"Layer"};
    RootWindow root;
    // Publishes the root window through the global pointer. Declared last, it is undone first,
    // while the root still exists.
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

// One picture covers both controls: the closed header, the open list with its selected row, and
// the toggle in its on state.
TEST_F(ScreenComboBoxDrawingTest, AnOpenComboBoxAndAToggleBoxAtRestLookAsKept)
{
    strings.LoadTable({{"ScreenLibrary_ToggleOn", "On"}, {"ScreenLibrary_ToggleOff", "Off"}});
    for (const char* text : {"Low", "Medium", "High"})
        combo.Popup().AddItemWithText(text, 0);
    // "Medium" is both the header's text and the active row of the list.
    combo.Popup().SelectIndex(1);
    combo.Open();
    toggle.SetOn(true);
    ASSERT_TRUE(combo.IsOpen());
    // The cursor is outside the window, so nothing is hovered and the picture does not depend on
    // where the real mouse is.
    const RenderedImage image = drawing.DrawFrame(root, Point(-1, -1));
    const RenderedImage reference = RenderedImage::LoadBmp(
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/Screen/Fixtures/ScreenComboBoxAndToggleBox.bmp");
    // A reference that could not be loaded has no pixels. The text after the check is evaluated on
    // failure alone, so the drawn picture is saved just when someone needs to look at it.
    ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp("ScreenComboBoxAndToggleBox-drawn.bmp");
    // An empty string means no difference; otherwise the failure message shows what differs.
    EXPECT_EQ("", image.Differences(reference))
        << "drawn: " << image.SaveToTemp("ScreenComboBoxAndToggleBox-drawn.bmp");
    // Taking the first element of an empty list is not a problem here, because the message is
    // built only when the list has an entry.
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
}
