// The core text entry with a fixed-width measure (ten pixels a unit, no kerning) in a panel whose
// focus controller handles Tab and Escape, over an in-memory clipboard: typing and its limit,
// every key rule, word moves, commit and revert, masking, acceptance of typed and pasted text,
// characters outside the basic plane, the mouse and the drag, the UTF-8 setters and the nine
// batch items.
#include "Core/Window/TextEntry.h"

#include "Core/Input/PlatformClipboard.h"
#include "Core/Render/Paint/PaintItem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/TextEntryAppearance.h"
#include "Core/Window/TextEntryCallback.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2DLine.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedTestClock.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class FixedWidthEntry : public TextEntry
{
public:
    FixedWidthEntry()
        : TextEntry("Entry")
    {
    }
    Rect GetTextArea() const override { return Area(); }
    float MeasureText(const char16_t*, int32_t count) const override { return 10.0f * static_cast<float>(count); }
    float GetKerning(char16_t, char16_t) const override { return 0.0f; }
    float CaretBlinkPeriod() const override { return 0.5f; }
};

class FocusableSibling : public Window
{
public:
    FocusableSibling()
        : Window("Other")
    {
    }
    bool IsFocusableEver() const override { return true; }
};

class MemoryClipboard : public PlatformClipboard
{
public:
    void SetText(const char16_t* text, bool) override { contents = text; }
    void GetText(char16_t* buffer, int32_t bufferSize, bool) override
    {
        const std::u16string cut = contents.substr(0, static_cast<size_t>(bufferSize - 1));
        std::copy(cut.begin(), cut.end(), buffer);
        buffer[cut.size()] = u'\0';
    }
    void SetData(const char*, const void*, int32_t) override {}
    void GetData(const char*, void*& data, int32_t& size) override
    {
        data = nullptr;
        size = 0;
    }
    void FreeData(void*) override {}

    std::u16string contents;
};

class EntryCountingCallback : public TextEntryCallback
{
public:
    void OnTextChanged(TextEntry&) override { ++changes; }
    void OnCommitted(TextEntry&) override { ++commits; }
    bool IsCharacterAllowed(char16_t character) override { return character != refused; }
    void OnCharacterAdded(TextEntry&, char16_t character) override { added.push_back(character); }

    int32_t changes = 0;
    int32_t commits = 0;
    char16_t refused = 0;
    std::u16string added;
};

class TextEntryTest : public testing::Test
{
protected:
    TextEntryTest()
    {
        panel.CreateFocusController(true);
        panel.SetArea(Rect(0, 0, 400, 100));
        entry.SetArea(Rect(0, 0, 100, 20));
        panel.AddChild(other);
        panel.AddChild(entry);
        bed.Attach(panel);
        entry.SetTextChangedCallback(&callback);
        entry.SetCommittedCallback(&callback);
        entry.SetCharacterAddedCallback(&callback);
        entry.TakeFocus();
    }
    ~TextEntryTest() override { panel.RemoveAllChildren(); }

    bool Type(char16_t character, int32_t repeatCount = 1)
    {
        WindowCharacterEvent event;
        event.characterEvent.character = character;
        event.characterEvent.repeatCount = repeatCount;
        return entry.OnCharacterTyped(event);
    }
    void TypeText(const std::u16string& text)
    {
        for (char16_t unit : text)
            Type(unit);
    }
    bool Key(KeyboardKey key, InputModifiers modifiers = InputModifiers::None)
    {
        WindowKeyEvent event;
        event.modifiers = modifiers;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        return entry.OnKeyPressed(event);
    }
    std::u16string Text() const { return entry.Text(); }
    std::string Utf8() const
    {
        char buffer[TextEntry::kUtf8BufferSize];
        EXPECT_TRUE(entry.GetTextUtf8(buffer, TextEntry::kUtf8BufferSize));
        return buffer;
    }
    MouseButtonEvent Button(int32_t x, InputModifiers modifiers = InputModifiers::None) const
    {
        MouseButtonEvent event;
        event.button = MouseButton::Left;
        event.cursorX = x;
        event.cursorY = 10;
        event.modifiers = modifiers;
        return event;
    }
    size_t Count(const std::string& line) const
    {
        size_t count = 0;
        for (const std::string& print : output.PrintedLines())
            count += print == line ? 1 : 0;
        return count;
    }

