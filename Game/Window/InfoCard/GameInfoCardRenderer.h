// The line layout of the info card. The window under the pointer fills the card through its
// FillGameInfoCard with the operations below, and the card runs that same code twice a frame:
// first to null, a measuring pass that only moves the pen and sums the widest line and the total
// height, then to the window, which draws the same lines into the rectangle the measurement gave.
// Everything that moves the pen or changes the totals runs in both passes, painting only in the
// drawing one, so both give the same geometry. Lengths of the definition are layout pixels,
// scaled by the pass's layout scale and truncated toward zero; font heights and text widths are
// taken at its text scale, truncated the same way. Texts are UTF-8 and not kept past the call.
// Nothing is allocated per frame once the section stack and the text buffers have grown. Misuse
// (a second anchor, a line inside a line, a gap without a section, an index outside its
// enumeration, a pass started twice) is reported and the frame goes on. Main thread only.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontId.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/Window/InfoCard/GameInfoCardReportedReads.h"
#include "Game/Window/InfoCard/GameInfoCardTitleDef.h"
#include "Game/Window/InfoCard/TextColorPair.h"

#include <cstdint>

class Brush;
class Font;
class GameInfoCardIconRenderer;
class GameInfoCardRendererDef;
class GameInputs;
class GameInputStrings;
class SimpleCardDef;
class Texture;
struct WindowRenderContext;

class GameInfoCardRenderer
{
public:
    // What a simple card is rendered into and how: the title look and the game input whose
    // bindings follow the description (-1 for none).
    struct SimpleCardRequest
    {
        GameInfoCardRenderer& renderer;
        GameInfoCardTitleType titleType = GameInfoCardTitleType::Standard;
        int32_t inputId = -1;
    };

    // def: not owned; the card owns it and outlives the renderer.
    explicit GameInfoCardRenderer(GameInfoCardRendererDef& def);
    // Reports a pass still running.
    ~GameInfoCardRenderer();
    GameInfoCardRenderer(const GameInfoCardRenderer&) = delete;
    GameInfoCardRenderer& operator=(const GameInfoCardRenderer&) = delete;

    // The game inputs and their display texts the key-binding lines read; either may be null (no
    // bindings then). Not owned.
    void SetInputs(const GameInputs* inputs, const GameInputStrings* strings);
    const GameInputs* GetGameInputs() const { return gameInputs; }
    const GameInputStrings* GetGameInputStrings() const { return gameInputStrings; }

    // Pass control, called by the card. Each Begin starts from a full reset (only the section
    // stack's storage is kept).
    void BeginRenderToNull(float layoutScale, float textScale);
    void EndRenderToNull();
    // cardArea: screen pixels; the content area is it shrunk by the scaled margins.
    void BeginRenderToWindow(float layoutScale, float textScale, const Rect& cardArea,
                             const WindowRenderContext& context);
    void EndRenderToWindow();
    bool IsRenderingToNull() const { return isRenderingToNull; }
    bool IsRenderingToWindow() const { return isRenderingToWindow; }
    // The widest line (at least the scaled minimum width) and the total height, each with the
    // scaled sum of its two margins; never below 0.
    Size GetContentSize() const;

    // Filling, called by the window under the pointer in both passes. Once a pass.
    void SetAnchor(GameInfoCardAnchorType type, const Rect& anchorArea);
    GameInfoCardAnchorType GetAnchorType() const { return anchorType; }
    const Rect& GetAnchorArea() const { return anchorArea; }

