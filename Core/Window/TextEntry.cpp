/*
 * Edits one line of UTF-16 text held in a fixed, null-terminated buffer and draws the part that
 * fits the text area. Keys, typed characters, the clipboard and the mouse all work on the same
 * four values: the text, the caret, the selection anchor and the first visible unit, the last
 * three being unit indices that must not split a surrogate pair. User edits end in MarkEdited,
 * which reports them, while the setters change the text without a report. Gaining focus saves a
 * copy of the text, which losing focus or Enter then replaces through Commit or, on a cancel,
 * restores.
 */
#include "Core/Window/TextEntry.h"

#include "Core/Input/Clipboard.h"
#include "Core/Input/KeyboardKey.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/PaintRectBorder.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/TextEntryAppearance.h"
#include "Core/Window/TextEntryCallback.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"

#include <cmath>

namespace
{
// The first half of a pair that encodes one character above 0xFFFF: U+1F600 is stored as 0xD83D
// followed by 0xDE00.
bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsSeparator(char16_t unit)
{
    return unit == u'\t' || unit == u' ' || unit == u',' || unit == u'.';
}

// Stops at capacity, so a buffer without a terminator is not read past its end.
int32_t WideLength(const char16_t* text, int32_t capacity)
{
    int32_t length = 0;
    while (length < capacity && text[length] != u'\0')
        ++length;
    return length;
}

// Whole characters of source (count units) into out, lone surrogates replaced; the units written.
int32_t CopyWholeCharacters(const char16_t* source, int32_t count, char16_t* out, int32_t capacity)
{
    int32_t written = 0;
    for (int32_t i = 0; i < count && written < capacity; ++i)
    {
        const char16_t unit = source[i];
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(source[i + 1]))
        {
            // A pair that has only one unit of room left ends the copy instead of being split:
            // with capacity 3, two letters and a pair give 2 units, not 3.
            if (written + 2 > capacity)
                break;
            out[written++] = unit;
            out[written++] = source[++i];
        }
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        {
            out[written++] = static_cast<char16_t>(Utf::kReplacementCharacter);
        }
        else
        {
            out[written++] = unit;
        }
    }
    return written;
}

// Linear in all four channels, alpha included: t = 0 gives a, t = 1 gives b, and alpha going from
// 1 to 0 is 0.75 at t = 0.25.
Color BlendCaretColor(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
} // namespace

TextEntry::TextEntry(const char* name_)
    : Window(name_)
{
    // The blink starts dark and brightening.
    caretBlink.isRising = true;
}

TextEntry::~TextEntry() = default;

bool TextEntry::IsFocusableEver() const
{
    return true;
}

// DisplayText writes this once for each character of a masked entry, so it may be longer than one
// unit.
const char16_t* TextEntry::MaskText() const
{
    return u"*";
}

// No length is stored: it is counted from the terminator on each call, so every change to the text
// must leave the terminator in place.
int32_t TextEntry::TextLength() const
{
    return WideLength(text, kMaxLength);
}

// The caret may lie on either side of the anchor, depending on the direction of the selection;
// this and SelectionEnd put the two in order.
int32_t TextEntry::SelectionStart() const
{
    return caretPos < selectionAnchor ? caretPos : selectionAnchor;
}

int32_t TextEntry::SelectionEnd() const
{
    return caretPos < selectionAnchor ? selectionAnchor : caretPos;
}

// Clamps to the text and moves an index between the halves of a pair back to the pair's start.
// With a pair at units 3 and 4, index 4 becomes 3.
int32_t TextEntry::SnapToCharacter(int32_t index) const
{
    const int32_t length = TextLength();
    if (index <= 0)
        return 0;
    if (index >= length)
        return length;
    return IsLowSurrogate(text[index]) && IsHighSurrogate(text[index - 1]) ? index - 1 : index;
}

// One character is two units for a whole pair and one for anything else, a lone half included. At
// the end it returns the length, so loops that step with it must test against the length.
int32_t TextEntry::NextCharacter(int32_t index) const
{
    const int32_t length = TextLength();
    if (index >= length)
        return length;
    return IsHighSurrogate(text[index]) && index + 1 < length && IsLowSurrogate(text[index + 1]) ? index + 2
                                                                                                 : index + 1;
}

