/*
 * Stores chat lines, lays them out as list box items and paints them with the list's fade.
 * AddMessage copies the text into a pooled buffer, queues the line and registers it with the
 * ListBox, which later calls ItemHeight and RenderItem for it. The queue and the ListBox refer to
 * the same Line objects, so a line must leave the ListBox before its memory returns to the pool.
 * OnRender sets the alpha first, and the line text is drawn with it.
 */
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBox.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Time/TimeOfDay.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ScrollBar.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxInputs.h"
#include "Game/Window/InfoCard/TextColorPair.h"

#include <algorithm>
#include <new>

namespace
{
using TextColor = HudChatChannelReceiveListBoxTextColorType;
using Icon = HudChatChannelReceiveListBoxIconType;

// The combat log's line kinds and its text colours are listed in the same order.
constexpr int32_t kCombatLogColorOffset = static_cast<int32_t>(TextColor::CombatLogUnitDamagedActivePlayer) -
                                          static_cast<int32_t>(HudChatMessageType::CombatLogUnitDamagedActivePlayer);

// Truncates toward zero: 5 at scale 1.5 gives 7.
int32_t Scaled(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

bool ShowsTimeStamps()
{
    return g_gameSettings != nullptr && g_gameSettings->showHudChatMessageTimeStamps.GetValue();
}

// Whether a new line of the kind brings a faded list back.
bool RevivesList(HudChatMessageType kind)
{
    // Without settings a new line revives the list, whatever its kind.
    if (g_gameSettings == nullptr)
        return true;
    // Tested before the settings for each kind, so cinematic mode keeps a faded list hidden even
    // if those are on. The line itself is still added.
    if (g_gameSettings->cinematicModeEnabled.GetValue())
        return false;
    if (kind == HudChatMessageType::TwitchMessage)
        return g_gameSettings->showHudChatNewTwitchMessages.GetValue();
    if (kind == HudChatMessageType::ToSteamFriend || kind == HudChatMessageType::FromSteamFriend)
        return g_gameSettings->showHudChatNewSteamMessages.GetValue();
    return true;
}

// Shared by measuring and drawing, so that the wrapping used for an item's height is the wrapping
// used on screen. Null colours give white text and leave the style's own drop shadow colour; alpha
// multiplies the alpha each colour already has.
FontStyle LineStyle(const TextColorPair* colors, float alpha)
{
    FontStyle style(FontAlignment::TopLeft);
    Color foreGround = colors != nullptr ? colors->foreGround : Color(1.0f, 1.0f, 1.0f, 1.0f);
    foreGround.a *= alpha;
    style.textDefaultColor = foreGround;
    if (colors != nullptr)
    {
        Color dropShadow = colors->dropShadow;
        dropShadow.a *= alpha;
        style.dropShadowDefaultColor = dropShadow;
    }
    style.multiLine = FontMultiLineMode::EnabledWithWordWrap;
    style.isClipped = false;
    return style;
}
} // namespace

HudChatChannelReceiveListBox::HudChatChannelReceiveListBox(HudChatChannelReceiveListBoxDef& def_,
                                                           HudChatChannelReceiveListBoxInputs& inputs_)
    : ListBox(kWindowName)
    , def(def_)
    , inputs(inputs_)
    , linePool("HudChatChannelReceiveListBoxItemPool", true)
{
    // The lines live in linePool, so the ListBox must not free them; ReleaseLine does that.
    SetHasExternallyAllocatedItems(true);
    SetSelectionEnabled(false);
    lines.SetMaxCount(kMaxLineCount);
    // A new list counts as just active, so it starts opaque and fades from now rather than from
    // program start.
    lastActivityTime = RealTime::GetSeconds();
}

HudChatChannelReceiveListBox::~HudChatChannelReceiveListBox()
{
    // The lines and their texts go back to the pools before the pools are torn down. A list that
    // never got a line has no pools set up, and Clear then releases nothing.
    Clear();
    if (linePool.IsSetup())
    {
        stringPool.Teardown();
        linePool.Teardown();
    }
}

// The flags matter only to some kinds: isActivePlayer to the team, all and ping messages, isEnemy
// to the all message, fromSelf to the Twitch message. Other kinds ignore them.
HudChatChannelReceiveListBoxTextColorType HudChatChannelReceiveListBox::TextColorOf(HudChatMessageType kind,
                                                                                    bool isActivePlayer, bool isEnemy,
                                                                                    bool fromSelf)
{
    switch (kind)
    {
    case HudChatMessageType::Error:
        return TextColor::Error;
    case HudChatMessageType::Notification:
        return TextColor::Notification;
    case HudChatMessageType::Help:
        return TextColor::Help;
    case HudChatMessageType::GameTeamMessage:
        return isActivePlayer ? TextColor::GameTeamMessageFromSelf : TextColor::GameTeamMessageFromAlly;
    case HudChatMessageType::GameAllMessage:
        // The player's own line is settled first, so isEnemy only separates the other senders.
        if (isActivePlayer)
            return TextColor::GameAllMessageFromSelf;
        return isEnemy ? TextColor::GameAllMessageFromEnemy : TextColor::GameAllMessageFromAlly;
    case HudChatMessageType::PlayerPingMessage:
        return isActivePlayer ? TextColor::PlayerPingMessageFromSelf : TextColor::PlayerPingMessageFromAlly;
    case HudChatMessageType::SurrenderVoteStarted:
        return TextColor::SurrenderVoteStarted;
    case HudChatMessageType::SurrenderVoteSucceeded:
        return TextColor::SurrenderVoteSucceeded;
    case HudChatMessageType::EnemySurrenderVoteSucceeded:
        return TextColor::EnemySurrenderVoteSucceeded;
    case HudChatMessageType::SurrenderVoteFailed:
        return TextColor::SurrenderVoteFailed;
    case HudChatMessageType::TwitchMessage:
        return fromSelf ? TextColor::TwitchMessageFromSelf : TextColor::TwitchMessageFromViewer;
    case HudChatMessageType::QorGlobalChat:
        return TextColor::QorGlobalChat;
    case HudChatMessageType::ToSteamFriend:
        return TextColor::ToSteamFriend;
    case HudChatMessageType::FromSteamFriend:
        return TextColor::FromSteamFriend;
    default:
        break;
    }
    // The combat log kinds run from CombatLogUnitDamagedActivePlayer to the end of the enum and
    // map by a fixed offset: the kind three places after the first gets the colour three places
    // after the first combat colour. A kind added to one enum must be added at the same place in
    // the other. Any other value, Invalid included, asserts.
    const int32_t value = static_cast<int32_t>(kind);
    if (value >= static_cast<int32_t>(HudChatMessageType::CombatLogUnitDamagedActivePlayer) &&
        value < kHudChatMessageTypeCount)
        return static_cast<TextColor>(value + kCombatLogColorOffset);
    ASSERT(false);
    return TextColor::Invalid;
}

// Invalid is a normal answer here, unlike in TextColorOf: player and Steam friend lines get their
// picture in RenderIcon, and combat log lines have no kind icon.
HudChatChannelReceiveListBoxIconType HudChatChannelReceiveListBox::IconOf(HudChatMessageType kind, bool fromSelf)
{
    switch (kind)
    {
    case HudChatMessageType::Error:
        return Icon::Error;
    case HudChatMessageType::Notification:
        return Icon::Notification;
    case HudChatMessageType::Help:
        return Icon::Help;
    case HudChatMessageType::SurrenderVoteStarted:
        return Icon::SurrenderVoteStarted;
    case HudChatMessageType::SurrenderVoteSucceeded:
        return Icon::SurrenderVoteSucceeded;
    case HudChatMessageType::EnemySurrenderVoteSucceeded:
        return Icon::EnemySurrenderVoteSucceeded;
    case HudChatMessageType::SurrenderVoteFailed:
        return Icon::SurrenderVoteFailed;
    case HudChatMessageType::TwitchMessage:
        return fromSelf ? Icon::TwitchMessageFromSelf : Icon::TwitchMessageFromViewer;
    case HudChatMessageType::QorGlobalChat:
        return Icon::QorGlobalChat;
    default:
        return Icon::Invalid;
    }
}

void HudChatChannelReceiveListBox::AddMessage(const char* message, HudChatMessageType kind, int32_t playerIndex,
                                              bool fromSelf, uint64_t accountId)
{
    if (!ASSERT(!IsStringEmpty(message)))
        return;
    // Makes room before allocating, since both pools are set up for exactly kMaxLineCount entries.
    // With 250 lines held, the oldest leaves and the count is 250 again at the end.
    if (lines.Count() >= kMaxLineCount)
    {
        Line* oldest = lines.PopFront();
        // The ListBox refers to the line, so it lets go of it before the memory is released.
        RemoveItem(*oldest);
        ReleaseLine(oldest);
    }
    const float time = inputs.GetGameTime();
    const char* text = message;
    // The stamp becomes part of the stored text, so changing the setting later affects new lines
    // only.
    if (alwaysShowTimestamps || ShowsTimeStamps())
    {
        FixedString<256> stamp;
        TimeOfDay(time).ToString(stamp);
        def.messageWithTimestampFormat.Format(stampedText, stamp, message);
        // Points into the shared stampedText, which the next stamped line overwrites; the copy
        // into the pooled buffer below is what the line keeps.
        text = stampedText;
    }
    // Set up at the first line: the channels are made with the HUD, long before a line comes (and
    // in processes that never show one).
    if (!linePool.IsSetup())
    {
        linePool.Setup(sizeof(Line), kMaxLineCount);
        stringPool.Setup(kMaxLineCount);
    }
    // Built in place in pool memory, so ReleaseLine has to call the destructor by hand.
    Line* line = new (linePool.Allocate(sizeof(Line))) Line();
    const int32_t length = GetStringLength(text);
    char* buffer = stringPool.Acquire(length);
    StringCopy(buffer, static_cast<size_t>(length) + 1, text);
    line->lineText = buffer;
    line->time = time;
    line->kind = kind;
    line->playerIndex = playerIndex;
    line->fromSelf = fromSelf;
    line->accountId = accountId;
    lines.PushBack(line);
    const int32_t index = AddItemRecord(*line);
    // A negative index means that there is no item to scroll to.
    if (index >= 0)
        ScrollToItem(index);
    // A line that does not revive the list is still stored and shows once the channel is opened or
    // peeked at.
    if (RevivesList(kind))
        MarkActivity();
}

// The text goes back first, because its pointer is read from the line. The caller must already
// have taken the line out of the queue and the ListBox.
void HudChatChannelReceiveListBox::ReleaseLine(Line* line)
{
    stringPool.Release(line->lineText);
    line->~Line();
    linePool.Release(line);
}

void HudChatChannelReceiveListBox::Clear()
{
    // The ListBox drops its items first, so it holds no pointer to a line that the loop releases.
    // The pools stay set up for the next message.
    ClearItems();
    SelectIndex(-1);
    while (lines.Count() > 0)
        ReleaseLine(lines.PopFront());
    UpdateItemLayout();
}

void HudChatChannelReceiveListBox::MarkActivity()
{
    lastActivityTime = RealTime::GetSeconds();
}

// Opaque up to beginFadeTime, then linear down to 0 at endFadeTime. With times of 10 and 15
// seconds, 12 seconds after the last activity gives 1 - 2 / 5 = 0.6.
void HudChatChannelReceiveListBox::UpdateFade()
{
    const HudChatChannelType channel = inputs.GetChannelType();
    // Being open or peeked at does not move lastActivityTime. When that ends, the alpha follows
    // the old activity time, unless MarkActivity was called meanwhile.
    if (inputs.IsChannelActive() || inputs.GetPeekedChannelType() == channel)
    {
        SetAlpha(1.0f);
        return;
    }
    const float elapsed = RealTime::GetSeconds() - lastActivityTime;
    float alpha = 0.0f;
    // Testing this bound first also keeps the division below from a zero divisor: if both times
    // are equal, a later moment is past endFadeTime too and the alpha stays 0.
    if (elapsed <= def.beginFadeTime)
        alpha = 1.0f;
    else if (elapsed <= def.endFadeTime)
        alpha = 1.0f - (elapsed - def.beginFadeTime) / (def.endFadeTime - def.beginFadeTime);
    SetAlpha(alpha);
}

void HudChatChannelReceiveListBox::OnRender(const WindowRenderContext& context)
{
    // Has to come before the base draws, because RenderItem reads Alpha() for the text colours.
    UpdateFade();
    ListBox::OnRender(context);
}

// While the channel is closed the list ignores the mouse at every point, even when its lines are
// visible.
bool HudChatChannelReceiveListBox::IgnoresMouse(const Point& point) const
{
    return !inputs.IsChannelActive() || ListBox::IgnoresMouse(point);
}

bool HudChatChannelReceiveListBox::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    // While the channel is closed the base never sees the event, and false reports it as not
    // handled. The two handlers below do the same.
    return inputs.IsChannelActive() && ListBox::OnMouseButtonPressed(event);
}

