/*
 * Ties one guide's name entry and item slots to the hero kit model. Typed names go straight to the
 * model through OnTextChanged, while a name comes back through RefreshName, as setting a model
 * alone leaves the entry's text as it was. The slots read and write the model themselves; the
 * window only places them and passes them drops.
 */
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/TextEntry.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModel.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideEditWindowSharedDef.h"

// The item buttons are built from *this before the body runs, and their constructor already reads
// GuideIndex. guideIndex must therefore stay declared ahead of _itemButtons, or they would copy an
// unset value.
ItemGuideEditWindow::ItemGuideEditWindow(ShopItemViewHost& shop_, ItemGuideEditWindowSharedDef& sharedDef_,
                                         int32_t guideIndex_, ItemGuideEditWindowDef& def_)
    : ScreenPanel(kWindowName, def_)
    , shop(shop_)
    , sharedDef(sharedDef_)
    , def(def_)
    , guideIndex(guideIndex_)
{
    _nameEntry.SetMaxLength(kMaxNameLength);
    _nameEntry.SetTextChangedCallback(this);
    AddChild(_nameEntry);
    for (ItemGuideEditWindowItemButton& button : _itemButtons)
        AddChild(button);
}

ItemGuideEditWindow::~ItemGuideEditWindow()
{
    RemoveAllChildren();
    // The entry is a member and is still alive after this body, so it must not keep a pointer to
    // the window being destroyed.
    _nameEntry.SetTextChangedCallback(nullptr);
}

// The entry works on its own copy of def.nameEntry, so values read into def reach it only when
// this runs.
void ItemGuideEditWindow::OnDefsLoaded()
{
    // The entry's definition is the record's: its place comes from the shared layout.
    _nameEntry.GetDef() = def.nameEntry;
    ScreenPanel::OnDefsLoaded();
}

void ItemGuideEditWindow::RefreshName()
{
    if (_model == nullptr)
        return;
    const DynamicVector<Qor::ItemGuide>& guides = _model->GetSelectedHeroKit().itemGuides;
    // Setting the text is no edit: the model is not written back.
    _nameEntry.SetTextUtf8(guides.IsIndexValid(guideIndex) ? guides[guideIndex].guideName.GetBuffer() : "");
}

void ItemGuideEditWindow::OnTextChanged(TextEntry& entry)
{
    if (!ASSERT_AS(&entry == &_nameEntry, "textEntry == &_nameEntry") ||
        !ASSERT_AS(_model != nullptr, "_model != NULL"))
        return;
    // Sized by the entry's UTF-8 bound and not by kMaxNameLength, since one character can take
    // several bytes.
    char text[TextEntry::kUtf8BufferSize] = {};
    entry.GetTextUtf8(text, static_cast<int32_t>(sizeof(text)));
    _model->RenameItemGuide(guideIndex, text);
}

void ItemGuideEditWindow::OnAreaChanged()
{
    ScreenPanel::OnAreaChanged();
    const float scale = LayoutScale();
    // The front end lays its tree out before the definitions are read: the entry has no place yet.
    if (sharedDef.nameEntryLayout.isValid)
        _nameEntry.SetArea(sharedDef.nameEntryLayout.CalculateArea(Area(), scale));
    const Point& start = sharedDef.itemButtonStartTopLeft;
    const Point& size = sharedDef.itemButtonSize;
    for (int32_t i = 0; i < kItemButtonCount; ++i)
    {
        // Each left edge is computed from the start and cut to a whole number once, so rounding
        // does not add up from slot to slot. With start.x 10, size.x 50 and scale 1.5, slot 2
        // begins (10 + 2 * 50) * 1.5 = 165 to the right of the window's left edge and is 75 wide.
        const int32_t left = Area().left + static_cast<int32_t>(static_cast<float>(start.x + i * size.x) * scale);
        const int32_t top = Area().top + static_cast<int32_t>(static_cast<float>(start.y) * scale);
        _itemButtons[i].SetArea(Rect(left, top, left + static_cast<int32_t>(static_cast<float>(size.x) * scale),
                                     top + static_cast<int32_t>(static_cast<float>(size.y) * scale)));
    }
}

void ItemGuideEditWindow::DropItem(const ItemGuideItemDragContext& context, const Point& position, bool& handled)
{
    if (handled)
        return;
    for (int32_t i = 0; i < kItemButtonCount; ++i)
    {
        if (_itemButtons[i].Area().Contains(position))
        {
            // The drop counts as handled even if the slot changes nothing, as when an item is let
            // go over the slot it came from.
            _itemButtons[i].Drop(context);
            handled = true;
            return;
        }
    }
}