int32_t TextEntry::PreviousCharacter(int32_t index) const
{
    if (index <= 0)
        return 0;
    return index >= 2 && IsLowSurrogate(text[index - 1]) && IsHighSurrogate(text[index - 2]) ? index - 2 : index - 1;
}

// Writes what the user sees of the range: the text itself, or one mask per character when masked,
// so a pair and a letter, three units, become two masks. The result is terminated and cut to
// capacity - 1 units; the return value leaves out the terminator.
int32_t TextEntry::DisplayText(int32_t begin, int32_t end, char16_t* out, int32_t capacity) const
{
    int32_t written = 0;
    if (!ASSERT(capacity > 0))
        return 0;
    const int32_t length = TextLength();
    begin = begin < 0 ? 0 : begin;
    end = end > length ? length : end;
    if (!isMasked)
    {
        for (int32_t i = begin; i < end && written < capacity - 1; ++i)
            out[written++] = text[i];
    }
    else
    {
        const char16_t* mask = MaskText();
        // A null mask counts as an empty one, so a masked entry then displays nothing; the loop
        // still ends because it advances through the text, not the output.
        const int32_t maskLength = mask != nullptr ? WideLength(mask, capacity) : 0;
        for (int32_t i = begin; i < end && written + maskLength < capacity; i = NextCharacter(i))
        {
            for (int32_t m = 0; m < maskLength; ++m)
                out[written++] = mask[m];
        }
    }
    out[written] = u'\0';
    return written;
}

// Measures the displayed form rather than the stored one, so that the caret, mouse hits and
// scrolling agree with the masks on screen.
float TextEntry::MeasureRange(int32_t begin, int32_t end) const
{
    if (end <= begin)
        return 0.0f;
    char16_t display[TextPiece::kCapacity];
    const int32_t count = DisplayText(begin, end, display, TextPiece::kCapacity);
    return MeasureText(display, count);
}

// Distance from the left edge of the text area, rounded up to a whole pixel. A caret scrolled out
// to the left gives 0 rather than a negative offset.
int32_t TextEntry::CaretPixelOffset() const
{
    ASSERT(caretPos <= TextLength());
    if (caretPos < visibleStart)
        return 0;
    return static_cast<int32_t>(std::ceil(MeasureRange(visibleStart, caretPos)));
}

// Called after the caret moves. A caret left of the view becomes the first visible unit; for one
// past the right edge the view advances a character at a time until the caret fits. With
// characters 10 wide, an area of 50 and the caret at 8, the offset goes 80, 70, 60, 50 and the
// view starts at 3.
void TextEntry::EnsureCaretVisible()
{
    if (caretPos < visibleStart)
    {
        visibleStart = caretPos;
        return;
    }
    const Rect area = GetTextArea();
    const int64_t width = static_cast<int64_t>(area.right) - area.left;
    const int32_t length = TextLength();
    while (CaretPixelOffset() > width && visibleStart < length - 1)
        visibleStart = NextCharacter(visibleStart);
}

// Finds the gap between characters nearest to the point, changing over at the middle of each
// character. With the left edge at 100, the view at 0 and characters 10 wide, x = 114 gives 1 and
// x = 116 gives 2. The search does not stop at the right edge of the area, so a point beyond it
// can give a character that is not visible yet.
int32_t TextEntry::CharIndexAtPoint(const Point& point) const
{
    const int32_t left = GetTextArea().left;
    const float x = static_cast<float>(point.x);
    const float l = static_cast<float>(left);
    const int32_t length = TextLength();
    if (point.x >= left)
    {
        if (visibleStart >= length)
            return SnapToCharacter(visibleStart);
        for (int32_t i = visibleStart; i < length; i = NextCharacter(i))
        {
            const float wA = MeasureRange(visibleStart, i);
            const float wB = MeasureRange(visibleStart, NextCharacter(i));
            if (x < l + wA + (wB - wA) / 2.0f)
                return i;
        }
        return length;
    }
    // A point left of the area walks back through the text scrolled out of view. With the view at
    // 5 and characters 10 wide, a point 7 to the left fails the test at 5 (limit 5) and passes at
    // 4 (limit 15).
    for (int32_t i = visibleStart; i >= 1; i = PreviousCharacter(i))
    {
        const float wA = MeasureRange(i, visibleStart);
        const float wB = MeasureRange(PreviousCharacter(i), visibleStart);
        if (x > l - wA - (wB - wA) / 2.0f)
            return i;
    }
    return 0;
}