bool HudChatChannelReceiveListBox::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    return inputs.IsChannelActive() && ListBox::OnMouseButtonReleased(event);
}

bool HudChatChannelReceiveListBox::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    return inputs.IsChannelActive() && ListBox::OnMouseDoubleClicked(event);
}

int32_t HudChatChannelReceiveListBox::ScrollBarPolicy() const
{
    return 2;
}

int32_t HudChatChannelReceiveListBox::ScrollBarWidth() const
{
    return Scaled(def.scrollBarWidth, LayoutScale());
}

int32_t HudChatChannelReceiveListBox::MinThumbLength() const
{
    return Scaled(def.scrollBarMinThumbHeight, LayoutScale());
}

void HudChatChannelReceiveListBox::RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar)
{
    bar.Render(context, def.scrollBarUnderlay.GetBrush(), def.scrollBarThumbUnderlay.GetBrush(),
               def.scrollBarThumbIcon.GetBrush(), def.scrollBarThumbIconHeight);
}

WindowMargins HudChatChannelReceiveListBox::GetItemsMargins() const
{
    const float scale = LayoutScale();
    WindowMargins margins;
    margins.left = Scaled(def.itemContainerMargins.left, scale);
    margins.top = Scaled(def.itemContainerMargins.top, scale);
    margins.right = Scaled(def.itemContainerMargins.right, scale);
    margins.bottom = Scaled(def.itemContainerMargins.bottom, scale);
    return margins;
}

