/*
 * Draws and places a panel from the entry that layoutIndex selects. The index is looked up anew on
 * each call, so a changed index shows its underlay at the next render, while the area moves only
 * when ApplyCurrentLayout runs, directly or through OnParentAreaChanged. UnderlayBrush and
 * CurrentLayout fall back alike, but only UnderlayBrush asserts.
 */
#include "Game/Window/Screen/MultiLayoutScreenPanel.h"

#include "Core/Utility/Output.h"

MultiLayoutScreenPanel::MultiLayoutScreenPanel(const char* name_)
    : ScreenPanel(name_, multiDef)
{
}

MultiLayoutScreenPanel::~MultiLayoutScreenPanel() = default;

void MultiLayoutScreenPanel::OnRender(const WindowRenderContext& context)
{
    Brush* underlay = UnderlayBrush();
    if (underlay != nullptr)
        ++underlayDrawCount;
    RenderBrush(context, underlay);
}

void MultiLayoutScreenPanel::OnParentAreaChanged()
{
    ApplyCurrentLayout();
}

Brush* MultiLayoutScreenPanel::UnderlayBrush()
{
    const DynamicVector<MultiLayoutData>& layouts = multiDef.layouts;
    if (layouts.IsIndexValid(layoutIndex))
        return layouts[layoutIndex].underlay.GetBrush();
    // A list not read yet has nothing to choose from; an index past a read list is the owner's fault.
    if (layouts.IsEmpty())
        return nullptr;
    ASSERT(false);
    return layouts[0].underlay.GetBrush();
}

void MultiLayoutScreenPanel::ApplyCurrentLayout()
{
    // A panel without a parent is left as it is.
    if (Parent() != nullptr)
        ApplyLayout(CurrentLayout());
}

WindowLayout MultiLayoutScreenPanel::CurrentLayout() const
{
    const DynamicVector<MultiLayoutData>& layouts = multiDef.layouts;
    if (layouts.IsEmpty())
        return WindowLayout();
    return layouts.IsIndexValid(layoutIndex) ? layouts[layoutIndex].layout : layouts[0].layout;
}
