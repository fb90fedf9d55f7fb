/*
 * Slides a child panel of buttons in and out of view. UpdateSlide sets the wanted state, advances
 * the slide and then places the panel, in that order, so the placement shows this frame's
 * progress. SetSlideValues sets three pointers together, and a null animationDuration stands for
 * all of them being unset.
 */
#include "Game/Window/Hud/HeroBottomBar/SlidingRowPanel.h"

#include "Core/Time/RealTime.h"
#include "Core/Window/WindowLayout.h"

SlidingRowPanel::SlidingRowPanel(const char* name, ScreenPanelDef& def)
    : ScreenPanel(name, def)
{
    buttonsPanel.GetDef().isLayoutSetByCode = true;
    AddChild(buttonsPanel);
    SetVisible(false);
}

SlidingRowPanel::~SlidingRowPanel()
{
    // The buttons' panel is a member and dies after this body, so it is unlinked while both
    // windows still exist.
    buttonsPanel.RemoveAllChildren();
    RemoveAllChildren();
}

void SlidingRowPanel::SetSlideValues(const float& animationDuration_, const WindowLayout& buttonsPanelOpenLayout_,
                                     const int32_t& closedVerticalOffset_)
{
    // Addresses are kept, not values, so what the definition reads later counts from the next
    // placement on.
    animationDuration = &animationDuration_;
    buttonsPanelOpenLayout = &buttonsPanelOpenLayout_;
    closedVerticalOffset = &closedVerticalOffset_;
}

void SlidingRowPanel::UpdateSlide(bool wanted, float elapsedSeconds)
{
    if (animationDuration == nullptr)
        return;
    SetOpen(wanted);
    // Hidden at the end of the closing slide, not at its start, so the row stays visible while it
    // moves out.
    if (slide.Advance(elapsedSeconds, *animationDuration) == PanelSlide::Change::Closed)
        SetVisible(false);
    PlaceButtonsPanel();
}

void SlidingRowPanel::SetOpen(bool wanted)
{
    if (animationDuration == nullptr)
        return;
    if (slide.SetOpen(wanted, *animationDuration, RealTime::GetSeconds()) == PanelSlide::Change::Opened)
        SetVisible(true);
}

void SlidingRowPanel::Hide()
{
    slide.Reset();
    SetVisible(false);
    if (animationDuration != nullptr)
        PlaceButtonsPanel();
}

void SlidingRowPanel::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    const Rect& area = Area();
    // An empty area gives no usable place, so the buttons keep their last one.
    if (animationDuration != nullptr && area.left < area.right && area.top < area.bottom)
        PlaceButtonsPanel();
}

void SlidingRowPanel::PlaceButtonsPanel()
{
    // A definition never read leaves the open layout unread, and windows do not apply such a layout:
    // the row stays where it is.
    if (!buttonsPanelOpenLayout->isValid)
        return;
    const Rect open = buttonsPanelOpenLayout->CalculateArea(Area(), LayoutScale());
    buttonsPanel.SetArea(slide.Place(open, *animationDuration, *closedVerticalOffset, LayoutScale()));
}
