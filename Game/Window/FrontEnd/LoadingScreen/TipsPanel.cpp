/*
 * Chooses a tip in two steps and draws it. PickRandomTipType must run before PickRandomTip,
 * because the second looks up the tips by the type the first stored. The pair tipType and tipIndex
 * is the state shared with GetTipText and OnRender, where Invalid or -1 means that there is no tip
 * to show.
 */
#include "Game/Window/FrontEnd/LoadingScreen/TipsPanel.h"

#include "Core/Math/RandomStream.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/World/Script/WorldScript.h"

TipsPanel::TipsPanel()
    : ScreenPanel(kWindowName, def)
{
    SetIgnoresMouse(true);
}

TipsPanel::~TipsPanel() = default;

bool TipsPanel::IsTipTypeEligible(LoadingScreenTipType type, const WorldScript* script, bool isPreview) const
{
    const int32_t i = static_cast<int32_t>(type);
    // The index test comes first, so a type outside the table, such as Invalid, is refused before
    // its record is touched.
    if (!def.tipDatas.IsIndexValid(i) || def.tipDatas[i].tips.IsEmpty())
        return false;
    return isPreview || (script != nullptr && script->IsLoadingScreenTipTypeValid(type));
}

void TipsPanel::PickRandomTipType(const WorldScript* script, bool isPreview)
{
    tipType = LoadingScreenTipType::Invalid;
    float sum = 0.0f;
    int32_t eligibleCount = 0;
    for (int32_t i = 0; i < kLoadingScreenTipTypeCount; ++i)
    {
        if (IsTipTypeEligible(static_cast<LoadingScreenTipType>(i), script, isPreview))
        {
            // Both loops use the same test and add in the same order, so the running sum ends at
            // this same sum.
            sum += def.tipDatas[i].pickChanceWeight;
            ++eligibleCount;
        }
    }
    if (eligibleCount == 0 || !ASSERT(g_randomStream != NULL))
        return;
    const float r = g_randomStream->FloatInRange(0.0f, sum);
    float running = 0.0f;
    for (int32_t i = 0; i < kLoadingScreenTipTypeCount; ++i)
    {
        const LoadingScreenTipType type = static_cast<LoadingScreenTipType>(i);
        if (!IsTipTypeEligible(type, script, isPreview))
            continue;
        running += def.tipDatas[i].pickChanceWeight;
        // With eligible weights 1, 2 and 1 the sum is 4; a draw of 2.5 passes the first type at 1
        // and stops at the second, where the running sum is 3. A draw equal to the running sum is
        // accepted, so a draw of 4 still finds the last type, and a draw of 0 takes the first
        // eligible one even at weight 0.
        if (!(r > running))
        {
            tipType = type;
            return;
        }
    }
}

void TipsPanel::PickRandomTip()
{
    if (tipType == LoadingScreenTipType::Invalid)
    {
        ASSERT_AS(false, "randomTipType != LoadingScreenTipType::Invalid");
        ASSERT_AS(false, "false");
        return;
    }
    const int32_t count = def.tipDatas[static_cast<int32_t>(tipType)].tips.Count();
    // A single tip takes no draw and leaves the random stream untouched. Several tips without a
    // stream fall to the else branch and give -1.
    if (count > 1 && ASSERT(g_randomStream != NULL))
        tipIndex = g_randomStream->IntInRange(0, count - 1);
    else
        tipIndex = count == 1 ? 0 : -1;
}

const char* TipsPanel::GetTipText() const
{
    if (!ASSERT_AS(tipType != LoadingScreenTipType::Invalid, "tipType != LoadingScreenTipType::Invalid"))
        return "";
    const TipData& data = def.tipDatas[static_cast<int32_t>(tipType)];
    // The index may stem from an earlier type, so it is checked against the current type's list.
    if (!ASSERT_AS(tipIndex >= 0 && tipIndex < data.tips.Count(), "tipDatas.At(tipType).IsValidIndex(i)"))
        return "";
    return data.tips[tipIndex].GetText();
}

void TipsPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    const float scale = LayoutScale();
    const Rect& area = Area();
    const Color color = WindowColor();
    Painter& painter = *context.painter;
    if (def.iconLayout.isValid)
        painter.PaintBrush(PaintBrush(def.iconLayout.CalculateArea(area, scale), color, def.icon.GetBrush(),
                                      static_cast<int32_t>(BrushState::Normal), scale, PaintBrush::kModeWithRotation));
    // Text without a valid layout, a font or characters is skipped; the rest fades with the window
    // colour's alpha.
    const auto paintText = [&](const WindowLayout& layout, FontRef& font, const char* text) {
        Font* shown = font.fontId.GetFont();
        if (!layout.isValid || shown == nullptr || text == nullptr || text[0] == '\0')
            return;
        painter.PaintText(shown, text, TextScale(), FontRect(layout.CalculateArea(area, scale)),
                          font.fontStyle.Faded(color.a));
    };
    paintText(def.titleLayout, def.titleFont, def.title.GetText());
    // Nothing was chosen when no type was eligible: the tip's area stays empty, as told when it was.
    if (tipType != LoadingScreenTipType::Invalid && tipIndex >= 0)
        paintText(def.tipLayout, def.tipFont, GetTipText());
    if (def.overlayLayout.isValid)
        painter.PaintBrush(PaintBrush(def.overlayLayout.CalculateArea(area, scale), color, def.overlay.GetBrush(), 0,
                                      scale, PaintBrush::kModeWithRotation));
}