// Judges a single unit, so the halves of a pair are asked about separately. Control characters are
// refused in every mode, and the callback is asked last, only about units that passed the built-in
// rules.
bool TextEntry::IsCharacterAllowed(char16_t character) const
{
    if (character < 0x20 || character == 0x7F)
        return false;
    if (isFileNameSafe)
    {
        switch (character)
        {
        case u'\\':
        case u'/':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
            return false;
        default:
            break;
        }
    }
    if (isDigitsOnly && (character < u'0' || character > u'9'))
        return false;
    return characterFilterCallback == nullptr || characterFilterCallback->IsCharacterAllowed(character);
}

// Replaces the whole text, cut to maxLength at a character boundary. The caret, anchor and view
// are left alone, so each caller must bring them back within the new length. The copy is built
// aside first, so the source is read in full before the text is overwritten.
void TextEntry::StoreText(const char16_t* source, int32_t count)
{
    char16_t whole[kBufferSize];
    const int32_t kept = CopyWholeCharacters(source, count, whole, maxLength);
    // Each unit of the source is kept as one unit, so fewer kept means the rest did not fit.
    if (count > kept)
        OUTPUT_PRINT("Text is too large for TextEntry(%s).", Name());
    for (int32_t i = 0; i < kept; ++i)
        text[i] = whole[i];
    text[kept] = u'\0';
}

// Null gives an empty text. The caret goes to the end with nothing selected, a half-typed pair is
// forgotten, and neither isChanged nor the change callback is touched.
void TextEntry::SetText(const char16_t* newText)
{
    const int32_t count = newText != nullptr ? WideLength(newText, kClipboardBufferSize) : 0;
    StoreText(newText != nullptr ? newText : u"", count);
    caretPos = selectionAnchor = TextLength();
    pendingHighSurrogate = 0;
    EnsureCaretVisible();
}

void TextEntry::SetTextUtf8(const char* newText)
{
    // Decoded here rather than converted whole, so that a text of any length is cut to the entry
    // instead of failing, and the buffer is never overrun; one unit past the limit tells a text
    // that was too long.
    char16_t units[kBufferSize + 2];
    int32_t count = 0;
    if (newText == nullptr)
    {
        OUTPUT_PRINT("Failed to convert from Utf8 to Utf16: %d", 87);
    }
    else
    {
        const auto* position = reinterpret_cast<const unsigned char*>(newText);
        // The last pass can begin at kBufferSize - 1 and add a pair, leaving count at kBufferSize
        // + 1, which is the last index of units and is where the terminator then goes.
        while (*position != '\0' && count < kBufferSize)
        {
            char16_t encoded[2];
            const int written = Utf::EncodeUtf16(Utf::DecodeUtf8(position), encoded);
            for (int i = 0; i < written; ++i)
                units[count++] = encoded[i];
        }
    }
    units[count] = u'\0';
    StoreText(units, count);
    caretPos = selectionAnchor = TextLength();
    pendingHighSurrogate = 0;
    EnsureCaretVisible();
}

// Converts the stored text even when the entry is masked.
bool TextEntry::GetTextUtf8(char* buffer, int32_t bufferSize) const
{
    return ConvertUtf16ToUtf8(buffer, bufferSize, text);
}

// The caret goes to the end of the range and the view does not scroll to it. Both ends are snapped
// backwards, so an end inside a pair leaves that pair out: 0 to 1 on a text that starts with a
// pair selects nothing.
void TextEntry::SetSelection(int32_t begin, int32_t end)
{
    if (!ASSERT_AS(begin >= 0 && begin <= end && end <= TextLength(), "begin <= end && end <= text.Length()"))
        return;
    selectionAnchor = SnapToCharacter(begin);
    caretPos = SnapToCharacter(end);
}

void TextEntry::SetMaxLength(int32_t length)
{
    if (!ASSERT(length >= 0 && length <= kMaxLength))
        length = length < 0 ? 0 : kMaxLength;
    // Must be set before StoreText runs, which cuts to this limit.
    maxLength = length;
    if (TextLength() <= maxLength)
        return;
    char16_t copy[kBufferSize];
    const int32_t count = TextLength();
    for (int32_t i = 0; i <= count; ++i)
        copy[i] = text[i];
    StoreText(copy, count);
    // Read back rather than taken from maxLength, since the text is one unit shorter when the
    // limit falls inside a pair. Positions past the new end would index beyond the terminator.
    const int32_t newLength = TextLength();
    caretPos = caretPos > newLength ? newLength : caretPos;
    selectionAnchor = selectionAnchor > newLength ? newLength : selectionAnchor;
    visibleStart = visibleStart > newLength ? newLength : visibleStart;
}

