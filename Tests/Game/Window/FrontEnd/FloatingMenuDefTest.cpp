// The floating menu's definition: its keys in their order with one button definition per action,
// a read and write pair that keeps every field, and a button asked for by an action outside the list.
#include "Game/Window/FrontEnd/FloatingMenuDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Also records four-integer values (the margins), which the recording archive leaves out.
class MarginsRecordingArchive : public VectorRecordingArchive
{
public:
    // Without this override the key "buttonEdgeMargins" would be missing from the entries and the
    // order check would fail. The margins 4, 5, 6 and 7 are recorded as "4 5 6 7".
    void WriteInt4(const char* label, const Int4& value) override
    {
        AddEntry(label, std::to_string(value[0]) + " " + std::to_string(value[1]) + " " + std::to_string(value[2]) +
                            " " + std::to_string(value[3]));
    }
};

// The four margins all differ, and so do the two offsets, so fields swapped in reading, writing or
// layout do not cancel out. The layout tests below work from these same numbers.
FloatingMenuDef FilledDef()
{
    FloatingMenuDef def;
    def.underlay.SetName("FloatingMenuUnderlay");
    def.cursorOffset = Point{6, -3};
    def.menuWidth = 180;
    def.buttonEdgeMargins.left = 4;
    def.buttonEdgeMargins.top = 5;
    def.buttonEdgeMargins.right = 6;
    def.buttonEdgeMargins.bottom = 7;
    def.buttonHeight = 24;
    def.buttonStyle.SetName("FloatingMenuButton");
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
    {
        // Icon and text are derived from the action's name, so each button definition is distinct
        // and a definition read back under the wrong action is noticed.
        const std::string name = ToString(static_cast<FloatingMenuAction>(action));
        def.buttonDefs[action].icon.SetName(("Icon" + name).c_str());
        def.buttonDefs[action].text.SetId(("FloatingMenu" + name).c_str());
    }
    return def;
}

// Names are compared as std::string, by their characters. Comparing the raw pointers of two
// separate definitions would say nothing about their contents.
bool SameDef(const FloatingMenuDef& a, const FloatingMenuDef& b)
{
    bool same = std::string(a.underlay.GetName()) == b.underlay.GetName() && a.cursorOffset.x == b.cursorOffset.x &&
                a.cursorOffset.y == b.cursorOffset.y && a.menuWidth == b.menuWidth &&
                a.buttonEdgeMargins == b.buttonEdgeMargins && a.buttonHeight == b.buttonHeight &&
                std::string(a.buttonStyle.Name()) == b.buttonStyle.Name();
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
    {
        same = same && std::string(a.buttonDefs[action].icon.GetName()) == b.buttonDefs[action].icon.GetName() &&
               std::string(a.buttonDefs[action].text.GetId()) == b.buttonDefs[action].text.GetId();
    }
    return same;
}

TEST(FloatingMenuDefTest, TheKeysComeInTheirOrderWithOneButtonPerActionUnderItsName)
{
    FloatingMenuDef def = FilledDef();
    MarginsRecordingArchive archive;
    def.Write(archive);

    // Only the definition's own level: nested objects' keys are skipped.
    Strings topLevel;
    // An object's label is taken at depth 0 before its "{" raises the depth, so the object counts
    // as a key while its contents do not. The closing "}" lowers the depth and is itself no key.
    int32_t depth = 0;
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        if (entry.value == "}")
        {
            --depth;
            continue;
        }
        if (depth == 0)
            topLevel.push_back(entry.label);
        if (entry.value == "{")
            ++depth;
    }
    // Seven fixed keys come first, followed by one key per action in enumeration order.
    Strings expected{"layout",       "underlay",   "cursorOffset", "menuWidth", "buttonEdgeMargins",
                     "buttonHeight", "buttonStyle"};
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
        expected.push_back(ToString(static_cast<FloatingMenuAction>(action)));
    EXPECT_EQ(topLevel, expected);
    // The list above is built from the enumeration itself, so a renamed or reordered last action
    // would pass unnoticed there. The literal name pins it.
    EXPECT_EQ(expected.back(), "GivePlayerWarning");
}

TEST(FloatingMenuDefTest, EveryFieldAndEveryButtonDefinitionReadsBackAsWritten)
{
    ExpectRoundTrip(FilledDef(), SameDef);
}

