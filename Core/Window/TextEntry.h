// The single-line text input: up to 256 UTF-16 code units with a caret and a selection, scrolled
// horizontally so that the caret stays in view, edited with the keyboard (typing, Backspace,
// Delete, arrows, Home, End, word moves with Ctrl+Shift, Ctrl+C, X and V through the clipboard),
// selected with the mouse, and committed or reverted when it loses the focus. A character outside
// the basic plane is always handled whole: it is typed as two events and inserted once both have
// arrived, and no edit, cut, paste or length limit ever leaves half of it, so the text always
// converts to UTF-8. Abstract: a derived window gives the text area, the measuring, the kerning
// and the caret's blink, and draws through Render. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Time/TimeGate.h"
#include "Core/Window/Window.h"

#include <cstdint>

class TextEntryCallback;
struct TextEntryAppearance;

class TextEntry : public Window
{
public:
    static constexpr int32_t kMaxLength = 256;
    static constexpr int32_t kBufferSize = kMaxLength + 1;
    // Three UTF-8 bytes at most for each UTF-16 unit (a pair of two makes four), and the
    // terminator: the whole text always fits.
    static constexpr int32_t kUtf8BufferSize = kMaxLength * 3 + 1;
    // What a paste takes from the clipboard, the terminator included.
    static constexpr int32_t kClipboardBufferSize = 1025;

    explicit TextEntry(const char* name);
    ~TextEntry() override;

    bool IsFocusableEver() const override;
    // The caret's blink and the drag selection.
    void OnRender(const WindowRenderContext& context) override;
    void OnAreaChanged() override;
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    bool OnCharacterTyped(const WindowCharacterEvent& event) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    // Every release ends a drag selection.
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;
    // Selects the whole text.
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    void OnFocusLost(bool accept) override;
    void OnFocusGained() override;

    // What stands for each character of a masked entry.
    virtual const char16_t* MaskText() const;
    virtual Rect GetTextArea() const = 0;
    // The width in pixels of count units of text.
    virtual float MeasureText(const char16_t* text, int32_t count) const = 0;
    virtual float GetKerning(char16_t previous, char16_t next) const = 0;
    virtual float CaretBlinkPeriod() const = 0;

    // At most maxLength units (a longer text is cut with a log line, never inside a pair; a lone
    // surrogate becomes U+FFFD); caret and anchor at the end. Neither a change nor an edit.
    void SetText(const char16_t* newText);
    // newText: UTF-8, malformed sequences read as U+FFFD.
    void SetTextUtf8(const char* newText);
    // buffer: kUtf8BufferSize bytes hold any text of the entry; false (and an empty buffer) for a
    // smaller one that the text does not fit.
    bool GetTextUtf8(char* buffer, int32_t bufferSize) const;
    const char16_t* Text() const { return text; }
    int32_t TextLength() const;
    const char16_t* SavedText() const { return savedText; }
    // Reported and ignored unless begin <= end <= length; both are kept off the inside of a pair.
    void SetSelection(int32_t begin, int32_t end);
    int32_t CaretPos() const { return caretPos; }
    int32_t SelectionAnchor() const { return selectionAnchor; }
    int32_t VisibleStart() const { return visibleStart; }
    bool IsChanged() const { return isChanged; }
    bool IsSelecting() const { return isSelecting; }
    float CaretBlink() const { return caretBlink.progress; }

    // Clamped to 0 .. kMaxLength after a report; a longer text is cut.
    void SetMaxLength(int32_t length);
    int32_t MaxLength() const { return maxLength; }
    void SetMasked(bool flag) { isMasked = flag; }
    void SetFileNameSafe(bool flag) { isFileNameSafe = flag; }
    void SetReadOnly(bool flag) { isReadOnly = flag; }
    void SetDigitsOnly(bool flag) { isDigitsOnly = flag; }
    void SetCommitsOnEnter(bool flag) { commitsOnEnter = flag; }
    void SetRevertsOnCancel(bool flag) { revertsOnCancel = flag; }
    bool IsReadOnly() const { return isReadOnly; }