// Every user edit ends here, after the text and caret are final, so the callback sees a consistent
// entry. The editing methods return early for a read-only entry, which the assertion relies on.
void TextEntry::MarkEdited()
{
    ASSERT(!isReadOnly);
    isChanged = true;
    if (textChangedCallback != nullptr)
        textChangedCallback->OnTextChanged(*this);
}

// Inserts the units, one character or a pair, at the caret repeatCount times, replacing the
// selection. Each repetition that fits is reported as its own edit.
void TextEntry::Insert(const char16_t* units, int32_t count, int32_t repeatCount)
{
    if (isReadOnly)
        return;
    // Checked before anything changes: one refused unit refuses the whole insertion and leaves the
    // selection in place.
    for (int32_t i = 0; i < count; ++i)
    {
        if (!IsCharacterAllowed(units[i]))
            return;
    }
    DeleteSelection(true);
    // More repetitions than the entry can ever hold would only repeat the refusal.
    if (repeatCount > kMaxLength + 1)
        repeatCount = kMaxLength + 1;
    for (int32_t repetition = 0; repetition < repeatCount; ++repetition)
    {
        // Read again on each pass, because the previous one made the text longer and its callbacks
        // may have changed it too.
        const int32_t length = TextLength();
        if (length + count > maxLength)
        {
            OUTPUT_PRINT("Max text length reached while adding char to TextEntry(%s).", Name());
            continue;
        }
        // Runs from the terminator down, since the ranges overlap and an upward copy would
        // overwrite units not yet moved. Inserting one unit at 2 in a text of 3 moves unit 3, the
        // terminator, to 4, then unit 2 to 3.
        for (int32_t i = length; i >= caretPos; --i)
            text[i + count] = text[i];
        for (int32_t i = 0; i < count; ++i)
            text[caretPos + i] = units[i];
        caretPos += count;
        selectionAnchor = caretPos;
        EnsureCaretVisible();
        MarkEdited();
        // Comes after the text change report; for a pair only the second half is passed.
        if (characterAddedCallback != nullptr)
            characterAddedCallback->OnCharacterAdded(*this, units[count - 1]);
    }
}

void TextEntry::DeleteSelection(bool notify)
{
    if (isReadOnly || !HasSelection())
        return;
    const int32_t start = SelectionStart();
    const int32_t end = SelectionEnd();
    const int32_t length = TextLength();
    // Includes the terminator, which shortens the text. The units move down, so copying upward
    // reads each one before it is overwritten.
    for (int32_t i = end; i <= length; ++i)
        text[start + i - end] = text[i];
    caretPos = selectionAnchor = start;
    EnsureCaretVisible();
    if (notify)
        MarkEdited();
}

void TextEntry::Backspace()
{
    if (isReadOnly)
        return;
    if (HasSelection())
    {
        DeleteSelection(true);
        return;
    }
    if (caretPos <= 0)
        return;
    // Selects the character before the caret and deletes that selection, so both halves of a pair
    // go together. Delete does the same with the character after the caret.
    selectionAnchor = PreviousCharacter(caretPos);
    DeleteSelection(true);
}

void TextEntry::Delete()
{
    if (isReadOnly)
        return;
    if (HasSelection())
    {
        DeleteSelection(true);
        return;
    }
    if (caretPos >= TextLength())
        return;
    selectionAnchor = NextCharacter(caretPos);
    DeleteSelection(true);
}

// Copies the displayed form, so a masked entry puts its masks on the clipboard. It works on a
// read-only entry too, while Cut does nothing there.
void TextEntry::Copy()
{
    if (!HasSelection())
        return;
    char16_t display[TextPiece::kCapacity];
    DisplayText(SelectionStart(), SelectionEnd(), display, TextPiece::kCapacity);
    Clipboard::SetText(display);
}

void TextEntry::Cut()
{
    if (isReadOnly)
        return;
    Copy();
    DeleteSelection(true);
}

