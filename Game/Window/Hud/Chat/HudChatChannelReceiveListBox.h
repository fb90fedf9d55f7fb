// The scrolling list of lines of one chat channel ("HudChatChannelReceiveListBox"): at most 250
// lines, the oldest recycled, their records and texts from pools sized to that count, so that a
// line allocates nothing once the texts' lengths have been seen. Lines are coloured by kind and by
// their sender's relation to the active player, carry an icon per kind (the sender's hero, a Steam
// avatar or a kind icon), and may be stamped with the game time. The whole list fades a while
// after the last activity unless its channel is open or its history is held up; it takes the mouse
// only while its channel is open. Main thread only.
#pragma once

#include "Core/String/StringPool.h"
#include "Core/Type/DynamicQueue.h"
#include "Core/Type/Pool.h"
#include "Core/Window/ListBox.h"
#include "Core/Window/ListBoxItem.h"
#include "Game/Window/Hud/Chat/HudChatMessageType.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"

#include <cstdint>

class HudChatChannelReceiveListBoxDef;
class HudChatChannelReceiveListBoxInputs;
class TextColorPair;

class HudChatChannelReceiveListBox : public ListBox
{
public:
    static constexpr const char* kWindowName = "HudChatChannelReceiveListBox";
    static constexpr int32_t kMaxLineCount = 250;

    // One line: its text lies in a buffer of the list's string pool.
    class Line : public ListBoxItem
    {
    public:
        const char* lineText = nullptr;
        // Game seconds.
        float time = 0.0f;
        HudChatMessageType kind = HudChatMessageType::Invalid;
        int32_t playerIndex = -1;
        // A streaming line written by the local streamer.
        bool fromSelf = false;
        uint64_t accountId = 0;
    };

    HudChatChannelReceiveListBox(HudChatChannelReceiveListBoxDef& def, HudChatChannelReceiveListBoxInputs& inputs);
    ~HudChatChannelReceiveListBox() override;
    HudChatChannelReceiveListBox(const HudChatChannelReceiveListBox&) = delete;
    HudChatChannelReceiveListBox& operator=(const HudChatChannelReceiveListBox&) = delete;

    // The Combat channel shows no icons and stamps every line.
    void SetShowIcons(bool show) { showIcons = show; }
    void SetAlwaysShowTimestamps(bool always) { alwaysShowTimestamps = always; }

    // message: UTF-8, not empty. The line goes to the end and into view; at 250 lines the oldest goes.
    void AddMessage(const char* message, HudChatMessageType kind, int32_t playerIndex = -1, bool fromSelf = false,
                    uint64_t accountId = 0);
    void Clear();
    // Each frame before drawing: the alpha from the last activity, or 1 while open or held up.
    void UpdateFade();
    // The fade starts again from now.
    void MarkActivity();
    float LastActivityTime() const { return lastActivityTime; }

    int32_t LineCount() const { return lines.Count(); }
    // Oldest first.
    const Line& GetLine(int32_t index) const { return *lines[index]; }
    // Times the oldest line kept was drawn, over the list's life.
    int32_t FirstLineDrawCount() const { return firstLineDrawCount; }

    // The colour kind of a line, and the kind icon of the kinds that have one (Invalid for none).
    static HudChatChannelReceiveListBoxTextColorType TextColorOf(HudChatMessageType kind, bool isActivePlayer,
                                                                 bool isEnemy, bool fromSelf);
    static HudChatChannelReceiveListBoxIconType IconOf(HudChatMessageType kind, bool fromSelf);

    // Fades by the time since the last activity before its lines draw.
    void OnRender(const WindowRenderContext& context) override;
    bool IgnoresMouse(const Point& point) const override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;

    int32_t ScrollBarWidth() const override;
    // The bar shows only when the lines are taller than the list.
    int32_t ScrollBarPolicy() const override;
    int32_t MinThumbLength() const override;
    void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) override;
    WindowMargins GetItemsMargins() const override;
    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    bool ShowsPartiallyVisibleItems() const override;

private:
    void ReleaseLine(Line* line);
    const TextColorPair* ColorsOf(const Line& line) const;
    // The icon column's width and height, scaled; 0 without icons.
    int32_t IconColumnWidth() const;
    int32_t IconColumnHeight() const;
    Rect TextRect(const Rect& rect) const;
    void RenderIcon(const WindowRenderContext& context, const Line& line, const Rect& rect);

    HudChatChannelReceiveListBoxDef& def;
    HudChatChannelReceiveListBoxInputs& inputs;
    bool showIcons = true;
    bool alwaysShowTimestamps = false;
    Pool linePool;
    StringPool stringPool;
    DynamicQueue<Line*> lines;
    // Program seconds.
    float lastActivityTime = 0.0f;
    // Where a time-stamped line is formatted; kept, so that it grows only to the longest line.
    DynamicString stampedText;
    int32_t firstLineDrawCount = 0;
};
