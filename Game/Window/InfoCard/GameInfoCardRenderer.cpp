/*
 * Lays out an info card as lines, paragraphs and sections from top to bottom, with the same Add
 * calls serving two kinds of pass. A pass begun with BeginRenderToNull only adds up sizes for
 * GetContentSize; one begun with BeginRenderToWindow also paints at the pen inside the card area
 * less its margins. For the measured size to fit the painted card, both passes need the same calls
 * and scales. A line is opened with its height, its items move the pen and the line width
 * together, and EndLine adds it to the totals. Section heights form a stack that decides where
 * gaps go.
 */
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/InfoCard/GameInfoCardIconRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"

#include <algorithm>
#include <climits>

namespace
{
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Cuts towards zero, 7.9 to 7 and -7.9 to -7. The value must fit an int32_t, as the cast is
// undefined outside that range.
int32_t Truncated(float value)
{
    return static_cast<int32_t>(value);
}

// The sum of two margins at the scale, truncated; margins come from files and may be anything,
// so the sum is taken wide and kept within the integers.
int32_t ScaledMarginSum(int32_t first, int32_t second, float scale)
{
    // Added before scaling so that only one fraction is lost: margins of 3 and 3 at scale 0.5 give
    // 3, while scaling each alone would give 1 + 1 = 2.
    const double scaled = (static_cast<double>(first) + static_cast<double>(second)) * static_cast<double>(scale);
    return static_cast<int32_t>(std::clamp(scaled, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// Top-left, unclipped, the pair's colours; wrapped at words for paragraphs.
FontStyle CardTextStyle(const Color& foreGround, const Color& dropShadow, bool isWrapped)
{
    FontStyle style(FontAlignment::TopLeft);
    style.textDefaultColor = foreGround;
    style.dropShadowDefaultColor = dropShadow;
    style.multiLine = isWrapped ? FontMultiLineMode::EnabledWithWordWrap : FontMultiLineMode::Disabled;
    style.isClipped = false;
    return style;
}

PaintTextParams CardTextParams(const Color& foreGround, const Color& dropShadow)
{
    PaintTextParams params(foreGround);
    params.hasDropShadowColor = true;
    params.dropShadowColor = dropShadow;
    return params;
}
} // namespace

// The definition is kept by reference and read throughout a pass, so it must outlive the renderer.
GameInfoCardRenderer::GameInfoCardRenderer(GameInfoCardRendererDef& def_)
    : def(def_)
{
}

// Every Begin must have had its End by the time the renderer goes away.
GameInfoCardRenderer::~GameInfoCardRenderer()
{
    ASSERT_AS(!isRenderingToNull, "!_isRenderingToNull");
    ASSERT_AS(!isRenderingToWindow, "!_isRenderingToWindow");
}

void GameInfoCardRenderer::SetInputs(const GameInputs* inputs, const GameInputStrings* strings)
{
    gameInputs = inputs;
    gameInputStrings = strings;
}

// Clears whatever the last pass left, including sections still open. The anchor type returns to
// Invalid, which is what lets SetAnchor accept one anchor per pass.
void GameInfoCardRenderer::ResetState(float newLayoutScale, float newTextScale)
{
    contentArea = Rect();
    anchorArea = Rect();
    renderContext = nullptr;
    anchorType = GameInfoCardAnchorType::Invalid;
    pen = Point();
    lineHeight = 0;
    lineWidth = 0;
    widestLine = 0;
    totalHeight = 0;
    sectionHeights.Clear();
    layoutScale = newLayoutScale;
    textScale = newTextScale;
}

void GameInfoCardRenderer::BeginRenderToNull(float newLayoutScale, float newTextScale)
{
    ASSERT_AS(!isRenderingToNull, "!_isRenderingToNull");
    ResetState(newLayoutScale, newTextScale);
    isRenderingToNull = true;
}

// The totals are left alone, so GetContentSize stays readable after the pass, until the next one
// resets them.
void GameInfoCardRenderer::EndRenderToNull()
{
    ASSERT_AS(isRenderingToNull, "_isRenderingToNull");
    isRenderingToNull = false;
}

void GameInfoCardRenderer::BeginRenderToWindow(float newLayoutScale, float newTextScale, const Rect& cardArea,
                                               const WindowRenderContext& context)
{
    ASSERT_AS(!isRenderingToWindow, "!_isRenderingToWindow");
    // Has to come before the margins are applied below, which use the new layout scale, and before
    // the pen is placed, which the reset would move back to the origin.
    ResetState(newLayoutScale, newTextScale);
    isRenderingToWindow = true;
    contentArea = def.contentMargins.ShrinkRect(cardArea, layoutScale);
    // Only the address is kept: the context must live until EndRenderToWindow, which drops it.
    renderContext = &context;
    pen = Point(contentArea.left, contentArea.top);
}

void GameInfoCardRenderer::EndRenderToWindow()
{
    ASSERT_AS(isRenderingToWindow, "_isRenderingToWindow");
    isRenderingToWindow = false;
    renderContext = nullptr;
}

// Each length is cut to whole pixels on its own, so sums can fall short of the scaled sum: two
// gaps of 5 at scale 1.5 take 7 + 7 = 14 pixels, not 15.
int32_t GameInfoCardRenderer::Scaled(int32_t value) const
{
    return Truncated(static_cast<float>(value) * layoutScale);
}

Size GameInfoCardRenderer::Scaled(const Size& value) const
{
    return Size(Scaled(value.width), Scaled(value.height));
}

Size GameInfoCardRenderer::GetContentSize() const
{
    // Margins keep their sign (a definition may let content overhang the underlay), but a card
    // is never of negative size.
    const WindowMargins& margins = def.contentMargins;
    // The minimum width is in layout pixels and is scaled here, while the widest line is already
    // in screen pixels. At scale 1, a minimum of 200, a widest line of 180 and side margins of 10
    // each give 200 + 20 = 220. A line counts only once EndLine has closed it.
    return Size(std::max(0, std::max(Scaled(def.minLineWidth), widestLine) +
                                ScaledMarginSum(margins.left, margins.right, layoutScale)),
                std::max(0, totalHeight + ScaledMarginSum(margins.top, margins.bottom, layoutScale)));
}

void GameInfoCardRenderer::SetAnchor(GameInfoCardAnchorType type, const Rect& area)
{
    // The first anchor of a pass wins; a later one is reported and ignored.
    if (!ASSERT_AS(anchorType == GameInfoCardAnchorType::Invalid, "_anchorType == GameInfoCardAnchorType::Invalid"))
        return;
    anchorType = type;
    anchorArea = area;
}

FontId& GameInfoCardRenderer::GetFontId(GameInfoCardTextFont font)
{
    const int32_t index = static_cast<int32_t>(font);
    // An index outside the table is reported and answered with a member kept for this purpose, so
    // callers get a valid reference and need no check. The colours and title definitions below
    // follow the same rule.
    if (!ASSERT_AS(def.fonts.IsIndexValid(index), "IsIndexValid(i)"))
        return fallbackFont;
    return def.fonts[index];
}

Font* GameInfoCardRenderer::GetFont(GameInfoCardTextFont font)
{
    return GetFontId(font).GetFont();
}

const TextColorPair& GameInfoCardRenderer::GetColors(GameInfoCardTextColor color) const
{
    const int32_t index = static_cast<int32_t>(color);
    if (!ASSERT_AS(def.colors.IsIndexValid(index), "IsIndexValid(i)"))
        return fallbackColors;
    return def.colors[index];
}

GameInfoCardTitleDef& GameInfoCardRenderer::GetTitleDef(GameInfoCardTitleType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT_AS(def.titleDefs.IsIndexValid(index), "IsIndexValid(i)"))
        return fallbackTitle;
    return def.titleDefs[index];
}

// False during a measuring pass, as the reset has cleared the context. A window pass without a
// painter still moves the pen and adds up sizes.
bool GameInfoCardRenderer::IsPainting() const
{
    return isRenderingToWindow && renderContext != nullptr && renderContext->painter != nullptr;
}

void GameInfoCardRenderer::PaintIcon(Brush* icon, const Rect& rect) const
{
    // Drawing nothing does not change the layout: the callers reserve the icon's room themselves.
    if (!IsPainting() || icon == nullptr)
        return;
    renderContext->painter->PaintBrush(PaintBrush(rect, kWhite, icon, static_cast<int32_t>(BrushState::Normal), 1.0f,
                                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
}

// The height must be known before the first item, because AddIcon centres icons on it and text
// uses it for its rectangle. It also marks the line as open, with 0 meaning that none is.
void GameInfoCardRenderer::OpenLine(int32_t height)
{
    // A line left open would have its items run into this one's; it is closed as it stands.
    if (!ASSERT_AS(lineHeight == 0, "_lineHeight == 0"))
        EndLine();
    lineHeight = height;
    lineWidth = 0;
}

void GameInfoCardRenderer::AddToInnermostSection(int32_t height)
{
    // Enclosing sections are not told of the height, so one that holds nothing but nested sections
    // stays at 0. Outside any section the height goes into the card's total alone.
    if (sectionHeights.Count() > 0)
        sectionHeights.Back() += height;
}

void GameInfoCardRenderer::EndLine()
{
    totalHeight += lineHeight;
    pen.y += lineHeight;
    AddToInnermostSection(lineHeight);
    widestLine = std::max(widestLine, lineWidth);
    // Returns the pen to the line's start by taking back the line's width. This works only if
    // everything that moves pen.x adds the same amount to lineWidth; a step that changed just one
    // of them would shift all later lines.
    pen.x -= lineWidth;
    lineHeight = 0;
    lineWidth = 0;
}

// For use while a line is open. OpenLine sets the line width to 0, so a gap added before it would
// move the pen without ever being taken back.
void GameInfoCardRenderer::AddHorizontalGap(int32_t layoutPixels)
{
    const int32_t gap = Scaled(layoutPixels);
    pen.x += gap;
    lineWidth += gap;
}

void GameInfoCardRenderer::BeginLine(FontId& font)
{
    OpenLine(font.GetLineHeight(textScale));
}

// Opens the title's line and returns the icon's rectangle, empty without an icon. FinishTitle has
// to follow, as it adds the text and closes the line.
Rect GameInfoCardRenderer::BeginTitle(const GameInfoCardTitleDef& title, bool hasIcon)
{
    OpenLine(Scaled(title.lineHeight));
    if (!hasIcon)
        return Rect();
    // The icon is placed from the pen before the pen moves, and the text's start depends on its
    // own offset, not on the icon's width. With the pen at 10, scale 1, an icon offset of 2, a
    // width of 32 and a text offset of 40, the icon covers 12..44 and the text starts at 50.
    const Size size = Scaled(title.iconSize);
    const int32_t left = pen.x + Scaled(title.iconOffset.x);
    const int32_t top = pen.y + Scaled(title.iconOffset.y);
    const int32_t offset = Scaled(title.textHorizontalOffset);
    pen.x += offset;
    lineWidth += offset;
    return Rect(left, top, left + size.width, top + size.height);
}

void GameInfoCardRenderer::FinishTitle(GameInfoCardTitleDef& title, const char* text)
{
    RenderText(title.font.GetFont(), title.fontColors.foreGround, title.fontColors.dropShadow, text);
    EndLine();
}

void GameInfoCardRenderer::AddTitle(GameInfoCardTitleType type, Brush* icon, const char* text)
{
    GameInfoCardTitleDef& title = GetTitleDef(type);
    PaintIcon(icon, BeginTitle(title, icon != nullptr));
    FinishTitle(title, text);
}

void GameInfoCardRenderer::AddTitle(Texture* icon, const char* text)
{
    GameInfoCardTitleDef& title = GetTitleDef(GameInfoCardTitleType::Standard);
    const Rect iconArea = BeginTitle(title, icon != nullptr);
    if (IsPainting() && icon != nullptr)
        renderContext->painter->PaintRect(PaintRect(iconArea, kWhite, icon));
    FinishTitle(title, text);
}

void GameInfoCardRenderer::AddTitle(GameInfoCardIconRenderer& iconRenderer, const char* text)
{
    GameInfoCardTitleDef& title = GetTitleDef(GameInfoCardTitleType::Standard);
    // An icon renderer always gets room, even if it ends up drawing nothing.
    const Rect iconArea = BeginTitle(title, true);
    // The measuring pass does not call RenderIcon, so it must draw inside the given area and add
    // nothing to the layout; otherwise the measured size would not fit.
    if (IsPainting())
        iconRenderer.RenderIcon(*this, *renderContext, iconArea);
    FinishTitle(title, text);
}

// Each call needs a matching AddSectionGap, which closes the section as well as adding the space.
void GameInfoCardRenderer::BeginSection()
{
    sectionHeights.PushBack(0);
}

void GameInfoCardRenderer::AddSectionGap()
{
    if (!ASSERT_AS(sectionHeights.Count() > 0, "count > 0"))
        return;
    // With a gap of 8, a section of 20 pixels makes the card 28 higher, and one that received
    // nothing adds nothing. Callers can therefore wrap optional content without testing whether it
    // appeared.
    if (sectionHeights.Back() > 0)
    {
        const int32_t gap = Scaled(def.sectionVerticalGap);
        totalHeight += gap;
        pen.y += gap;
        sectionHeights.Back() += gap;
    }
    sectionHeights.PopBack();
}

void GameInfoCardRenderer::AddText(GameInfoCardTextFont font, GameInfoCardTextColor color, const char* text)
{
    FontId& fontId = GetFontId(font);
    OpenLine(fontId.GetLineHeight(textScale));
    RenderText(color, fontId.GetFont(), text);
    EndLine();
}

void GameInfoCardRenderer::AddIconAndText(GameInfoCardTextFont font, GameInfoCardTextColor color, Brush* icon,
                                          const char* text)
{
    FontId& fontId = GetFontId(font);
    // Unlike the label lines, this line grows to hold an icon taller than the font.
    OpenLine(std::max(fontId.GetLineHeight(textScale), Scaled(def.iconSize.height)));
    // A null icon still takes its width, which keeps this text aligned with neighbouring lines
    // that do have an icon.
    AddIcon(def.iconSize, icon);
    const int32_t gap = Scaled(def.iconAndTextHorizontalGap);
    pen.x += gap;
    lineWidth += gap;
    RenderText(color, fontId.GetFont(), text);
    EndLine();
}

void GameInfoCardRenderer::AddLabel(const char* label, Brush* labelIcon)
{
    // Here a missing icon takes no room and the label moves to the left. The line must already be
    // open, as AddIcon centres on its height.
    if (labelIcon != nullptr)
    {
        AddIcon(def.iconSize, labelIcon);
        const int32_t gap = Scaled(def.iconAndTextHorizontalGap);
        pen.x += gap;
        lineWidth += gap;
    }
    // The label text is a member buffer that the next label overwrites, so it is rendered right
    // away. Reusing it avoids a new string per label.
    def.labelFormat.Format(labelText, label != nullptr ? label : "");
    RenderText(GameInfoCardTextColor::Label, GetFont(GameInfoCardTextFont::Label), labelText.GetBuffer());
    const int32_t gap = Scaled(def.labelAndValueHorizontalGap);
    pen.x += gap;
    lineWidth += gap;
}

void GameInfoCardRenderer::AddLabelAndValue(const char* label, const char* value, const TextColorPair& valueColors,
                                            Brush* labelIcon, Brush* valueIcon)
{
    // Label and value may use different fonts, so the line takes the higher of the two. Icons are
    // not counted.
    OpenLine(std::max(GetFontId(GameInfoCardTextFont::Label).GetLineHeight(textScale),
                      GetFontId(GameInfoCardTextFont::Value).GetLineHeight(textScale)));
    AddLabel(label, labelIcon);
    if (valueIcon != nullptr)
    {
        AddIcon(def.iconSize, valueIcon);
        const int32_t gap = Scaled(def.iconAndTextHorizontalGap);
        pen.x += gap;
        lineWidth += gap;
    }
    RenderText(GetFont(GameInfoCardTextFont::Value), valueColors.foreGround, valueColors.dropShadow, value);
    EndLine();
}

void GameInfoCardRenderer::AddLabelAndValue(GameInfoCardTextColor valueColor, const char* label, const char* value,
                                            Brush* labelIcon, Brush* valueIcon)
{
    AddLabelAndValue(label, value, GetColors(valueColor), labelIcon, valueIcon);
}

void GameInfoCardRenderer::AddLabelAndIcons(const char* label, Brush* labelIcon, Brush* icon, int32_t count)
{
    OpenLine(GetFontId(GameInfoCardTextFont::Label).GetLineHeight(textScale));
    AddLabel(label, labelIcon);
    // The gap goes between icons only: three icons 16 wide with a gap of 4 take 56 pixels. A count
    // of 0 or less leaves the label alone on its line.
    const int32_t gap = Scaled(def.iconAndIconHorizontalGap);
    for (int32_t i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            pen.x += gap;
            lineWidth += gap;
        }
        AddIcon(def.iconSize, icon);
    }
    EndLine();
}

void GameInfoCardRenderer::AddIcon(const Size& size, Brush* icon)
{
    const Size scaled = Scaled(size);
    // Centred on the line's height. An icon of 28 in a line of 20 starts 4 pixels above the line
    // and ends 4 below it, without changing the line's height.
    const int32_t top = pen.y + (lineHeight - scaled.height) / 2;
    PaintIcon(icon, Rect(pen.x, top, pen.x + scaled.width, top + scaled.height));
    pen.x += scaled.width;
    lineWidth += scaled.width;
}

void GameInfoCardRenderer::RenderText(Font* font, const Color& foreGround, const Color& dropShadow, const char* text)
{
    if (text == nullptr)
        text = "";
    if (IsPainting())
    {
        const int32_t contentWidth = contentArea.right - contentArea.left;
        // The pen less the line width is the line's start, so the right edge falls on the
        // content's edge wherever the pen stands. With content 100..400, the pen at 150 and 50
        // already used, it is 150 + 300 - 50 = 400.
        const FontRect rect(static_cast<float>(pen.x), static_cast<float>(pen.y),
                            static_cast<float>(pen.x + contentWidth - lineWidth),
                            static_cast<float>(pen.y + lineHeight));
        // A full text pool drops the text; the layout below goes on all the same.
        renderContext->painter->PaintTextWithEffects(CardTextParams(foreGround, dropShadow), font, text, textScale,
                                                     rect, CardTextStyle(foreGround, dropShadow, false));
    }
    // Measured whether or not anything is painted, so both passes move the pen alike. Without a
    // font the text has no width.
    const int32_t width = font != nullptr ? Truncated(font->MeasureTextWidth(text, textScale)) : 0;
    pen.x += width;
    lineWidth += width;
}

void GameInfoCardRenderer::RenderText(GameInfoCardTextColor color, Font* font, const char* text)
{
    const TextColorPair& colors = GetColors(color);
    RenderText(font, colors.foreGround, colors.dropShadow, text);
}

void GameInfoCardRenderer::AddMultiLineText(Font* font, const Color& foreGround, const Color& dropShadow,
                                            const char* text)
{
    if (text == nullptr)
        text = "";
    // A paragraph is not part of a line and starts at the pen, so an open line is reported and
    // closed first; otherwise the two would overlap.
    if (!ASSERT_AS(lineHeight == 0, "_lineHeight == 0"))
        EndLine();
    const int32_t wrap = Scaled(def.multiLineTextWidth);
    const FontStyle style = CardTextStyle(foreGround, dropShadow, true);
    if (IsPainting())
    {
        const int32_t contentHeight = contentArea.bottom - contentArea.top;
        // The paragraph's final height is not known yet, so the rectangle is given the whole
        // content height from the pen down. Only its width matters for wrapping.
        const FontRect rect(static_cast<float>(pen.x), static_cast<float>(pen.y), static_cast<float>(pen.x + wrap),
                            static_cast<float>(pen.y + contentHeight));
        renderContext->painter->PaintTextWithEffects(CardTextParams(foreGround, dropShadow), font, text, textScale,
                                                     rect, style);
    }
    // Uses the same style, scale and wrap width as the painting above, so the lines break in the
    // same places and the space reserved matches what is drawn.
    const int32_t height =
        font != nullptr ? Truncated(font->QueryTextHeight(text, style, textScale, static_cast<float>(wrap))) : 0;
    totalHeight += height;
    pen.y += height;
    AddToInnermostSection(height);
    // Counts the full wrap width even for a short text, so any paragraph makes the card at least
    // that wide.
    widestLine = std::max(widestLine, wrap);
}

void GameInfoCardRenderer::AddMultiLineText(GameInfoCardTextFont font, GameInfoCardTextColor color, const char* text)
{
    const TextColorPair& colors = GetColors(color);
    AddMultiLineText(GetFont(font), colors.foreGround, colors.dropShadow, text);
}

void GameInfoCardRenderer::AddDivider()
{
    const Size size = Scaled(def.dividerSize);
    if (IsPainting())
    {
        // The content area is empty while measuring, so the centring is worked out only when
        // painting. The size below is added in both passes.
        const int32_t contentWidth = contentArea.right - contentArea.left;
        const int32_t left = pen.x + (contentWidth - size.width) / 2;
        PaintIcon(def.dividerBrush.GetBrush(), Rect(left, pen.y, left + size.width, pen.y + size.height));
    }
    // Counts as content of the open section, so a section holding just a divider is followed by a
    // gap.
    totalHeight += size.height;
    pen.y += size.height;
    AddToInnermostSection(size.height);
    widestLine = std::max(widestLine, size.width);
}

void GameInfoCardRenderer::RenderSimpleCard(const SimpleCardDef& def, const SimpleCardRequest& request)
{
    // The parameter def hides the renderer's own definition here, and everything is added to the
    // renderer named in the request.
    GameInfoCardRenderer& renderer = request.renderer;
    renderer.AddTitle(request.titleType, def.icon.GetBrush(), def.name.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              def.desc.GetText());
    renderer.AddSectionGap();
    // An input of -1 stands for none, and the card then ends after the description.
    if (request.inputId != -1)
        GameInfoCardInputMappingRenderer::AddInputMapping(renderer, request.inputId);
}