// Replaces the selection with the accepted part of the clipboard. Over a selection this reports
// two edits, the removal and the insertion; the character callback is not called.
void TextEntry::Paste()
{
    if (isReadOnly)
        return;
    DeleteSelection(true);
    char16_t clip[kClipboardBufferSize];
    // Leaves an empty string if the clipboard call writes nothing; the terminator set after the
    // call bounds the length count.
    clip[0] = u'\0';
    Clipboard::GetText(clip, kClipboardBufferSize);
    clip[kClipboardBufferSize - 1] = u'\0';
    // Pasted text obeys the same rules as typed text: refused characters and lone halves of pairs
    // are dropped.
    char16_t accepted[kClipboardBufferSize];
    int32_t acceptedCount = 0;
    const int32_t clipLength = WideLength(clip, kClipboardBufferSize - 1);
    for (int32_t i = 0; i < clipLength; ++i)
    {
        const char16_t unit = clip[i];
        if (IsHighSurrogate(unit) && i + 1 < clipLength && IsLowSurrogate(clip[i + 1]))
        {
            // Both halves must be accepted, otherwise the pair is dropped as a whole.
            if (IsCharacterAllowed(unit) && IsCharacterAllowed(clip[i + 1]))
            {
                accepted[acceptedCount++] = unit;
                accepted[acceptedCount++] = clip[i + 1];
            }
            ++i;
        }
        else if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit) && IsCharacterAllowed(unit))
        {
            accepted[acceptedCount++] = unit;
        }
    }
    if (acceptedCount == 0)
        return;
    char16_t combined[kBufferSize + kClipboardBufferSize];
    int32_t count = 0;
    const int32_t length = TextLength();
    for (int32_t i = 0; i < caretPos; ++i)
        combined[count++] = text[i];
    for (int32_t i = 0; i < acceptedCount; ++i)
        combined[count++] = accepted[i];
    for (int32_t i = caretPos; i < length; ++i)
        combined[count++] = text[i];
    // When the result is too long, the end of the old text is lost first: pasting 4 units at 3
    // into 6 with a limit of 8 keeps the 3 before the caret, all 4 pasted and 1 of the last 3. The
    // caret lands at 7, and is clamped in case the cut reaches into the pasted part.
    StoreText(combined, count);
    const int32_t newLength = TextLength();
    int32_t caret = caretPos + acceptedCount;
    caretPos = selectionAnchor = caret > newLength ? newLength : caret;
    EnsureCaretVisible();
    MarkEdited();
}

// With a selection and no extend, the first step only drops the selection and leaves the caret
// where it is, whichever end that is; later steps move it. MoveRight follows the same rule.
void TextEntry::MoveLeft(int32_t steps, bool extend)
{
    for (int32_t i = 0; i < steps; ++i)
    {
        if (extend || !HasSelection())
        {
            caretPos = PreviousCharacter(caretPos);
            if (!extend)
                selectionAnchor = caretPos;
        }
        else
        {
            selectionAnchor = caretPos;
        }
        EnsureCaretVisible();
    }
}

void TextEntry::MoveRight(int32_t steps, bool extend)
{
    for (int32_t i = 0; i < steps; ++i)
    {
        if (extend || !HasSelection())
        {
            caretPos = NextCharacter(caretPos);
            if (!extend)
                selectionAnchor = caretPos;
        }
        else
        {
            selectionAnchor = caretPos;
        }
        EnsureCaretVisible();
    }
}

void TextEntry::MoveHome(bool extend)
{
    caretPos = 0;
    if (!extend)
        selectionAnchor = 0;
    visibleStart = 0;
}

void TextEntry::MoveEnd(bool extend)
{
    caretPos = TextLength();
    if (!extend)
        selectionAnchor = caretPos;
    EnsureCaretVisible();
}

// Moves to the start of the run of separators or of other characters that ends at the caret. In
// "ab, cd" the caret goes from 6 to 4, then over the comma and space to 2, then to 0.
void TextEntry::MoveWordLeft(bool extend)
{
    if (caretPos <= 0)
        return;
    int32_t i = caretPos - 1;
    const bool kind = IsSeparator(text[i]);
    while (i >= 0 && IsSeparator(text[i]) == kind)
        --i;
    // Neither kind holds a half of a pair alone, so the run ends between characters.
    caretPos = i + 1;
    if (!extend)
        selectionAnchor = caretPos;
    EnsureCaretVisible();
}

