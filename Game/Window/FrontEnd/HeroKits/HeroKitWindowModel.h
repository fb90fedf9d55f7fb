// The hero kits of one hero and the kit the user is looking at or editing: the data source, the
// kit list (entry i is page i), the working copy of the selected kit with its item guide selection,
// and the change marking that stores an edit of the selected kit back into the list and keeps it
// pending for upload. Here: the item guides of the selected kit, renamed, set, swapped, reset to the
// hero's defaults, and exchanged as JSON text (the shop's clipboard): an array of objects with
// "guideName" (a string) and "itemNames" (an array of strings, an empty one an empty slot), written
// with four spaces of indent. Text that is not an array of guide objects leaves the guides as they
// were; guides, items and names beyond what the shop's editors hold are cut, with a log line.
// Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/Window/FrontEnd/HeroKits/HeroKitWindowModelDataSource.h"

#include <cstdint>

class HeroKitWindowModel
{
public:
    static constexpr int32_t MaxHeroItemGuideItemCount = 6;
    // What the shop's guide editors hold, and so what a pasted text keeps.
    static constexpr int32_t kMaxPastedGuideCount = 3;
    static constexpr int32_t kMaxGuideNameLength = 32;
    static constexpr const char* kJsonName = "heroItemGuides";

    explicit HeroKitWindowModel(HeroKitWindowModelDataSource dataSource);
    HeroKitWindowModel(const HeroKitWindowModel&) = delete;
    HeroKitWindowModel& operator=(const HeroKitWindowModel&) = delete;

    // The hero and its kits, as the syncs load them; no page is selected yet.
    void SetHeroKits(const char* heroName, const DynamicVector<Qor::HeroKit>& kits);
    // The page's kit becomes the selected kit, given the hero's default guides when it has none;
    // the guide selection 0, or -1 without guides. Unless forced, the selected page again does
    // nothing.
    void SelectPage(int32_t pageIndex, bool force);

    HeroKitWindowModelDataSource GetDataSource() const { return _dataSource; }
    const char* GetHeroName() const { return _heroName.GetBuffer(); }
    const DynamicVector<Qor::HeroKit>& GetHeroKits() const { return _heroKits; }
    const Qor::HeroKit& GetSelectedHeroKit() const { return _selectedHeroKit; }
    bool HasPendingUpload() const { return _hasPendingUpload; }
    int32_t GetSelectedItemGuideIndex() const { return _selectedHeroItemGuideIndex; }

    // With wrap; nothing without guides.
    void SelectNextItemGuide();
    void SelectPreviousItemGuide();
    // Null for none.
    const Qor::ItemGuide* GetSelectedItemGuide() const;
    // The empty text for either index out of range.
    const char* GetItemGuideItemName(int32_t guideIndex, int32_t itemIndex) const;
    void RenameItemGuide(int32_t guideIndex, const char* name);
    // itemIndex 0 to 5; the guide's items padded with empty names up to it.
    void SetItemGuideItem(int32_t guideIndex, int32_t itemIndex, const char* itemName);
    void SwapItemGuideItems(int32_t guideIndex, int32_t itemIndexA, int32_t itemIndexB);
    // Two places of any guides exchange their items.
    void SwapItemGuideItems(int32_t guideIndexA, int32_t itemIndexA, int32_t guideIndexB, int32_t itemIndexB);
    // The hero's default item guides (its unit definition's).
    void LoadDefaultItemGuides();
    void ResetItemGuideSelection();

    void WriteItemGuidesJson(DynamicString& out) const;
    // False, the guides as they were, for text that is not an array of guide objects.
    bool ReadItemGuidesJson(const char* text);

private:
    void MarkSelectedHeroKitChanged();
    bool CanEdit() const;

    HeroKitWindowModelDataSource _dataSource;
    DynamicString _heroName;
    DynamicVector<Qor::HeroKit> _heroKits;
    Qor::HeroKit _selectedHeroKit;
    bool _hasPendingUpload = false;
    int32_t _selectedHeroItemGuideIndex = -1;
};
