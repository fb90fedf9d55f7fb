/*
 * Places the vote panel by the window's answered state and draws its countdown bar. The panel asks
 * the owner for that state at layout and again at every draw, so the panel, the bar's rectangle
 * and the bar's look follow the same answer. The slots panel is a child window and draws itself.
 */
#include "Game/Window/Hud/SurrenderVoteWindow/VoteStatePanel.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/UserInterface/CompositeBar.h"
#include "Game/UserInterface/CompositeBarValues.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"

// Members are built in declaration order, so slotsPanel must stay declared before def, which binds
// to the definition inside it.
VoteStatePanel::VoteStatePanel(const SurrenderVoteWindow& owner_)
    : ScreenPanel(kWindowName, def)
    , owner(owner_)
    , slotsPanel(owner_)
    , def(slotsPanel.GetSlotsDef())
{
    AddChild(slotsPanel);
}

VoteStatePanel::~VoteStatePanel()
{
    // Detaches slotsPanel while it still exists, since the members are destroyed after this body
    // and the base class after them.
    RemoveAllChildren();
}

void VoteStatePanel::OnParentAreaChanged()
{
    if (Parent() != nullptr)
        ApplyLayout(owner.IsLaidOutAnswered() ? def.answeredLayout : def.unansweredLayout);
}

Rect VoteStatePanel::CountdownBarArea() const
{
    const WindowLayout& layout =
        owner.IsLaidOutAnswered() ? def.answeredCountdownBarLayout : def.unansweredCountdownBarLayout;
    return layout.CalculateArea(Area(), LayoutScale());
}

void VoteStatePanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (context.painter == nullptr)
        return;
    CompositeBar bar(CountdownBarArea(), owner.IsLaidOutAnswered() ? def.answeredCountdownBarRenderData
                                                                   : def.unansweredCountdownBarRenderData);
    bar.layoutScale = LayoutScale();
    bar.textScale = TextScale();
    CompositeBarValues values;
    values.current = owner.VoteTimeRemainingFraction();
    values.maximum = 1.0f;
    values.maximumShownInText = 1.0f;
    CompositeBar::RenderBar(bar, values, *context.painter);
    ++drawnCountdownCount;
}