    // icon: may be null; a title with one starts its text at the style's textHorizontalOffset.
    void AddTitle(GameInfoCardTitleType type, Brush* icon, const char* text);
    // The Standard style; the texture drawn white over its whole coordinates. icon may be null.
    void AddTitle(Texture* icon, const char* text);
    // The Standard style; the icon's area handed to iconRenderer in the drawing pass.
    void AddTitle(GameInfoCardIconRenderer& iconRenderer, const char* text);
    void BeginSection();
    // The gap after the innermost section, when it received content; then it is closed.
    void AddSectionGap();
    void AddText(GameInfoCardTextFont font, GameInfoCardTextColor color, const char* text);
    void AddIconAndText(GameInfoCardTextFont font, GameInfoCardTextColor color, Brush* icon, const char* text);
    // The label through "labelFormat" in font and colour Label, the value in font Value; the icons
    // may be null.
    void AddLabelAndValue(const char* label, const char* value, const TextColorPair& valueColors,
                          Brush* labelIcon = nullptr, Brush* valueIcon = nullptr);
    void AddLabelAndValue(GameInfoCardTextColor valueColor, const char* label, const char* value,
                          Brush* labelIcon = nullptr, Brush* valueIcon = nullptr);
    // count copies of icon after the label, iconAndIconHorizontalGap apart.
    void AddLabelAndIcons(const char* label, Brush* labelIcon, Brush* icon, int32_t count);
    // Inside an open line: size in layout pixels, centred on the line's height.
    void AddIcon(const Size& size, Brush* icon);
    // Inside an open line: a run of text from the pen.
    void RenderText(Font* font, const Color& foreGround, const Color& dropShadow, const char* text);
    void RenderText(GameInfoCardTextColor color, Font* font, const char* text);
    // A line of the font's height for callers that place several runs and icons themselves.
    void BeginLine(FontId& font);
    void EndLine();
    // Inside an open line: the pen moves on by the layout length.
    void AddHorizontalGap(int32_t layoutPixels);
    // A paragraph wrapped at multiLineTextWidth; the card is at least that wide once it has one.
    void AddMultiLineText(Font* font, const Color& foreGround, const Color& dropShadow, const char* text);
    void AddMultiLineText(GameInfoCardTextFont font, GameInfoCardTextColor color, const char* text);
    void AddDivider();

    // A title of the request's type with the def's icon and name, its description as a paragraph
    // (also when empty) in a section, then the input's key lines unless the input is -1.
    static void RenderSimpleCard(const SimpleCardDef& def, const SimpleCardRequest& request);

    // Resolved by meaning; an index outside its enumeration is reported and a default given.
    FontId& GetFontId(GameInfoCardTextFont font);
    Font* GetFont(GameInfoCardTextFont font);
    const TextColorPair& GetColors(GameInfoCardTextColor color) const;
    GameInfoCardTitleDef& GetTitleDef(GameInfoCardTitleType type);
    GameInfoCardRendererDef& GetDef() const { return def; }
    // A buffer a subject renderer formats a value into before adding it; kept between frames.
    DynamicString& GetValueText() { return valueText; }
    // The faulty definition reads the subject renderers have reported, so that each is reported
    // once however many frames show it.
    GameInfoCardReportedReads& GetReportedReads() { return reportedReads; }

    float GetLayoutScale() const { return layoutScale; }
    float GetTextScale() const { return textScale; }
    const Rect& GetContentArea() const { return contentArea; }
    const Point& GetPen() const { return pen; }
    int32_t GetLineHeight() const { return lineHeight; }
    int32_t GetWidestLine() const { return widestLine; }
    int32_t GetTotalHeight() const { return totalHeight; }
    int32_t GetSectionDepth() const { return sectionHeights.Count(); }
    // The layout length in screen pixels: value x layout scale, truncated toward zero.
    int32_t Scaled(int32_t value) const;
    Size Scaled(const Size& value) const;

private:
    void ResetState(float newLayoutScale, float newTextScale);
    // Asserts no line is open (closing one that is, so the layout stays whole) and opens one.
    void OpenLine(int32_t height);
    void AddToInnermostSection(int32_t height);
    // The title line up to its text: the icon's rectangle, and the pen moved past it when there is one.
    Rect BeginTitle(const GameInfoCardTitleDef& title, bool hasIcon);
    void FinishTitle(GameInfoCardTitleDef& title, const char* text);
    // The label through "labelFormat", with its icon before it.
    void AddLabel(const char* label, Brush* labelIcon);
    void PaintIcon(Brush* icon, const Rect& rect) const;
    bool IsPainting() const;

    GameInfoCardRendererDef& def;
    bool isRenderingToNull = false;
    bool isRenderingToWindow = false;
    float layoutScale = 1.0f;
    float textScale = 1.0f;
    Rect contentArea;
    const WindowRenderContext* renderContext = nullptr;
    GameInfoCardAnchorType anchorType = GameInfoCardAnchorType::Invalid;
    Rect anchorArea;
    Point pen;
    int32_t lineHeight = 0;
    int32_t lineWidth = 0;
    int32_t widestLine = 0;
    int32_t totalHeight = 0;
    DynamicVector<int32_t> sectionHeights;
    // Kept between frames so that formatting allocates only while they grow.
    DynamicString labelText;
    DynamicString valueText;
    GameInfoCardReportedReads reportedReads;
    const GameInputs* gameInputs = nullptr;
    const GameInputStrings* gameInputStrings = nullptr;
    // What an index outside its enumeration gets.
    FontId fallbackFont;
    TextColorPair fallbackColors;
    GameInfoCardTitleDef fallbackTitle;
};
