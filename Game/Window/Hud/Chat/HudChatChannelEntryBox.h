// The one-line text field at the foot of a chat channel window ("HudChatChannelEntryBox"): shown
// only while its channel is open and never for the Combat channel. Enter runs the whole line and
// empties the box, and every non-empty line joins the channel's history; Tab switches between team
// and all chat or cycles the reply or whisper target (Ctrl backward); Up and Down recall earlier
// lines, selected whole so that typing replaces them; a space after "/r" names the most recent
// Steam chat partner. The rest is the text entry's own editing.
#pragma once

#include "Core/Window/TextEntry.h"
#include "Core/Window/TextEntryCallback.h"
#include "Core/Window/WindowFlagCallback.h"

#include <cstdint>

class HudChatChannelEntryBoxDef;
class HudChatChannelEntryBoxInputs;

class HudChatChannelEntryBox : public TextEntry, private TextEntryCallback, private WindowFlagCallback
{
public:
    static constexpr const char* kWindowName = "HudChatChannelEntryBox";

    HudChatChannelEntryBox(HudChatChannelEntryBoxDef& def, HudChatChannelEntryBoxInputs& inputs);
    ~HudChatChannelEntryBox() override;
    HudChatChannelEntryBox(const HudChatChannelEntryBox&) = delete;
    HudChatChannelEntryBox& operator=(const HudChatChannelEntryBox&) = delete;

    // Tab: the line switches between team and all chat, or names the next reply or whisper target.
    void CycleChatTarget(bool forward);

    bool OnKeyPressed(const WindowKeyEvent& event) override;
    void OnRender(const WindowRenderContext& context) override;
    Rect GetTextArea() const override;
    float MeasureText(const char16_t* text, int32_t count) const override;
    float GetKerning(char16_t previous, char16_t next) const override;
    float CaretBlinkPeriod() const override;

private:
    bool OnEnter(TextEntry& entry) override;
    void OnCharacterAdded(TextEntry& entry, char16_t character) override;
    bool Answer(const Window& window) const override;
    // The recalled line replaces the text, selected whole.
    void Recall(const char* line);

    HudChatChannelEntryBoxDef& def;
    HudChatChannelEntryBoxInputs& inputs;
};
