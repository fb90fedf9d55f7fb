/*
 * Draws one slot in a row of buffs: underlay, icon, overlay, duration bar and number. SetContainer
 * fixes the slot's place in the row once, while SetBuff changes what it shows. The slot keeps the
 * buff's id, not a pointer, and Buff looks the entity up again for visibility, drawing and the
 * card, so a buff that can't be found hides the slot. Layouts, brushes and colors come from the
 * container's definition, shared by its slots. A slot must be cleared before it is destroyed.
 */
#include "Game/Window/Hud/ActiveBuffWindow.h"

#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowLayout.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Window/Hud/ActiveBuffsWindow.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardBuffRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

#include <cmath>
#include <cstdint>

namespace
{
// A layout not read yet places nothing.
Rect PlaceBuffPart(const WindowLayout& layout, const Rect& parent, float scale)
{
    return layout.isValid ? layout.CalculateArea(parent, scale) : Rect();
}

// A buff's float value taken down to a whole number, within the range a number can show.
int32_t FloorToInt(float value)
{
    // Only NaN differs from itself. It would pass both range tests below, and converting it to an
    // integer is undefined, so it becomes 0 here.
    if (!(value == value))
        return 0;
    // Floor goes down, not toward zero: 2.7 gives 2 and -0.5 gives -1. A double holds both int32_t
    // limits exactly, which a float can't do for INT32_MAX.
    const double floored = std::floor(static_cast<double>(value));
    if (floored <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (floored >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(floored);
}

// A sum past either limit stops at that limit instead of wrapping round to the other side.
int32_t ClampToInt(int64_t value)
{
    return value < INT32_MIN ? INT32_MIN : (value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value));
}
} // namespace

ActiveBuffWindow::ActiveBuffWindow()
    : Window(kWindowName)
{
    SetVisibleCallback(this);
}

ActiveBuffWindow::~ActiveBuffWindow()
{
    ASSERT_AS(buffId == kNoEntityId, "buff == NULL");
    SetVisibleCallback(nullptr);
}

void ActiveBuffWindow::SetContainer(ActiveBuffsWindow& container_, int32_t index_)
{
    // A slot joins one container for good; a second call is reported and changes neither the
    // container nor the index.
    if (!ASSERT_AS(container == nullptr, "activeBuffsWindow == NULL"))
        return;
    container = &container_;
    index = index_;
}

void ActiveBuffWindow::SetBuff(const Entity* buff, int32_t count_, bool isPositive_)
{
    buffId = buff != nullptr ? buff->GetId() : kNoEntityId;
    count = count_;
    isPositive = isPositive_;
}

void ActiveBuffWindow::Clear()
{
    SetBuff(nullptr, 0, false);
}

Entity* ActiveBuffWindow::Buff() const
{
    return container != nullptr ? container->FindBuff(buffId) : nullptr;
}

bool ActiveBuffWindow::Answer(const Window& window) const
{
    if (!ASSERT_AS(&window == this, "false"))
        return false;
    return Buff() != nullptr;
}

void ActiveBuffWindow::OnParentAreaChanged()
{
    if (!ASSERT_AS(index != -1, "index != -1") || container == nullptr)
        return;
    const ActiveBuffWindowSharedDef& look = container->GetDef().buffWindow;
    const Rect& parent = container->Area();
    const float scale = LayoutScale();
    // Scaled as a layout anchored at the top left places it; the sums kept within the screen's
    // numbers whatever the definition holds.
    const int64_t x = static_cast<int64_t>(look.firstBuffOffset.x) + static_cast<int64_t>(look.stride) * index;
    // Offset and stride are summed before scaling, so rounding doesn't build up from slot to slot:
    // with offset 10, stride 41, index 2 and scale 1.5, x is 92 and the slot starts 138 to the
    // right of the parent's left edge.
    const int32_t left = ClampToInt(parent.left + static_cast<int64_t>(static_cast<double>(x) * scale));
    const int32_t top =
        ClampToInt(parent.top + static_cast<int64_t>(static_cast<double>(look.firstBuffOffset.y) * scale));
    // The size is scaled by itself, not as the difference of two scaled edges, so rounding can't
    // make one slot wider than its neighbor.
    const int32_t width = ClampToInt(static_cast<int64_t>(static_cast<double>(look.buffSize.width) * scale));
    const int32_t height = ClampToInt(static_cast<int64_t>(static_cast<double>(look.buffSize.height) * scale));
    // A negative width or height counts as 0, so the right and bottom edges never come before the
    // left and top ones.
    SetArea(Rect(left, top, ClampToInt(static_cast<int64_t>(left) + (width > 0 ? width : 0)),
                 ClampToInt(static_cast<int64_t>(top) + (height > 0 ? height : 0))));
}

void ActiveBuffWindow::OnRender(const WindowRenderContext& context)
{
    const Entity* buff = Buff();
    if (buff == nullptr || container == nullptr || context.painter == nullptr)
        return;
    const BuffUiDef& ui = buff->IBuff()->Def().ui;
    // A buff that is never to appear in a buff window should not have been given a slot; one that
    // was is reported and not drawn.
    if (!ASSERT_AS(ui.buffWindowVisibility != BuffWindowVisibility::Never,
                   "buff->IBuff()->Def()->ui.buffWindowVisibility != BuffUiDef::BuffWindowVisibility::Never"))
        return;
    ActiveBuffWindowSharedDef& look = container->GetDef().buffWindow;
    const float scale = LayoutScale();
    // Painted from back to front: the underlay over the whole slot, then the icon, then the
    // overlay on the icon's own rectangle. Another order would cover the icon.
    RenderBrushInRect(context, (isPositive ? look.positiveUnderlay : look.negativeUnderlay).GetBrush(), Area());
    const Rect iconRect = PlaceBuffPart(look.iconLayout, Area(), scale);
    RenderBrushInRect(context, ui.buffWindowIcon.GetBrush(), iconRect);
    RenderBrushInRect(context, (isPositive ? look.positiveOverlay : look.negativeOverlay).GetBrush(), iconRect);
    // The bar shows either always or only while one chosen float value of the buff is above 0; any
    // other setting draws none.
    const bool showsBar = ui.durationBarVisibility == DurationBarVisibility::Always ||
                          (ui.durationBarVisibility == DurationBarVisibility::BuffFloatValueGreaterThanZero &&
                           buff->IBuff()->BuffFloatValue(ui.durationBarVisibilityBuffFloatValueIndex) > 0.0f);
    if (showsBar && look.durationBarLayout.isValid)
    {
        Rect bar = look.durationBarLayout.CalculateArea(Area(), scale);
        const float fraction = buff->IBuff()->DurationBarFraction();
        // Only the right edge moves: a bar 40 wide starting at 100 with a fraction of 0.25 ends at
        // 110. A length that is NaN counts as 0, since it can't be converted to an integer.
        const double length = static_cast<double>(bar.right - bar.left) * static_cast<double>(fraction);
        bar.right = ClampToInt(static_cast<int64_t>(bar.left) + static_cast<int64_t>(length == length ? length : 0.0));
        const Color color = isPositive ? look.positiveDurationBarColor : look.negativeDurationBarColor;
        context.painter->PaintRect(PaintRect(bar, color));
    }
    RenderNumber(context, *buff);
}

// OnRender calls this after testing the container and the painter, so the container is used here
// without another test.
void ActiveBuffWindow::RenderNumber(const WindowRenderContext& context, const Entity& buff)
{
    const BuffUiDef& ui = buff.IBuff()->Def().ui;
    bool isShown = false;
    int32_t number = 0;
    switch (ui.buffNumberType)
    {
    case BuffNumberType::None:
        break;
    // This number is the count handed to SetBuff, not one asked of the buff; 0 or less shows
    // nothing.
    case BuffNumberType::StackCount:
        isShown = count > 0;
        number = count;
        break;
    case BuffNumberType::BuffFloatValue:
    case BuffNumberType::BuffFloatValueIfGreaterThanZero:
    case BuffNumberType::BuffFloatValueIfGreaterThanOne:
        number = FloorToInt(buff.IBuff()->BuffFloatValue(ui.numberBuffFloatValueIndex));
        // The tests see the floored number: 0.8 becomes 0 and is hidden by
        // BuffFloatValueIfGreaterThanZero, 1.9 becomes 1 and is hidden by
        // BuffFloatValueIfGreaterThanOne, while plain BuffFloatValue shows even a 0.
        isShown = ui.buffNumberType == BuffNumberType::BuffFloatValue ||
                  (ui.buffNumberType == BuffNumberType::BuffFloatValueIfGreaterThanZero && number > 0) ||
                  (ui.buffNumberType == BuffNumberType::BuffFloatValueIfGreaterThanOne && number > 1);
        break;
    default:
        ASSERT(false);
        break;
    }
    if (!isShown)
        return;
    ActiveBuffWindowSharedDef& look = container->GetDef().buffWindow;
    // The longest int32_t, -2147483648, takes 11 characters, so 16 are enough with the terminator.
    FixedString<16> text;
    text.Format("%d", number);
    RenderText(PlaceBuffPart(look.numberLayout, Area(), LayoutScale()), look.numberFont, context, text.GetBuffer());
}

void ActiveBuffWindow::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    const Entity* buff = Buff();
    // Tested before the renderer is touched, so a buff that is gone leaves the card as it was.
    if (!ASSERT_AS(buff != nullptr, "buff != NULL"))
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardBuffRenderer(renderer, buff).Render();
}
