/*
 * Turns keys and typed characters into edits of one chat line and calls on the channel window.
 * OnKeyPressed takes Tab, Up and Down; Enter and added characters arrive through the callbacks
 * that the constructor registers. The handlers that work on the typed line read it as UTF-8 and
 * write the result back whole. The channel's state, history and friends are fetched through the
 * inputs at each use, so both the inputs and the definition, held by reference, must outlive the
 * box.
 */
#include "Game/Window/Hud/Chat/HudChatChannelEntryBox.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Render/Font/Font.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/TextEntryAppearance.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxInputs.h"
#include "Game/Window/Hud/Chat/HudChatChannelHistory.h"
#include "Game/Window/Hud/Chat/HudChatTextHelper.h"

namespace
{
Color AtEntryAlpha(Color color, float alpha)
{
    // Scales the colour's own alpha instead of replacing it: a fill of 0.25 in a box at alpha 0.5
    // is drawn at 0.125.
    color.a *= alpha;
    return color;
}
} // namespace

HudChatChannelEntryBox::HudChatChannelEntryBox(HudChatChannelEntryBoxDef& def_, HudChatChannelEntryBoxInputs& inputs_)
    : TextEntry(kWindowName)
    , def(def_)
    , inputs(inputs_)
{
    SetMaxLength(kMaxLength);
    SetEnterCallback(this);
    SetCharacterAddedCallback(this);
    SetVisibleCallback(this);
}

HudChatChannelEntryBox::~HudChatChannelEntryBox()
{
    // The callback bases are destroyed before TextEntry, so the pointers to them are cleared while
    // this object is still whole.
    SetVisibleCallback(nullptr);
    SetCharacterAddedCallback(nullptr);
    SetEnterCallback(nullptr);
}

// The visibility callback: the channel's state is asked afresh at each call, so opening or closing
// the channel needs no call to this box. A channel type outside the four cases asserts and hides
// the box.
bool HudChatChannelEntryBox::Answer(const Window& window) const
{
    ASSERT(&window == this);
    if (!inputs.IsChannelActive())
        return false;
    switch (inputs.GetChannelType())
    {
    case HudChatChannelType::General:
    case HudChatChannelType::Twitch:
    case HudChatChannelType::Steam:
        return true;
    case HudChatChannelType::Combat:
        return false;
    default:
        break;
    }
    ASSERT(false);
    return false;
}

bool HudChatChannelEntryBox::OnEnter(TextEntry& entry)
{
    ASSERT(&entry == this);
    // The buffer holds any text the entry can hold, so no typed line is lost or cut.
    char line[kUtf8BufferSize];
    GetTextUtf8(line, kUtf8BufferSize);
    // An empty line is passed on too; only the history leaves it out. The text is cleared after
    // the call, from a local copy, so the line stays valid throughout.
    inputs.ExecuteText(line);
    if (line[0] != '\0')
        inputs.GetHistory().Add(line);
    SetTextUtf8("");
    return true;
}

void HudChatChannelEntryBox::OnCharacterAdded(TextEntry&, char16_t character)
{
    // Only a space can complete a reply command, so other characters skip the conversion and the
    // lookup.
    if (character != u' ')
        return;
    char line[kUtf8BufferSize];
    GetTextUtf8(line, kUtf8BufferSize);
    DynamicString filled;
    if (HudChatTextHelper::AutoFillReplyTarget(inputs.GetFriends(), line, filled))
        SetTextUtf8(filled);
}

void HudChatChannelEntryBox::CycleChatTarget(bool forward)
{
    char line[kUtf8BufferSize];
    GetTextUtf8(line, kUtf8BufferSize);
    SetTextUtf8(HudChatTextHelper::CycleChatTarget(inputs.GetFriends(), line, forward));
}

void HudChatChannelEntryBox::Recall(const char* line)
{
    SetTextUtf8(line);
    // Must follow the text change, because the selection's end is the new text's length.
    SetSelection(0, TextLength());
}

bool HudChatChannelEntryBox::OnKeyPressed(const WindowKeyEvent& event)
{
    HudChatChannelHistory& history = inputs.GetHistory();
    switch (event.keyEvent.key)
    {
    case KeyboardKey::Tab:
        CycleChatTarget(!event.modifiers.HasCtrl());
        return true;
    case KeyboardKey::Up:
        // At either end of the history the key changes nothing but still counts as handled, so it
        // does not reach TextEntry.
        if (history.CanMoveBackward())
            Recall(history.MoveBackward());
        return true;
    case KeyboardKey::Down:
        if (history.CanMoveForward())
            Recall(history.MoveForward());
        return true;
    default:
        return TextEntry::OnKeyPressed(event);
    }
}

Rect HudChatChannelEntryBox::GetTextArea() const
{
    return def.textMargins.ShrinkRect(Area(), LayoutScale());
}

// Uses the same font and text scale as OnRender, so that measured positions agree with the drawn
// text. Without a font the width is 0.
float HudChatChannelEntryBox::MeasureText(const char16_t* text, int32_t count) const
{
    const Font* font = def.font.fontId.GetFont();
    return font != nullptr ? font->MeasureWideTextWidth(text, count, TextScale()) : 0.0f;
}

float HudChatChannelEntryBox::GetKerning(char16_t previous, char16_t next) const
{
    const Font* font = def.font.fontId.GetFont();
    return font != nullptr ? static_cast<float>(font->GetKerning(previous, next, TextScale())) : 0.0f;
}

float HudChatChannelEntryBox::CaretBlinkPeriod() const
{
    return def.caretBlinkTime;
}

void HudChatChannelEntryBox::OnRender(const WindowRenderContext& context)
{
    TextEntry::OnRender(context);
    const float alpha = Alpha();
    TextEntryAppearance appearance;
    appearance.underlay = def.underlay.GetBrush();
    appearance.font = def.font.fontId.GetFont();
    appearance.textScale = TextScale();
    appearance.textColor = AtEntryAlpha(def.textColorWhenNotSelected, alpha);
    appearance.selectedTextColor = AtEntryAlpha(def.textColorWhenSelected, alpha);
    appearance.selectionFillColor = AtEntryAlpha(def.selectionAreaFillColor, alpha);
    appearance.selectionBorderColor = AtEntryAlpha(def.selectionAreaBorderColor, alpha);
    appearance.caretColorA = AtEntryAlpha(def.caretColorA, alpha);
    appearance.caretColorB = AtEntryAlpha(def.caretColorB, alpha);
    appearance.caretWidth = def.caretWidth;
    Render(context, appearance);
}
