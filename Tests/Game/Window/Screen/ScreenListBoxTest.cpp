// The styled list box on the screen test bed, read back from the recording painter: the first,
// middle and last item brushes for one, two and three items, the states of a hovered selected
// item, the underlay at the window's alpha and the opaque overlay, the scroll bar shown only when
// the items do not fit, and the doubled scaling of the margins and the minimum thumb.
#include "Game/Window/Screen/ScreenListBox.h"

#include "Core/Window/ListBoxItem.h"
#include "Support/OutputCapture.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> ListStyleFile()
{
    std::vector<std::string> lines{"styleCount 1", "style", "\tid \"Rows\"", "\tunderlay \"Under\"",
                                   "\toverlay \"Over\""};
    const std::vector<std::string> font = ScreenTestBed::FontLines("\t", "font");
    lines.insert(lines.end(), font.begin(), font.end());
    for (const char* kind : {"first", "middle", "last"})
    {
        const std::string name(kind);
        lines.insert(lines.end(), {"\t" + name + "ItemBrushes", "\t\tunderlay \"" + name + "\"",
                                   "\t\tselectedUnderlay \"" + name + "Selected\"", "\t\toverlay \"" + name + "Over\"",
                                   "\t\tselectedOverlay \"" + name + "SelectedOver\""});
    }
    lines.insert(lines.end(),
                 {"\tscrollBarWidth 10", "\tscrollBarMinThumbHeight 7", "\tscrollBarThumbIconHeight 4",
                  "\tscrollBarUnderlay \"Track\"", "\tscrollBarThumbUnderlay \"Thumb\"",
                  "\tscrollBarThumbIcon \"Grip\"", "\titemHeightBuffer 20", "\titemContainerMargins 3, 3, 3, 3"});
    return lines;
}

// A list at (100, 100, 300, 166) in the "Rows" style: room for three rows of 20 inside margins of 3.
std::vector<std::string> ListFile()
{
    return {"layout", "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0", "\tsize 200, 66", "style \"Rows\""};
}

class ScaledPanel : public Window
{
public:
    ScaledPanel()
        : Window("Panel")
    {
    }
    float LayoutScale() const override { return scale; }
    float scale = 1.0f;
};

class ScreenListBoxTest : public ::testing::Test
{
protected:
    ScreenListBoxTest()
    {
        bed.WriteLibrary(ScreenStyleComponentType::ListBox, ListStyleFile());
        bed.bed.WriteWindowFile("TestList", ListFile());
        list.RegisterDef(bed.bed.Registrations(), "TestList");
        panel.SetArea(Rect(0, 0, 1024, 768));
        panel.AddChild(list);
        bed.bed.Attach(panel);
        bed.bed.LoadAllDefs();
    }
    ~ScreenListBoxTest() override
    {
        list.ClearItems();
        panel.RemoveAllChildren();
    }

    // The names of the item brushes drawn, in order.
    std::vector<std::string> ItemBrushesDrawn() const
    {
        std::vector<std::string> names;
        for (const RecordingPainter::DrawnBrush& drawn : bed.painter.drawnBrushes)
        {
            for (const char* name :
                 {"first", "firstSelected", "firstOver", "firstSelectedOver", "middle", "middleSelected", "middleOver",
                  "middleSelectedOver", "last", "lastSelected", "lastOver", "lastSelectedOver"})
            {
                if (drawn.brush == bed.painter.FindBrush(name))
                    names.emplace_back(name);
            }
        }
        return names;
    }

    OutputCapture output;
    ScreenListBox list{"List"};
    ScaledPanel panel;
    ScreenTestBed bed{{"Under", "Over", "Track", "Thumb", "Grip", "first", "firstSelected", "firstOver",
                       "firstSelectedOver", "middle", "middleSelected", "middleOver", "middleSelectedOver", "last",
                       "lastSelected", "lastOver", "lastSelectedOver"}};
};
} // namespace