void TextEntry::MoveWordRight(bool extend)
{
    const int32_t length = TextLength();
    // The position past the end counts as a non-separator, so a last word runs on to length + 1
    // and is clamped back. In "ab, cd" the caret goes 0, 2, 4, 6.
    const auto kindAt = [&](int32_t index) { return index < length && IsSeparator(text[index]); };
    // The character directly after the caret is not looked at.
    int32_t j = caretPos + 1;
    const bool kind = kindAt(j);
    while (j < length + 1 && kindAt(j) == kind)
        ++j;
    caretPos = SnapToCharacter(j > length ? length : j);
    if (!extend)
        selectionAnchor = caretPos;
    EnsureCaretVisible();
}

// Does nothing without an edit since the last commit or focus gain. The copy and the flag are
// updated before the callback, so a commit made from inside it finds nothing to do, and a later
// cancel returns to this text.
void TextEntry::Commit()
{
    if (!isChanged)
        return;
    for (int32_t i = 0; i < kBufferSize; ++i)
        savedText[i] = text[i];
    isChanged = false;
    if (committedCallback != nullptr)
        committedCallback->OnCommitted(*this);
}

bool TextEntry::OnKeyPressed(const WindowKeyEvent& event)
{
    if (!HasFocus())
        return false;
    const InputModifiers modifiers = event.modifiers;
    const KeyboardKey key = event.keyEvent.key;
    // Modifiers are matched exactly below: Ctrl+Shift serves only the arrows, Ctrl only the
    // clipboard keys, and plain or Shift the rest, with Shift extending the selection for the
    // caret keys.
    if (modifiers.HasAlt())
        return false;
    if (modifiers == InputModifiers::CtrlShift)
    {
        if (key == KeyboardKey::Left)
            MoveWordLeft(true);
        else if (key == KeyboardKey::Right)
            MoveWordRight(true);
        else
            return false;
        return true;
    }
    if (modifiers == InputModifiers::Ctrl)
    {
        if (key == KeyboardKey::C)
            Copy();
        else if (key == KeyboardKey::X)
            Cut();
        else if (key == KeyboardKey::V)
            Paste();
        else
            return false;
        return true;
    }
    if (modifiers != InputModifiers::None && modifiers != InputModifiers::Shift)
        return false;
    const bool extend = modifiers == InputModifiers::Shift;
    switch (key)
    {
    case KeyboardKey::Backspace:
        Backspace();
        return true;
    case KeyboardKey::Delete:
        Delete();
        return true;
    case KeyboardKey::Home:
        MoveHome(extend);
        return true;
    case KeyboardKey::End:
        MoveEnd(extend);
        return true;
    case KeyboardKey::Left:
        MoveLeft(1, extend);
        return true;
    case KeyboardKey::Right:
        MoveRight(1, extend);
        return true;
    case KeyboardKey::Enter:
        // The callback takes precedence: when set, its answer is returned and the entry does not
        // commit by itself.
        if (enterCallback != nullptr)
            return enterCallback->OnEnter(*this);
        if (!commitsOnEnter)
            return false;
        Commit();
        MoveEnd(false);
        return true;
    default:
        break;
    }
    // Their characters arrive as typed characters.
    const int32_t k = static_cast<int32_t>(key);
    const auto within = [k](KeyboardKey first, KeyboardKey last) {
        return k >= static_cast<int32_t>(first) && k <= static_cast<int32_t>(last);
    };
    // These keys return true without doing anything, so that a letter typed into the entry counts
    // as handled here.
    return within(KeyboardKey::A, KeyboardKey::Z) || within(KeyboardKey::N0, KeyboardKey::N9) ||
           within(KeyboardKey::Num0, KeyboardKey::Num9) || key == KeyboardKey::Space;
}

// A character above 0xFFFF arrives as two events, so its first half waits for the second and both
// are inserted as one edit. A second half with nothing waiting is dropped, and any ordinary
// character discards a waiting half.
bool TextEntry::OnCharacterTyped(const WindowCharacterEvent& event)
{
    if (!HasFocus())
        return false;
    const char16_t unit = event.characterEvent.character;
    const int32_t repeatCount = event.characterEvent.repeatCount;
    if (IsHighSurrogate(unit))
    {
        // Inserted with its second half.
        pendingHighSurrogate = unit;
        return true;
    }
    if (IsLowSurrogate(unit))
    {
        const char16_t high = pendingHighSurrogate;
        pendingHighSurrogate = 0;
        if (high != 0)
        {
            const char16_t pair[2] = {high, unit};
            Insert(pair, 2, repeatCount);
        }
        return true;
    }
    pendingHighSurrogate = 0;
    Insert(&unit, 1, repeatCount);
    return true;
}