    OutputCapture output;
    ScopedTestClock clock;
    MemoryClipboard clipboard;
    ScopedGlobal<PlatformClipboard> clipboardGlobal{g_platformClipboard, &clipboard};
    EntryCountingCallback callback;
    FocusableSibling other;
    FixedWidthEntry entry;
    Window panel{"Panel"};
    WindowTestBed bed;
    // The selection's border is a line.
    RecordingPrim2DLine lines;
    ScopedGlobal<Prim2DLine> linesGlobal{g_prim2DLine, &lines};
};
} // namespace

TEST_F(TextEntryTest, TypingAtTheLimitLogsOncePerRefusedRepetition)
{
    ASSERT_TRUE(entry.HasFocus());
    entry.SetMaxLength(4);
    EXPECT_TRUE(Type(u'a', 3));
    EXPECT_EQ(u"aaa", Text());
    EXPECT_EQ(u"aaa", callback.added);
    EXPECT_TRUE(Type(u'b', 3));
    EXPECT_EQ(u"aaab", Text());
    EXPECT_EQ(2u, Count("Max text length reached while adding char to TextEntry(Entry)."));
    EXPECT_TRUE(Type(u'c', 3));
    EXPECT_EQ(5u, Count("Max text length reached while adding char to TextEntry(Entry)."));
    EXPECT_EQ(u"aaab", Text());
    EXPECT_EQ(4, callback.changes);
    EXPECT_TRUE(entry.IsChanged());

    // Without the focus nothing is typed and the character is not taken.
    entry.SetReadOnly(false);
    other.TakeFocus();
    EXPECT_FALSE(Type(u'x'));
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(TextEntryTest, KeysEditAndMoveAsTheirRulesSay)
{
    struct Case
    {
        const char* what;
        std::u16string text;
        int32_t caret;
        int32_t anchor;
        std::vector<std::pair<KeyboardKey, InputModifiers>> keys;
        std::u16string expectedText;
        int32_t expectedCaret;
        int32_t expectedAnchor;
        bool handled;
    };
    using M = InputModifiers;
    using K = KeyboardKey;
    const Case cases[] = {
        {"Backspace over a selection", u"abcde", 5, 1, {{K::Backspace, M::None}}, u"a", 1, 1, true},
        {"Backspace at the start", u"abc", 0, 0, {{K::Backspace, M::None}}, u"abc", 0, 0, true},
        {"Delete after the caret", u"abc", 1, 1, {{K::Delete, M::None}}, u"ac", 1, 1, true},
        {"Delete at the end", u"abc", 3, 3, {{K::Delete, M::None}}, u"abc", 3, 3, true},
        {"Shift+Left twice", u"abcde", 3, 3, {{K::Left, M::Shift}, {K::Left, M::Shift}}, u"abcde", 1, 3, true},
        {"Left collapses a selection", u"abcde", 1, 3, {{K::Left, M::None}}, u"abcde", 1, 1, true},
        {"Right stops at the end", u"ab", 2, 2, {{K::Right, M::None}}, u"ab", 2, 2, true},
        {"Shift+Home", u"abcde", 3, 3, {{K::Home, M::Shift}}, u"abcde", 0, 3, true},
        {"Shift+End", u"abcde", 1, 1, {{K::End, M::Shift}}, u"abcde", 5, 1, true},
        {"Home", u"abcde", 3, 1, {{K::Home, M::None}}, u"abcde", 0, 0, true},
        {"End", u"abcde", 1, 3, {{K::End, M::None}}, u"abcde", 5, 5, true},
        {"word right from after b", u"ab cd", 2, 2, {{K::Right, M::CtrlShift}}, u"ab cd", 5, 2, true},
        {"word right from between a and b", u"ab cd", 1, 1, {{K::Right, M::CtrlShift}}, u"ab cd", 3, 1, true},
        {"word left from the end", u"ab cd", 5, 5, {{K::Left, M::CtrlShift}}, u"ab cd", 3, 5, true},
        {"word left over separators", u"ab, .cd", 5, 5, {{K::Left, M::CtrlShift}}, u"ab, .cd", 2, 5, true},
        {"word right over separators", u"a, .cd", 0, 0, {{K::Right, M::CtrlShift}}, u"a, .cd", 4, 0, true},
        {"Ctrl+Shift+Up", u"ab", 1, 1, {{K::Up, M::CtrlShift}}, u"ab", 1, 1, false},
        {"Ctrl+Left is no word move", u"ab cd", 5, 5, {{K::Left, M::Ctrl}}, u"ab cd", 5, 5, false},
        {"Alt+C", u"ab", 0, 2, {{K::C, M::Alt}}, u"ab", 0, 2, false},
        {"Ctrl+Alt+V", u"ab", 0, 2, {{K::V, M::CtrlAlt}}, u"ab", 0, 2, false},
        {"letters, digits and Space are trapped",
         u"ab",
         1,
         1,
         {{K::Q, M::None}, {K::N5, M::Shift}, {K::Num0, M::None}, {K::Space, M::None}},
         u"ab",
         1,
         1,
         true},
        {"F1 is not", u"ab", 1, 1, {{K::F1, M::None}}, u"ab", 1, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        entry.SetText(c.text.c_str());
        if (c.anchor <= c.caret)
        {
            entry.SetSelection(c.anchor, c.caret);
        }
        else
        {
            // The anchor right of the caret: from the anchor, Shift+Left back to the caret.
            entry.SetSelection(c.anchor, c.anchor);
            for (int32_t i = c.anchor; i > c.caret; --i)
                Key(KeyboardKey::Left, InputModifiers::Shift);
        }
        ASSERT_EQ(c.caret, entry.CaretPos());
        ASSERT_EQ(c.anchor, entry.SelectionAnchor());
        bool handled = true;
        for (const auto& [key, modifiers] : c.keys)
            handled = Key(key, modifiers) && handled;
        EXPECT_EQ(c.handled, handled);
        EXPECT_EQ(c.expectedText, Text());
        EXPECT_EQ(c.expectedCaret, entry.CaretPos());
        EXPECT_EQ(c.expectedAnchor, entry.SelectionAnchor());
    }
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(TextEntryTest, EscapeRevertsToTheTextOfTheFocusGainAndTabCommitsOnce)
{
    entry.SetText(u"start");
    other.TakeFocus();
    entry.TakeFocus();
    TypeText(u"ed");
    EXPECT_EQ(u"started", Text());
    EXPECT_FALSE(bed.PressKey(KeyboardKey::Escape));
    EXPECT_FALSE(entry.HasFocus());
    EXPECT_EQ(u"start", Text());
    EXPECT_EQ(0, callback.commits);

    entry.TakeFocus();
    TypeText(u"!");
    EXPECT_TRUE(bed.PressKey(KeyboardKey::Tab));
    EXPECT_TRUE(other.HasFocus());
    EXPECT_EQ(u"start!", Text());
    EXPECT_EQ(u"start!", std::u16string(entry.SavedText()));
    EXPECT_EQ(1, callback.commits);
    EXPECT_FALSE(entry.IsChanged());

    // Enter commits and moves the caret to the end; an unchanged text commits nothing.
    entry.TakeFocus();
    TypeText(u"?");
    entry.SetSelection(0, 0);
    EXPECT_TRUE(Key(KeyboardKey::Enter));
    EXPECT_EQ(2, callback.commits);
    EXPECT_EQ(7, entry.CaretPos());
    EXPECT_TRUE(Key(KeyboardKey::Enter));
    EXPECT_EQ(2, callback.commits);
    entry.SetCommitsOnEnter(false);
    EXPECT_FALSE(Key(KeyboardKey::Enter));
}

TEST_F(TextEntryTest, AMaskedEntryCopiesMasksAndAReadOnlyOneStillCopies)
{
    entry.SetText(u"secret");
    entry.SetMasked(true);
    entry.SetSelection(1, 4);
    EXPECT_TRUE(Key(KeyboardKey::C, InputModifiers::Ctrl));
    EXPECT_EQ(u"***", clipboard.contents);

    entry.SetMasked(false);
    entry.SetReadOnly(true);
    EXPECT_TRUE(Key(KeyboardKey::C, InputModifiers::Ctrl));
    EXPECT_EQ(u"ecr", clipboard.contents);
    EXPECT_TRUE(Key(KeyboardKey::X, InputModifiers::Ctrl));
    EXPECT_TRUE(Key(KeyboardKey::V, InputModifiers::Ctrl));
    EXPECT_TRUE(Key(KeyboardKey::Backspace));
    Type(u'z');
    EXPECT_EQ(u"secret", Text());
    EXPECT_EQ(0, callback.changes);
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(TextEntryTest, PastedTextObeysTheRulesOfTypedText)
{
    struct Case
    {
        const char* what;
        bool fileNameSafe;
        bool digitsOnly;
        char16_t refused;
        std::u16string typed;
        std::u16string pasted;
        std::u16string expected;
    };
    const Case cases[] = {
        {"file-name-safe", true, false, 0, u"a:b", u"c:/d..\\e", u"abcd..e"},
        {"digits only", false, true, 0, u"1x2", u"3.4", u"1234"},
        {"filter callback", false, false, u'q', u"aqb", u"qcq", u"abc"},
        {"control characters", false, false, 0, u"a\tb", u"c\nd\x7f", u"abcd"},
    };
    entry.SetCharacterFilterCallback(&callback);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        entry.SetText(u"");
        entry.SetFileNameSafe(c.fileNameSafe);
        entry.SetDigitsOnly(c.digitsOnly);
        callback.refused = c.refused;
        TypeText(c.typed);
        clipboard.contents = c.pasted;
        EXPECT_TRUE(Key(KeyboardKey::V, InputModifiers::Ctrl));
        EXPECT_EQ(c.expected, Text());
        EXPECT_EQ(static_cast<int32_t>(c.expected.size()), entry.CaretPos());
    }
}

TEST_F(TextEntryTest, APasteCutAtTheLimitLeavesTheCaretAtTheEnd)
{
    entry.SetMaxLength(6);
    entry.SetText(u"abcd");
    entry.SetSelection(2, 2);
    clipboard.contents = u"123456";
    EXPECT_TRUE(Key(KeyboardKey::V, InputModifiers::Ctrl));
    EXPECT_EQ(u"ab1234", Text());
    EXPECT_EQ(6, entry.CaretPos());
    EXPECT_EQ(6, entry.SelectionAnchor());
    EXPECT_EQ(1u, Count("Text is too large for TextEntry(Entry)."));

    // A paste over a selection replaces it; cut takes the selection to the clipboard.
    entry.SetSelection(1, 3);
    clipboard.contents = u"Z";
    Key(KeyboardKey::V, InputModifiers::Ctrl);
    EXPECT_EQ(u"aZ234", Text());
    entry.SetSelection(0, 2);
    Key(KeyboardKey::X, InputModifiers::Ctrl);
    EXPECT_EQ(u"aZ", clipboard.contents);
    EXPECT_EQ(u"234", Text());

    // The limit never goes above what the buffer holds.
    entry.SetMaxLength(1000);
    EXPECT_EQ(TextEntry::kMaxLength, entry.MaxLength());
    EXPECT_EQ((std::vector<std::string>{"length >= 0 && length <= kMaxLength"}), output.Asserts());
}

TEST_F(TextEntryTest, CharactersOutsideTheBasicPlaneAreHandledWhole)
{
    const std::u16string smile = u"\U0001F600";
    // Typed as its two halves, inserted once both arrived.
    Type(u'a');
    Type(smile[0]);
    EXPECT_EQ(u"a", Text());
    Type(smile[1]);
    Type(u'b');
    EXPECT_EQ(u"a" + smile + u"b", Text());
    EXPECT_EQ(std::u16string(u"a") + smile[1] + u"b", callback.added);
    EXPECT_EQ("a\U0001F600b", Utf8());

    // Left and Right step over the pair; Shift selects it whole and Ctrl+X cuts it whole.
    Key(KeyboardKey::Left);
    EXPECT_EQ(3, entry.CaretPos());
    Key(KeyboardKey::Left, InputModifiers::Shift);
    EXPECT_EQ(1, entry.CaretPos());
    Key(KeyboardKey::X, InputModifiers::Ctrl);
    EXPECT_EQ(smile, clipboard.contents);
    EXPECT_EQ(u"ab", Text());

    // Backspace and Delete remove the pair whole.
    entry.SetText((u"x" + smile + smile).c_str());
    Key(KeyboardKey::Backspace);
    EXPECT_EQ(u"x" + smile, Text());
    Key(KeyboardKey::Home);
    Key(KeyboardKey::Right);
    Key(KeyboardKey::Delete);
    EXPECT_EQ(u"x", Text());
    EXPECT_EQ("x", Utf8());

    // A lone half, typed or pasted, never enters; a low half without its high half is dropped.
    Type(smile[1]);
    Type(smile[0]);
    Type(u'y');
    EXPECT_EQ(u"xy", Text());
    clipboard.contents = std::u16string(u"1") + smile[0] + u"2" + smile[1] + smile;
    Key(KeyboardKey::V, InputModifiers::Ctrl);
    EXPECT_EQ(u"xy12" + smile, Text());

    // At the limit, a pair that only half fits is not inserted and a text is cut before it.
    entry.SetMaxLength(3);
    entry.SetText(u"ab");
    Type(smile[0]);
    Type(smile[1]);
    EXPECT_EQ(u"ab", Text());
    EXPECT_EQ(1u, Count("Max text length reached while adding char to TextEntry(Entry)."));
    entry.SetText((u"ab" + smile).c_str());
    EXPECT_EQ(u"ab", Text());
    clipboard.contents = smile;
    entry.SetText(u"a");
    Key(KeyboardKey::V, InputModifiers::Ctrl);
    EXPECT_EQ(u"a" + smile, Text());
    Key(KeyboardKey::Home);
    Key(KeyboardKey::V, InputModifiers::Ctrl);
    EXPECT_EQ(u"a", std::u16string(entry.Text()).substr(2, 1));
    EXPECT_EQ(3, entry.TextLength());
    EXPECT_EQ(2, entry.CaretPos());
    EXPECT_EQ("\U0001F600a", Utf8());

    // A selection given inside a pair is kept off its inside; a lone half set by code is replaced.
    entry.SetMaxLength(256);
    entry.SetText((smile + u"z").c_str());
    entry.SetSelection(1, 1);
    EXPECT_EQ(0, entry.CaretPos());
    entry.SetText(std::u16string(1, smile[0]).c_str());
    EXPECT_EQ("\xEF\xBF\xBD", Utf8());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(TextEntryTest, TheUtf8SettersCutAtTheLimitAndNeverOverrun)
{
    entry.SetTextUtf8("gr\xC3\xBC\xC3\x9F \xE4\xB8\x96");
    EXPECT_EQ(u"grüß \u4e16", Text());
    EXPECT_EQ("grüß \u4e16", Utf8());

    const std::string longText(1000, 'w');
    entry.SetTextUtf8(longText.c_str());
    EXPECT_EQ(256, entry.TextLength());
    EXPECT_EQ(256, entry.CaretPos());
    EXPECT_EQ(1u, Count("Text is too large for TextEntry(Entry)."));

    // 256 units of three UTF-8 bytes each still fit the UTF-8 buffer.
    std::string wide;
    for (int32_t i = 0; i < 300; ++i)
        wide += "\xE4\xB8\x96";
    entry.SetTextUtf8(wide.c_str());
    EXPECT_EQ(256, entry.TextLength());
    EXPECT_EQ(768u, Utf8().size());

    entry.SetTextUtf8("\xFF\xFE");
    EXPECT_EQ(u"\uFFFD\uFFFD", Text());
    entry.SetTextUtf8(nullptr);
    EXPECT_EQ(u"", Text());
    EXPECT_EQ(1u, Count("Failed to convert from Utf8 to Utf16: 87"));

    entry.SetText(u"abc");
    entry.SetSelection(2, 4);
    entry.SetSelection(2, 1);
    EXPECT_EQ(
        (std::vector<std::string>{"begin <= end && end <= text.Length()", "begin <= end && end <= text.Length()"}),
        output.Asserts());
    EXPECT_EQ(3, entry.CaretPos());
}

TEST_F(TextEntryTest, AClickLeftOfAScrolledTextPutsTheCaretInTheHiddenPartAndTheDragScrollsBack)
{
    entry.SetArea(Rect(100, 0, 200, 20));
    entry.SetText(u"abcdefghijklmnopqrst");
    // Twenty characters of ten pixels in a hundred: the first ten are scrolled out.
    EXPECT_EQ(10, entry.VisibleStart());
    EXPECT_EQ(100, entry.CaretPixelOffset());

    // Inside: the nearest gap between characters.
    EXPECT_EQ(12, entry.CharIndexAtPoint(Point(124, 10)));
    EXPECT_EQ(13, entry.CharIndexAtPoint(Point(126, 10)));
    EXPECT_EQ(20, entry.CharIndexAtPoint(Point(500, 10)));
    // Left of the area: into the hidden characters.
    EXPECT_EQ(10, entry.CharIndexAtPoint(Point(96, 10)));
    EXPECT_EQ(9, entry.CharIndexAtPoint(Point(94, 10)));
    EXPECT_EQ(7, entry.CharIndexAtPoint(Point(72, 10)));
    EXPECT_EQ(0, entry.CharIndexAtPoint(Point(-500, 10)));

    EXPECT_TRUE(entry.OnMouseButtonPressed(Button(72)));
    EXPECT_EQ(7, entry.CaretPos());
    EXPECT_EQ(7, entry.SelectionAnchor());
    EXPECT_TRUE(entry.IsSelecting());
    EXPECT_EQ(10, entry.VisibleStart());
    // The drag follows the cursor, and scrolls, only while rendered.
    bed.Render(Point(72, 10));
    EXPECT_EQ(7, entry.VisibleStart());
    bed.Render(Point(150, 10));
    EXPECT_EQ(7, entry.VisibleStart());
    EXPECT_EQ(12, entry.CaretPos());
    EXPECT_EQ(7, entry.SelectionAnchor());
    bed.Render(Point(40, 10));
    EXPECT_EQ(1, entry.CaretPos());
    EXPECT_EQ(1, entry.VisibleStart());

    // Any release ends the drag, wherever it is.
    bed.Click(MouseButton::Right, Point(900, 700));
    EXPECT_FALSE(entry.IsSelecting());
    bed.Render(Point(190, 10));
    EXPECT_EQ(1, entry.CaretPos());

    // Shift extends without starting a drag; a double click selects all.
    entry.OnMouseButtonPressed(Button(150, InputModifiers::Shift));
    EXPECT_FALSE(entry.IsSelecting());
    EXPECT_EQ(6, entry.CaretPos());
    EXPECT_EQ(7, entry.SelectionAnchor());
    EXPECT_TRUE(entry.OnMouseDoubleClicked(Button(150)));
    EXPECT_EQ(0, entry.SelectionAnchor());
    EXPECT_EQ(20, entry.CaretPos());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(TextEntryTest, TheCaretBlinksOnlyWithTheFocusAndStaysPutWhileReadOnly)
{
    const Color a(1.0f, 0.0f, 0.0f, 1.0f);
    const Color b(0.0f, 0.0f, 1.0f, 0.0f);
    bed.Render();
    clock.Advance(250);
    bed.Render();
    EXPECT_NEAR(0.5f, entry.CaretBlink(), 1e-4f);
    const Color half = entry.CaretColor(a, b);
    EXPECT_NEAR(0.5f, half.r, 1e-4f);
    EXPECT_NEAR(0.5f, half.b, 1e-4f);
    clock.Advance(375);
    bed.Render();
    EXPECT_NEAR(0.75f, entry.CaretBlink(), 1e-4f);
    entry.SetReadOnly(true);
    EXPECT_EQ(a.r, entry.CaretColor(a, b).r);
    other.TakeFocus();
    EXPECT_EQ(0.0f, entry.CaretColor(a, b).a);
}

TEST_F(TextEntryTest, TheBatchHoldsNineItemsInItsFixedOrder)
{
    entry.SetText(u"abcdef");
    entry.SetSelection(2, 4);
    TextEntryAppearance appearance;
    appearance.hintText = "hint";
    appearance.caretWidth = 2;
    Painter& painter = bed.StartPainting();
    WindowRenderContext context;
    context.painter = &painter;
    entry.Render(context, appearance);
    ASSERT_EQ(1, painter.GetBatches().Count());
    const PaintBatch& withSelection = painter.GetBatches().At(0);
    EXPECT_STREQ("TextEntry", withSelection.batchType);
    const int32_t kinds[] = {kPaintItemBrush, kPaintItemRect, kPaintItemRectBorder, kPaintItemText, kPaintItemText,
                             kPaintItemText,  kPaintItemNone, kPaintItemRect,       kPaintItemBrush};
    ASSERT_EQ(9, withSelection.ItemCount());
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(kinds[i], withSelection.items[i].kind) << i;
    const PaintItem& selection = withSelection.items[1];
    EXPECT_EQ(Rect(20, 0, 40, 20), painter.GetRects().At(selection.index).rect);
    const PaintItem& caret = withSelection.items[7];
    EXPECT_EQ(Rect(40, 0, 42, 20), painter.GetRects().At(caret.index).rect);
    EXPECT_EQ("ab", painter.GetTexts().At(withSelection.items[3].index).text);
    EXPECT_EQ("cd", painter.GetTexts().At(withSelection.items[4].index).text);
    EXPECT_EQ("ef", painter.GetTexts().At(withSelection.items[5].index).text);
    EXPECT_EQ(40.0f, painter.GetTexts().At(withSelection.items[5].index).rect.left);

    // Empty: no selection and no text, the hint in its focused colour.
    entry.SetText(u"");
    appearance.focusedHintColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    entry.Render(context, appearance);
    ASSERT_EQ(2, painter.GetBatches().Count());
    const PaintBatch& empty = painter.GetBatches().At(1);
    const int32_t emptyKinds[] = {kPaintItemBrush, kPaintItemNone, kPaintItemNone, kPaintItemNone, kPaintItemNone,
                                  kPaintItemNone,  kPaintItemText, kPaintItemRect, kPaintItemBrush};
    ASSERT_EQ(9, empty.ItemCount());
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(emptyKinds[i], empty.items[i].kind) << i;
    const PaintText& hint = painter.GetTexts().At(empty.items[6].index);
    EXPECT_EQ("hint", hint.text);
    EXPECT_EQ(1.0f, hint.params.color.g);
    bed.StopPainting();
    EXPECT_EQ(std::vector<std::string>(), output.Asserts());
}