int32_t HudChatChannelReceiveListBox::IconColumnWidth() const
{
    if (!showIcons)
        return 0;
    // Scales the sum, while RenderIcon scales each part and truncates it. With width 5 and margins
    // of 1 at scale 1.5 the column is 10 wide and the icon ends at 1 + 7 = 8, so for margins that
    // are not negative the icon stays inside the column.
    return Scaled(def.itemIconSize.width + def.itemIconMargins.left + def.itemIconMargins.right, LayoutScale());
}

int32_t HudChatChannelReceiveListBox::IconColumnHeight() const
{
    if (!showIcons)
        return 0;
    return Scaled(def.itemIconSize.height + def.itemIconMargins.top + def.itemIconMargins.bottom, LayoutScale());
}

// The taller of the wrapped text plus its buffer and the icon column, so a short line still has
// room for its icon. The result depends on the width, the scales and whether icons show.
int32_t HudChatChannelReceiveListBox::ItemHeight(const ListBoxItem& item, int32_t width) const
{
    const Line& line = static_cast<const Line&>(item);
    const Font* font = def.itemFont.fontId.GetFont();
    // Must match the width that TextRect leaves for drawing, or the text would wrap differently
    // from its measured height. It is held at 0 when the list is narrower than the icon column.
    const int32_t textWidth = std::max(width - IconColumnWidth(), 0);
    const float textHeight =
        font != nullptr && line.lineText != nullptr
            ? font->QueryTextHeight(line.lineText, LineStyle(nullptr, 1.0f), TextScale(), static_cast<float>(textWidth))
            : 0.0f;
    const int32_t height = static_cast<int32_t>(textHeight) + Scaled(def.itemHeightBuffer, LayoutScale());
    // The outer bound keeps a negative height buffer or margin from giving a negative height.
    return std::max(std::max(height, IconColumnHeight()), 0);
}