bool TextEntry::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    TakeFocus();
    caretPos = CharIndexAtPoint(event.Cursor());
    // With Shift the anchor stays, so the click extends the selection to the point, and no drag
    // starts.
    if (!event.modifiers.HasShift())
    {
        selectionAnchor = caretPos;
        isSelecting = true;
    }
    return true;
}

bool TextEntry::OnMouseButtonReleased(const MouseButtonEvent&)
{
    return true;
}

// Ends the selecting drag; it returns false whether or not one was under way.
bool TextEntry::PreviewMouseButtonReleased(const MouseButtonEvent&)
{
    isSelecting = false;
    return false;
}

// Selects the whole text with the caret at its end, without scrolling to it.
bool TextEntry::OnMouseDoubleClicked(const MouseButtonEvent&)
{
    selectionAnchor = 0;
    caretPos = TextLength();
    return true;
}

void TextEntry::OnFocusGained()
{
    for (int32_t i = 0; i < kBufferSize; ++i)
        savedText[i] = text[i];
    isChanged = false;
}

// Accepting commits, while cancelling restores the last saved text if revertsOnCancel is set,
// without a change report. With neither, the edited text stays and is not reported as committed.
void TextEntry::OnFocusLost(bool accept)
{
    selectionAnchor = caretPos;
    pendingHighSurrogate = 0;
    if (accept)
        Commit();
    else if (revertsOnCancel)
        SetText(savedText);
}

// Shows the text from its start again; the caret may be out of view until the next call that
// scrolls to it.
void TextEntry::OnAreaChanged()
{
    visibleStart = 0;
}

void TextEntry::OnRender(const WindowRenderContext& context)
{
    const float period = CaretBlinkPeriod();
    // A style without a blink leaves the caret as it is rather than reporting every frame.
    if (period > 0.0f)
    {
        const float now = RealTime::GetSeconds();
        // If the clock has gone back, the last time is pulled back with it, so the blink is not
        // given a time earlier than its last one.
        if (now < caretBlink.lastTime)
            caretBlink.lastTime = now;
        caretBlink.UpdateBouncing(period, now);
    }
    if (isSelecting)
    {
        // The anchor stays at the press while the caret follows the cursor. Scrolling to the caret
        // changes which character lies under a cursor held past an edge, so the text keeps
        // scrolling frame by frame.
        caretPos = CharIndexAtPoint(context.Cursor());
        EnsureCaretVisible();
    }
}

// Fully transparent without focus, so Render can add the caret unconditionally; a read-only entry
// has a steady caret in the first colour.
Color TextEntry::CaretColor(const Color& colourA, const Color& colourB) const
{
    if (!HasFocus())
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    if (isReadOnly)
        return colourA;
    return BlendCaretColor(colourA, colourB, caretBlink.progress);
}