    // Not owned; null removes it.
    void SetTextChangedCallback(TextEntryCallback* callback) { textChangedCallback = callback; }
    void SetCommittedCallback(TextEntryCallback* callback) { committedCallback = callback; }
    void SetCharacterFilterCallback(TextEntryCallback* callback) { characterFilterCallback = callback; }
    void SetEnterCallback(TextEntryCallback* callback) { enterCallback = callback; }
    void SetCharacterAddedCallback(TextEntryCallback* callback) { characterAddedCallback = callback; }

    // The caret's distance from the text area's left edge, whole pixels rounded up.
    int32_t CaretPixelOffset() const;
    // The caret's index for a point, left of the text area too (where the hidden text is).
    int32_t CharIndexAtPoint(const Point& point) const;
    // Control characters, the file-name and digit rules, then the filter callback.
    bool IsCharacterAllowed(char16_t character) const;
    // Transparent without the focus; colourA while read-only; otherwise the blink's blend.
    Color CaretColor(const Color& colourA, const Color& colourB) const;

    void Copy();
    void Cut();
    void Paste();

    // The nine items of one "TextEntry" batch: underlay, selection fill and border, the three
    // pieces of text, the hint, the caret and the overlay, empty where there is nothing.
    void Render(const WindowRenderContext& context, const TextEntryAppearance& appearance);

protected:
    // Each piece of the laid-out text: its display text and where it is drawn.
    struct TextPiece
    {
        static constexpr int32_t kCapacity = 1025;
        char16_t text[kCapacity] = {};
        int32_t length = 0;
        FontRect rect;
        float width = 0.0f;
    };
    struct TextLayout
    {
        TextPiece pieces[3];
    };
    void BuildTextLayout(TextLayout& layout) const;

private:
    int32_t SelectionStart() const;
    int32_t SelectionEnd() const;
    bool HasSelection() const { return caretPos != selectionAnchor; }
    // The display text of [begin, end) into out (capacity units with the terminator): the text
    // itself, or one mask per character.
    int32_t DisplayText(int32_t begin, int32_t end, char16_t* out, int32_t capacity) const;
    float MeasureRange(int32_t begin, int32_t end) const;
    // The index moved off the low half of a pair onto the pair's start.
    int32_t SnapToCharacter(int32_t index) const;
    int32_t NextCharacter(int32_t index) const;
    int32_t PreviousCharacter(int32_t index) const;
    void EnsureCaretVisible();
    // Stores count units, cut at maxLength (never inside a pair) with the log line.
    void StoreText(const char16_t* source, int32_t count);
    void Insert(const char16_t* units, int32_t count, int32_t repeatCount);
    void MarkEdited();
    void DeleteSelection(bool notify);
    void Backspace();
    void Delete();
    void MoveLeft(int32_t steps, bool extend);
    void MoveRight(int32_t steps, bool extend);
    void MoveHome(bool extend);
    void MoveEnd(bool extend);
    void MoveWordLeft(bool extend);
    void MoveWordRight(bool extend);
    void Commit();

    TextEntryCallback* textChangedCallback = nullptr;
    TextEntryCallback* committedCallback = nullptr;
    TextEntryCallback* characterFilterCallback = nullptr;
    TextEntryCallback* enterCallback = nullptr;
    TextEntryCallback* characterAddedCallback = nullptr;
    char16_t text[kBufferSize] = {};
    char16_t savedText[kBufferSize] = {};
    int32_t maxLength = kMaxLength;
    bool isMasked = false;
    bool isFileNameSafe = false;
    bool isReadOnly = false;
    bool isDigitsOnly = false;
    int32_t visibleStart = 0;
    int32_t caretPos = 0;
    int32_t selectionAnchor = 0;
    TimeGate caretBlink;
    bool isSelecting = false;
    bool isChanged = false;
    bool commitsOnEnter = true;
    bool revertsOnCancel = true;
    // The first half of a pair typed as its own event, waiting for the second; 0 for none.
    char16_t pendingHighSurrogate = 0;
};