TEST_F(ScreenListBoxTest, RowsTakeTheFirstMiddleAndLastBrushesAndASingleRowTheFirst)
{
    list.AddItemWithText("one", 1);
    bed.Render();
    EXPECT_EQ((std::vector<std::string>{"first", "firstOver"}), ItemBrushesDrawn());
    list.AddItemWithText("two", 2);
    bed.Render();
    EXPECT_EQ((std::vector<std::string>{"first", "firstOver", "last", "lastOver"}), ItemBrushesDrawn());
    list.AddItemWithText("three", 3);
    list.SelectIndex(1);
    bed.Render();
    EXPECT_EQ(
        (std::vector<std::string>{"first", "firstOver", "middleSelected", "middleSelectedOver", "last", "lastOver"}),
        ItemBrushesDrawn());
    EXPECT_EQ(Rect(103, 123, 297, 143), bed.painter.BrushesOf("middleSelected")[0].rect);

    // The row's text in its rectangle (the tree's clip draws what was queued before the frame ends).
    bed.painter.Start(bed.bed.Root().Area());
    WindowRenderContext context;
    context.painter = &bed.painter.painter;
    list.RenderItem(context, *list.ItemAt(2), Rect(103, 143, 297, 163));
    bed.painter.Finish();
    EXPECT_EQ((std::vector<std::string>{"three"}), bed.painter.TextStrings());
    EXPECT_EQ(143.0f, bed.painter.texts.at(0).rect.top);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenListBoxTest, AHoveredSelectedRowIsDrawnCursorOverUnderAndNormalOver)
{
    list.AddItemWithText("one", 1);
    list.AddItemWithText("two", 2);
    list.SelectIndex(0);
    panel.SetAlpha(0.5f);
    bed.Render(Point(150, 110));
    const RecordingPainter::DrawnBrush under = bed.painter.BrushesOf("firstSelected").at(0);
    EXPECT_EQ(static_cast<int32_t>(BrushState::CursorOver), under.state);
    EXPECT_EQ(0.5f, under.color.a);
    const RecordingPainter::DrawnBrush over = bed.painter.BrushesOf("firstSelectedOver").at(0);
    EXPECT_EQ(static_cast<int32_t>(BrushState::Normal), over.state);
    EXPECT_EQ(static_cast<int32_t>(BrushState::Normal), bed.painter.BrushesOf("last").at(0).state);

    // The list's underlay at the alpha, its overlay opaque, after the rows.
    EXPECT_EQ(0.5f, bed.painter.BrushesOf("Under").at(0).color.a);
    EXPECT_EQ(1.0f, bed.painter.BrushesOf("Over").at(0).color.a);
    EXPECT_EQ(bed.painter.BrushesOf("Over").at(0).brush, bed.painter.drawnBrushes.back().brush);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenListBoxTest, TheScrollBarShowsOnlyWhileTheRowsDoNotFit)
{
    for (int32_t i = 0; i < 3; ++i)
        list.AddItem(i);
    EXPECT_FALSE(list.GetScrollBar().IsVisible());
    bed.Render();
    EXPECT_TRUE(bed.painter.BrushesOf("Track").empty());
    list.AddItem(3);
    EXPECT_TRUE(list.GetScrollBar().IsVisible());
    EXPECT_EQ(Rect(290, 100, 300, 166), list.GetScrollBar().Area());
    EXPECT_EQ(287, list.ItemsWindow().Area().right);
    bed.Render();
    EXPECT_EQ(1u, bed.painter.BrushesOf("Track").size());
    EXPECT_EQ(1u, bed.painter.BrushesOf("Thumb").size());
    // The grip is four pixels high, centred on the thumb.
    const Rect thumb = bed.painter.BrushesOf("Thumb")[0].rect;
    const Rect grip = bed.painter.BrushesOf("Grip")[0].rect;
    EXPECT_EQ(4, grip.bottom - grip.top);
    EXPECT_EQ((thumb.top + thumb.bottom) / 2, (grip.top + grip.bottom) / 2);
    list.RemoveItem(*list.ItemAt(3));
    EXPECT_FALSE(list.GetScrollBar().IsVisible());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenListBoxTest, MarginsAndTheMinimumThumbAreScaledTwice)
{
    panel.scale = 2.0f;
    list.SetArea(Rect(100, 100, 300, 166));
    // Margins of 3 at scale 2: 6 from the style's answer, 12 once the list scales them.
    EXPECT_EQ(6, list.GetItemsMargins().left);
    EXPECT_EQ(Rect(112, 112, 288, 154), list.ItemsWindow().Area());
    EXPECT_EQ(20, list.ScrollBarWidth());
    EXPECT_EQ(14, list.MinThumbLength());
    for (int32_t i = 0; i < 10; ++i)
        list.AddItem(i);
    // 7 x 2 x 2: the thumb is at least 28 high.
    list.GetScrollBar().SetThumbValueSize(1);
    EXPECT_EQ(28, list.GetScrollBar().ThumbRect().bottom - list.GetScrollBar().ThumbRect().top);
    EXPECT_TRUE(output.IsClean());
}