// Splits the visible text into the parts before, inside and after the selection, laid out left to
// right and cut to the width of the area.
void TextEntry::BuildTextLayout(TextLayout& layout) const
{
    const Rect area = GetTextArea();
    const FontRect rect(area);
    const float width = rect.right - rect.left;
    const int32_t start = visibleStart > 0 ? visibleStart : 0;
    const int32_t selectionStart = SelectionStart();
    const int32_t selectionEnd = SelectionEnd();
    const int32_t length = TextLength();
    // Each part begins no earlier than the view. With the view at 2, a selection of 4 to 6 and
    // length 9 the parts are 2-4, 4-6 and 6-9; a selection of 1 to 5 gives 2-1, which is empty,
    // then 2-5 and 5-9.
    const int32_t begins[3] = {start, selectionStart > start ? selectionStart : start,
                               selectionEnd > start ? selectionEnd : start};
    const int32_t ends[3] = {selectionStart, selectionEnd, length};
    float x = rect.left;
    float used = 0.0f;
    const TextPiece* previous = nullptr;
    for (int32_t p = 0; p < 3; ++p)
    {
        TextPiece& piece = layout.pieces[p];
        piece.length = DisplayText(begins[p], ends[p], piece.text, TextPiece::kCapacity);
        float kerning = 0.0f;
        // Restores the kerning across the split, which measuring the parts separately loses. Empty
        // parts are skipped, so without a selection the first part is kerned against the third.
        if (previous != nullptr && previous->length > 0 && piece.length > 0)
            kerning = GetKerning(previous->text[previous->length - 1], piece.text[0]);
        piece.width = MeasureText(piece.text, piece.length);
        while (piece.length > 0 && piece.width + kerning > width - used)
        {
            --piece.length;
            piece.text[piece.length] = u'\0';
            piece.width = MeasureText(piece.text, piece.length);
        }
        // No piece ends on the first half of a pair.
        if (piece.length > 0 && IsHighSurrogate(piece.text[piece.length - 1]))
        {
            --piece.length;
            piece.text[piece.length] = u'\0';
            piece.width = MeasureText(piece.text, piece.length);
        }
        if (piece.length == 0)
        {
            piece.width = 0.0f;
            kerning = 0.0f;
        }
        x += kerning;
        piece.rect = FontRect(x, rect.top, x + piece.width, rect.bottom);
        x += piece.width;
        used += piece.width + kerning;
        if (piece.length > 0)
            previous = &piece;
    }
}

// Draws back to front: underlay, selection, text, hint, caret, overlay. Anything with nothing to
// show adds an empty element, so the elements after it keep their places in the batch.
void TextEntry::Render(const WindowRenderContext& context, const TextEntryAppearance& appearance)
{
    if (!ASSERT(context.painter != NULL))
        return;
    TextLayout layout;
    BuildTextLayout(layout);
    const Rect area = GetTextArea();
    const float scale = LayoutScale();
    const BrushState state = InteractionState(Area(), context, IsEnabled());
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    const FontStyle style;

    PaintBatch batch(context.painter, "TextEntry");
    batch.AddBrush(PaintBrush(Area(), white, appearance.underlay, static_cast<int32_t>(state), scale,
                              PaintBrush::kModeWithRotation));
    const TextPiece& selected = layout.pieces[1];
    if (selected.width > 0.0f)
    {
        const Rect selection(static_cast<int32_t>(selected.rect.left), static_cast<int32_t>(selected.rect.top),
                             static_cast<int32_t>(selected.rect.right), static_cast<int32_t>(selected.rect.bottom));
        batch.AddRect(PaintRect(selection, appearance.selectionFillColor));
        batch.AddRectBorder(PaintRectBorder(selection, appearance.selectionBorderColor, 1.0f));
    }
    else
    {
        batch.AddEmpty();
        batch.AddEmpty();
    }
    const Color pieceColors[3] = {appearance.textColor, appearance.selectedTextColor, appearance.textColor};
    for (int32_t p = 0; p < 3; ++p)
    {
        const TextPiece& piece = layout.pieces[p];
        // One UTF-16 unit needs at most three bytes in UTF-8, and a pair takes four for its two
        // units, so a full piece with its terminator fits.
        char utf8[TextPiece::kCapacity * 3];
        if (piece.length > 0 && ConvertUtf16ToUtf8(utf8, static_cast<int32_t>(sizeof(utf8)), piece.text))
            batch.AddTextWithEffects(PaintTextParams(pieceColors[p]), appearance.font, utf8, appearance.textScale,
                                     piece.rect, style);
        else
            batch.AddEmpty();
    }
    // The hint depends on the text being empty, not on focus, which only changes its colour.
    if (TextLength() == 0 && appearance.hintText != nullptr && appearance.hintText[0] != '\0')
        batch.AddTextWithEffects(PaintTextParams(HasFocus() ? appearance.focusedHintColor : appearance.hintColor),
                                 appearance.font, appearance.hintText, appearance.textScale, FontRect(area), style);
    else
        batch.AddEmpty();
    const int32_t caretLeft = area.left + CaretPixelOffset();
    batch.AddRect(PaintRect(Rect(caretLeft, area.top, caretLeft + appearance.caretWidth, area.bottom),
                            CaretColor(appearance.caretColorA, appearance.caretColorB)));
    batch.AddBrush(PaintBrush(Area(), white, appearance.overlay, static_cast<int32_t>(state), scale,
                              PaintBrush::kModeWithRotation));
    context.painter->PaintBatch(batch);
}
