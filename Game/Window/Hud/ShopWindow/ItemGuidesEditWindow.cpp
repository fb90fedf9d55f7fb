/*
 * Hosts three guide editors that share one HeroKitWindowModel, and routes drops and resets to
 * them. SetModel hands the same pointer to the window and the editors, so edits made through
 * either reach one model. DropItem offers a drop to the editors first and changes the model itself
 * only when none of them took it.
 */
#include "Game/Window/Hud/ShopWindow/ItemGuidesEditWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideItemDragContext.h"

ItemGuidesEditWindow::ItemGuidesEditWindow(ShopItemViewHost& shop_)
    : ScreenPanel(kWindowName, def)
    , shop(shop_)
{
    _resetButton.SetPressedCallback(&resetPressed);
    AddChild(headerIcon);
    AddChild(headerText);
    AddChild(_resetButton);
    for (ItemGuideEditWindow& guide : guides)
        AddChild(guide);
}

ItemGuidesEditWindow::~ItemGuidesEditWindow()
{
    // The children are members of this class and are destroyed before the ScreenPanel base, so
    // they are detached while both sides still exist.
    RemoveAllChildren();
}

void ItemGuidesEditWindow::OnDefsLoaded()
{
    // The header's definitions are the record's, read and written in its place.
    headerIcon.GetDef() = def.headerIcon;
    headerText.GetDef() = def.headerText;
    ScreenPanel::OnDefsLoaded();
}

void ItemGuidesEditWindow::SetModel(HeroKitWindowModel* model)
{
    _model = model;
    for (ItemGuideEditWindow& guide : guides)
        guide.SetModel(model);
}

void ItemGuidesEditWindow::RefreshNames()
{
    for (ItemGuideEditWindow& guide : guides)
        guide.RefreshName();
}

void ItemGuidesEditWindow::DropItem(const ItemGuideItemDragContext& context, const Point& position)
{
    bool handled = false;
    // The one flag runs through all three editors, so a drop taken by any of them skips the
    // clearing below. A sourceGuide of -1 marks a drag that began outside the guides, as
    // ItemPrerequisitesWindow sets it, and leaves no slot to clear.
    for (ItemGuideEditWindow& guide : guides)
        guide.DropItem(context, position, handled);
    // Dragged out of a guide and let go elsewhere: the item leaves the guide.
    if (!handled && context.sourceGuide != -1 && _model != nullptr)
        _model->SetItemGuideItem(context.sourceGuide, context.sourceSlot, "");
}

void ItemGuidesEditWindow::OnResetPressed(Button& button, ButtonPressType)
{
    if (!ASSERT_AS(&button == &_resetButton, "button == &_resetButton") ||
        !ASSERT_AS(_model != nullptr, "_model != NULL"))
        return;
    _model->LoadDefaultItemGuides();
    // Comes after the load, so the editors refresh their names from the restored guides.
    RefreshNames();
}