Rect HudChatChannelReceiveListBox::TextRect(const Rect& rect) const
{
    return Rect(rect.left + IconColumnWidth(), rect.top, rect.right, rect.bottom);
}

// Worked out at each draw from the player index, not stored with the line, so old lines follow a
// change in who the active player is or who counts as an enemy.
const TextColorPair* HudChatChannelReceiveListBox::ColorsOf(const Line& line) const
{
    // Only these kinds look up the sender; the others may carry the default index of -1, which is
    // never passed on from here.
    const bool isPlayerLine = line.kind == HudChatMessageType::GameTeamMessage ||
                              line.kind == HudChatMessageType::GameAllMessage ||
                              line.kind == HudChatMessageType::PlayerPingMessage;
    const bool isActivePlayer = isPlayerLine && inputs.IsActivePlayer(line.playerIndex);
    const bool isEnemy = isPlayerLine && inputs.IsEnemyOfActivePlayer(line.playerIndex);
    const TextColor color = TextColorOf(line.kind, isActivePlayer, isEnemy, line.fromSelf);
    if (!ASSERT(color != TextColor::Invalid))
        return nullptr;
    // The enum value is the index, so the definition's colours must keep the order of the colour
    // enum.
    return &def.textColors[static_cast<int32_t>(color)];
}

