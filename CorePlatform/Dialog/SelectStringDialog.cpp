#include "CorePlatform/Dialog/SelectStringDialog.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

#include <algorithm>
#include <vector>

SelectStringDialog* g_selectStringDialog = nullptr;

namespace
{
int32_t RunNothing(SelectStringDialog::Run& run)
{
    OUTPUT_PRINT("SelectStringDialog not shown (%s); taken as cancelled", run.caption);
    return SelectStringDialog::kResultCancel;
}
}

SelectStringDialog::SelectStringDialog()
    : selectStringDialogSize("SelectStringDialogSize", "User", Point(400, 200))
    , runner(&RunNothing)
{
}

SelectStringDialog::~SelectStringDialog()
{
    ASSERT(window == NULL);
    ASSERT(caption == NULL);
    ASSERT(initiallySelectedString == NULL);
    ASSERT(strings.Count() == 0);
}

void SelectStringDialog::RegisterSettings()
{
    if (g_settingSystem != nullptr)
        g_settingSystem->AddSetting(&selectStringDialogSize);
}

void SelectStringDialog::UnregisterSettings()
{
    if (g_settingSystem != nullptr)
        g_settingSystem->RemoveSetting(&selectStringDialogSize);
}

void SelectStringDialog::SetRunner(Runner newRunner)
{
    runner = newRunner ? std::move(newRunner) : Runner(&RunNothing);
}

SelectStringDialog::Text SelectStringDialog::Show(const char* caption_, const DynamicVector<Text>& strings_,
                                                  const char* initiallySelectedString_)
{
    caption = caption_ != nullptr ? caption_ : "";
    initiallySelectedString = initiallySelectedString_ != nullptr ? initiallySelectedString_ : "";
    strings = strings_;
    selectedString.Clear();
    const Point rememberedSize = selectStringDialogSize.GetValue();

    // The list sorts its entries; each keeps the index of its text among the strings given.
    std::vector<int32_t> order(static_cast<size_t>(strings.Count()));
    for (int32_t i = 0; i < strings.Count(); ++i)
        order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](int32_t a, int32_t b) { return StringCompareNoCase(strings[a], strings[b]) < 0; });
    DynamicVector<Text> rows;
    rows.SetMaxCount(strings.Count(), false);
    Run run;
    run.owner = window;
    run.caption = caption;
    run.rows = &rows;
    run.size = rememberedSize;
    for (const int32_t index : order)
    {
        // The last of several equal texts ends up selected.
        if (AreStringsEqual(strings[index], initiallySelectedString))
            run.initialRow = rows.Count();
        rows.PushBack(strings[index]);
    }

    const int32_t result = runner(run);
    if (result == kResultOk && run.chosenRow >= 0 && run.chosenRow < rows.Count())
        selectedString = strings[order[static_cast<size_t>(run.chosenRow)]];

    if (!(run.size == rememberedSize))
    {
        selectStringDialogSize.SetValue(run.size);
        selectStringDialogSize.NotifyChanged(false);
        if (g_settingSystem != nullptr)
            g_settingSystem->SaveChangedGroups();
    }

    caption = nullptr;
    initiallySelectedString = nullptr;
    strings.SetMaxCount(0, false);
    return selectedString;
}