TEST(FloatingMenuDefTest, AButtonOfAnActionOutsideTheListIsReportedAndEmpty)
{
    const FloatingMenuDef def = FilledDef();
    // The index 35 is one the list does not reach. Adding actions would make it valid, and the
    // case would then need a larger number.
    for (const FloatingMenuAction action : {FloatingMenuAction::Invalid, static_cast<FloatingMenuAction>(35)})
    {
        SCOPED_TRACE(static_cast<int32_t>(action));
        OutputCapture capture;
        EXPECT_STREQ(def.ButtonText(action), "");
        EXPECT_EQ(def.ButtonIcon(action), nullptr);
        // The text and the icon are two separate look-ups, and each reports the bad index once.
        EXPECT_EQ(capture.Asserts(), Strings(2, "_buttonDefs.IsIndexValid(action)"));
    }
}
TEST(FloatingMenuDefTest, FiveButtonsOpenDownRightOfTheCursorUpwardsPastTheBottomAndPushedLeftAtTheRightEdge)
{
    // Five buttons of 24 and margins 5 and 7 make 132 units; 180 wide; at scale 1.5, 198 by 270.
    const FloatingMenuDef def = FilledDef();
    // The menu flips or shifts against this rectangle's bottom and right edges.
    const Rect parent(0, 0, 1280, 720);
    struct Case
    {
        const char* where;
        Point cursor;
        Rect area;
    };
    // The offset (6, -3) is applied unscaled: cursor (100, 200) gives left 106 and top 197. At y =
    // 600 the bottom would be 597 + 198 = 795, past 720, so the menu ends at 600 + 3 = 603
    // instead. At y = 525 it ends exactly on 720, which still counts as fitting. At x = 1200 the
    // right edge would be 1476, so left becomes 1280 - 270 = 1010.
    for (const Case& c : {Case{"room below and right", Point{100, 200}, Rect(106, 197, 376, 395)},
                          Case{"past the bottom", Point{100, 600}, Rect(106, 405, 376, 603)},
                          Case{"just fits above the bottom", Point{100, 525}, Rect(106, 522, 376, 720)},
                          Case{"past the right edge", Point{1200, 200}, Rect(1010, 197, 1280, 395)},
                          Case{"past both", Point{1270, 700}, Rect(1010, 505, 1280, 703)}})
    {
        SCOPED_TRACE(c.where);
        const Rect area = def.MenuArea(c.cursor, 5, 1.5f, parent);
        EXPECT_EQ(area.left, c.area.left);
        EXPECT_EQ(area.top, c.area.top);
        EXPECT_EQ(area.right, c.area.right);
        EXPECT_EQ(area.bottom, c.area.bottom);
    }
}

TEST(FloatingMenuDefTest, AButtonSitsBelowThoseBeforeItAcrossTheMenuLessItsMarginsAndNeverNarrowerThanNothing)
{
    const FloatingMenuDef def = FilledDef();
    struct Case
    {
        int32_t index;
        // The width comes in as pixels and is divided by the scale, while the resulting area is in
        // unscaled units relative to the menu.
        int32_t menuPixelWidth;
        float scale;
        Rect area;
    };
    // 270 pixels at 1.5 are 180 units; 271 round to 181; 8 pixels leave less than the margins.
    for (const Case& c : {Case{0, 270, 1.5f, Rect(4, 5, 174, 29)}, Case{4, 270, 1.5f, Rect(4, 101, 174, 125)},
                          Case{2, 271, 1.5f, Rect(4, 53, 175, 77)}, Case{1, 8, 1.0f, Rect(4, 29, 4, 53)}})
    {
        SCOPED_TRACE(testing::Message() << "button " << c.index << " of a menu " << c.menuPixelWidth << " wide");
        const Rect area = def.ButtonArea(c.index, c.menuPixelWidth, c.scale);
        EXPECT_EQ(area.left, c.area.left);
        EXPECT_EQ(area.top, c.area.top);
        EXPECT_EQ(area.right, c.area.right);
        EXPECT_EQ(area.bottom, c.area.bottom);
    }
}

TEST(FloatingMenuDefTest, NumbersAsLargeAsAFileCanHoldLayOutWithoutOverflowing)
{
    // A definition file may say anything; the sums run past 32 bits and are held in range.
    FloatingMenuDef def;
    // Each field sits at an end of the 32-bit range. The smallest possible right margin matters as
    // much as the large ones, because subtracting it adds to the width.
    def.cursorOffset = Point{INT32_MAX, INT32_MIN};
    def.menuWidth = INT32_MAX;
    def.buttonEdgeMargins.left = INT32_MAX;
    def.buttonEdgeMargins.top = INT32_MAX;
    def.buttonEdgeMargins.right = INT32_MIN;
    def.buttonEdgeMargins.bottom = INT32_MAX;
    def.buttonHeight = INT32_MAX;
    const Rect parent(0, 0, 1920, 1080);
    for (const Point& cursor : {Point{0, 0}, Point{INT32_MAX, INT32_MAX}, Point{INT32_MIN, INT32_MIN}})
    {
        SCOPED_TRACE(testing::Message() << cursor.x << ", " << cursor.y);
        const Rect area = def.MenuArea(cursor, 35, 2.0f, parent);
        // Exact positions are not checked. What must hold is that clamping never leaves a
        // rectangle inverted.
        EXPECT_LE(area.left, area.right);
        EXPECT_LE(area.top, area.bottom);
        EXPECT_LE(area.right, parent.right) << "still pushed left of the right edge";
        // Index 34 is the last of the 35 buttons laid out above, and a scale of 0.5 doubles the
        // pixel width when it is turned into units, which stretches the sums further.
        const Rect button = def.ButtonArea(34, area.right - area.left, 0.5f);
        EXPECT_LE(button.left, button.right);
        EXPECT_LE(button.top, button.bottom);
    }
}
} // namespace