// Player lines take the sender's hero, Steam friend lines the account's avatar, and the rest the
// icon for their kind. When there is no picture nothing is drawn, but the text keeps its indent,
// since TextRect does not depend on the line.
void HudChatChannelReceiveListBox::RenderIcon(const WindowRenderContext& context, const Line& line, const Rect& rect)
{
    const float scale = LayoutScale();
    const int32_t left = rect.left + Scaled(def.itemIconMargins.left, scale);
    const int32_t top = rect.top + Scaled(def.itemIconMargins.top, scale);
    const Rect iconRect(left, top, left + Scaled(def.itemIconSize.width, scale),
                        top + Scaled(def.itemIconSize.height, scale));
    const Color color = WindowColor();
    switch (line.kind)
    {
    case HudChatMessageType::GameTeamMessage:
    case HudChatMessageType::GameAllMessage:
    case HudChatMessageType::PlayerPingMessage:
    {
        Brush* hero = inputs.GetPlayerHeroIcon(line.playerIndex);
        // A player line is expected to have a hero icon, so a missing one asserts, while a missing
        // avatar below is passed over silently.
        if (ASSERT(hero != NULL))
            context.painter->PaintBrush(PaintBrush(iconRect, color, hero, static_cast<int32_t>(BrushState::Normal),
                                                   scale, PaintBrush::kModeWithRotation));
        return;
    }
    case HudChatMessageType::ToSteamFriend:
    case HudChatMessageType::FromSteamFriend:
    {
        if (Texture* avatar = inputs.GetAccountAvatar(line.accountId))
            context.painter->PaintRect(PaintRect(iconRect, color, avatar));
        return;
    }
    default:
        break;
    }
    const Icon icon = IconOf(line.kind, line.fromSelf);
    if (icon == Icon::Invalid)
        return;
    if (Brush* brush = def.icons[static_cast<int32_t>(icon)].GetBrush())
        context.painter->PaintBrush(PaintBrush(iconRect, color, brush, static_cast<int32_t>(BrushState::Normal), scale,
                                               PaintBrush::kModeWithRotation));
}

void HudChatChannelReceiveListBox::RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect)
{
    if (!ASSERT(context.painter != NULL))
        return;
    const Line& line = static_cast<const Line&>(item);
    // Counts draws of whichever line is oldest at the time; the count carries on when that line is
    // replaced and is not reset by Clear.
    if (lines.Count() > 0 && &line == lines[0])
        ++firstLineDrawCount;
    if (showIcons)
        RenderIcon(context, line, rect);
    Font* font = def.itemFont.fontId.GetFont();
    const Rect textRect = TextRect(rect);
    const FontRect fontRect(static_cast<float>(textRect.left), static_cast<float>(textRect.top),
                            static_cast<float>(textRect.right), static_cast<float>(textRect.bottom));
    const TextColorPair* colors = ColorsOf(line);
    // Uses the alpha that UpdateFade set earlier in this frame's OnRender, so text and drop shadow
    // fade together.
    const FontStyle style = LineStyle(colors, Alpha());
    PaintTextParams params(style.textDefaultColor);
    // Without a colour pair there is no shadow colour to apply, so the flag tells the painter not
    // to use the one passed next.
    params.hasDropShadowColor = colors != nullptr;
    params.dropShadowColor = style.dropShadowDefaultColor;
    context.painter->PaintTextWithEffects(params, font, line.lineText, TextScale(), fontRect, style);
}

bool HudChatChannelReceiveListBox::ShowsPartiallyVisibleItems() const
{
    return true;
}
