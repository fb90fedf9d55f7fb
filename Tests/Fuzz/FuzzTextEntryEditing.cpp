/*
 * Drives a text entry through a script of editing steps and checks its state after each one. The
 * entry sits beside a second focusable window in a panel under a root window, and the root and the
 * clipboard are installed in globals for the length of the run. RunStep turns input bytes into one
 * event or setter call, then CheckEntry tests the text, caret, anchor and layout. The inner block
 * destroys the panel and its children before the globals are restored.
 */
#include "Fuzz/FuzzTextEntryEditing.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/TextEntry.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <string>

namespace
{
// Seven pixels a unit, so that the scrolling and the point-to-index search run.
class FuzzEntry : public TextEntry
{
public:
    FuzzEntry()
        : TextEntry("FuzzEntry")
    {
    }
    Rect GetTextArea() const override { return Area(); }
    float MeasureText(const char16_t*, int32_t count) const override { return 7.0f * static_cast<float>(count); }
    // Equal neighbours pull together by one pixel, so widths are not plain multiples of seven:
    // "aa" measures 14, but 13 with its kerning.
    float GetKerning(char16_t previous, char16_t next) const override { return previous == next ? -1.0f : 0.0f; }
    float CaretBlinkPeriod() const override { return 0.5f; }

    // Every piece terminated within its buffer and never ending on the first half of a pair.
    void CheckLayout() const
    {
        TextLayout layout;
        BuildTextLayout(layout);
        for (const TextPiece& piece : layout.pieces)
        {
            // Tested first because the length indexes the buffer below; a bad one ends the check.
            if (!FUZZ_CHECK(piece.length >= 0 && piece.length < TextPiece::kCapacity))
                return;
            FUZZ_CHECK(piece.text[piece.length] == u'\0');
            if (piece.length > 0)
                FUZZ_CHECK(!(piece.text[piece.length - 1] >= 0xD800 && piece.text[piece.length - 1] <= 0xDBFF));
        }
    }
};

// Gives the focus somewhere else to go, so that the entry can lose it to a sibling.
class FuzzFocusableWindow : public Window
{
public:
    FuzzFocusableWindow()
        : Window("FuzzOther")
    {
    }
    bool IsFocusableEver() const override { return true; }
};

// The clipboard holds what the input gave it, as UTF-16 units.
class FuzzClipboard : public PlatformClipboard
{
public:
    void SetText(const char16_t* text, bool) override { contents = text; }
    void GetText(char16_t* buffer, int32_t bufferSize, bool) override
    {
        // One slot is kept for the terminator, so a buffer of 4 receives at most 3 units, and the
        // buffer must have room for at least one. The cut may fall inside a surrogate pair.
        int32_t i = 0;
        for (; i + 1 < bufferSize && i < static_cast<int32_t>(contents.size()); ++i)
            buffer[i] = contents[static_cast<size_t>(i)];
        buffer[i] = u'\0';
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

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A place is bad when a high half stands directly before it and more text follows. For a single
// pair, of length 2, indices 0 and 2 pass and 1 fails.
bool IsBetweenCharacters(const char16_t* text, int32_t length, int32_t index)
{
    return index >= 0 && index <= length && !(index > 0 && index < length && IsHigh(text[index - 1]));
}

void CheckEntry(const FuzzEntry& entry)
{
    const char16_t* text = entry.Text();
    int32_t length = 0;
    // The scan is bounded by the buffer, so a missing terminator is reported instead of read past.
    while (length < TextEntry::kBufferSize && text[length] != u'\0')
        ++length;
    if (!FUZZ_CHECK(length < TextEntry::kBufferSize))
        return;
    FUZZ_CHECK(length <= entry.MaxLength());
    FUZZ_CHECK(length == entry.TextLength());
    // Pairs are tested from both sides: the first test finds a high half with no low one behind
    // it, the second a low half with no high one before it.
    for (int32_t i = 0; i < length; ++i)
    {
        if (IsHigh(text[i]))
            FUZZ_CHECK(i + 1 < length && IsLow(text[i + 1]));
        if (IsLow(text[i]))
            FUZZ_CHECK(i > 0 && IsHigh(text[i - 1]));
    }
    char utf8[TextEntry::kUtf8BufferSize];
    FUZZ_CHECK(entry.GetTextUtf8(utf8, TextEntry::kUtf8BufferSize));
    FUZZ_CHECK(IsBetweenCharacters(text, length, entry.CaretPos()));
    FUZZ_CHECK(IsBetweenCharacters(text, length, entry.SelectionAnchor()));
    // The first visible index is held to the text's range only, not to the borders between
    // characters.
    FUZZ_CHECK(entry.VisibleStart() >= 0 && entry.VisibleStart() <= length);
    entry.CheckLayout();
}

// Takes at most 1199 bytes, which may be malformed UTF-8. Zero bytes become '?', so that c_str()
// hands over the whole length.
std::string TakeUtf8(FuzzInput& input)
{
    size_t taken = 0;
    const uint8_t* bytes = input.TakeBytes(input.TakeUInt16() % 1200, taken);
    std::string text(reinterpret_cast<const char*>(bytes), taken);
    // The entry reads a terminated text.
    for (char& c : text)
        c = c == '\0' ? '?' : c;
    return text;
}

void RunStep(FuzzInput& input, FuzzEntry& entry, FuzzFocusableWindow& other)
{
    // The operation and the cursor are drawn at each step, even where the operation ignores the
    // cursor.
    const uint8_t op = input.TakeByte() % 11;
    WindowRenderContext context;
    MouseButtonEvent button;
    button.button = MouseButton::Left;
    // The position is signed: 0xFFFF becomes -1, a point left of the entry.
    button.cursorX = static_cast<int16_t>(input.TakeUInt16());
    button.cursorY = 5;
    context.cursorX = button.cursorX;
    switch (op)
    {
    case 0:
    {
        WindowCharacterEvent event;
        event.characterEvent.character = static_cast<char16_t>(input.TakeUInt16());
        // The count is signed as well: a byte of 200 becomes -56, so zero and negative repeats are
        // tried too.
        event.characterEvent.repeatCount = static_cast<int8_t>(input.TakeByte());
        entry.OnCharacterTyped(event);
        break;
    }
    case 1:
    {
        WindowKeyEvent event;
        event.keyEvent.key = static_cast<KeyboardKey>(input.TakeByte() % kKeyboardKeyCount);
        event.keyEvent.isDown = true;
        event.modifiers = InputModifiers(static_cast<InputModifiers::Value>(input.TakeByte() % InputModifiers::kCount));
        entry.OnKeyPressed(event);
        break;
    }
    case 2:
        button.modifiers = (input.TakeByte() & 1) != 0 ? InputModifiers::Shift : InputModifiers::None;
        entry.OnMouseButtonPressed(button);
        break;
    case 3:
        entry.OnRender(context);
        break;
    case 4:
        entry.PreviewMouseButtonReleased(button);
        break;
    case 5:
        entry.OnMouseDoubleClicked(button);
        break;
    case 6:
    {
        const int32_t length = entry.TextLength();
        // The + 1 lets the text's end be chosen and keeps the divisor above zero for an empty
        // text. With length 5, bytes 7 and 9 give begin 1 and end 5. Either end may be drawn
        // inside a pair, yet CheckEntry accepts no caret or anchor there.
        const int32_t begin = input.TakeByte() % (length + 1);
        entry.SetSelection(begin, begin + input.TakeByte() % (length - begin + 1));
        break;
    }
    case 7:
        // The focus moves on (commit) or is cleared (revert), and comes back.
        if ((input.TakeByte() & 1) != 0)
            other.TakeFocus();
        else
            entry.OnFocusLost(false);
        entry.TakeFocus();
        break;
    case 8:
        // The new limit may be below the current length; the check after this step then expects a
        // text cut to fit.
        entry.SetMaxLength(input.TakeUInt16() % (TextEntry::kMaxLength + 1));
        break;
    case 9:
        entry.SetTextUtf8(TakeUtf8(input).c_str());
        break;
    default:
        // Widths run from 0 to 1020 in steps of 4, so an entry with no room is laid out as well.
        entry.SetArea(Rect(0, 0, input.TakeByte() * 4, 10));
        break;
    }
}
} // namespace

void FuzzTextEntryEditing(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    RootWindow root;
    // Both globals point at locals during the run and must be put back before returning, or they
    // would be left pointing at destroyed objects.
    RootWindow* previousRoot = g_rootWindow;
    g_rootWindow = &root;
    FuzzClipboard clipboard;
    PlatformClipboard* previousClipboard = g_platformClipboard;
    g_platformClipboard = &clipboard;
    {
        Window panel("FuzzPanel");
        FuzzFocusableWindow other;
        FuzzEntry entry;
        panel.CreateFocusController(true);
        panel.AddChild(other);
        panel.AddChild(entry);
        root.SetArea(Rect(0, 0, 1024, 768));
        root.AddChild(panel);
        // 140 pixels hold 20 units of 7, so longer texts have to scroll.
        entry.SetArea(Rect(0, 0, 140, 10));

        const uint8_t flags = input.TakeByte();
        entry.SetMasked((flags & 1) != 0);
        entry.SetFileNameSafe((flags & 2) != 0);
        entry.SetDigitsOnly((flags & 4) != 0);
        entry.SetReadOnly((flags & 8) != 0);
        entry.SetCommitsOnEnter((flags & 16) != 0);
        entry.SetRevertsOnCancel((flags & 32) != 0);
        // Set before the first text, so that the starting text already meets the limit.
        entry.SetMaxLength(input.TakeUInt16() % (TextEntry::kMaxLength + 1));
        entry.SetTextUtf8(TakeUtf8(input).c_str());
        const size_t clipboardUnits = input.TakeUInt16() % 1500;
        for (size_t i = 0; i < clipboardUnits && !input.IsEmpty(); ++i)
            clipboard.contents.push_back(static_cast<char16_t>(input.TakeUInt16()));
        entry.TakeFocus();
        CheckEntry(entry);
        // Ends after 200 steps or when the input runs out, which bounds the time one input can
        // take.
        for (int32_t step = 0; step < 200 && !input.IsEmpty(); ++step)
        {
            RunStep(input, entry, other);
            CheckEntry(entry);
        }
        // Detached while the windows are all alive: destruction runs entry, other, panel, and the
        // panel must not still list children that are gone.
        root.RemoveChild(panel);
        panel.RemoveAllChildren();
    }
    g_platformClipboard = previousClipboard;
    g_rootWindow = previousRoot;
}
