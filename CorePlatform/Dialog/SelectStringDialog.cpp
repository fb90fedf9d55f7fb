#include "CorePlatform/Dialog/SelectStringDialog.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"
#include "CorePlatform/Posix/ZenityProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

SelectStringDialog* g_selectStringDialog = nullptr;

namespace
{
constexpr const char* kDialogName = "SelectStringDialog";

int32_t RunNothing(SelectStringDialog::Run& run)
{
    OUTPUT_PRINT("SelectStringDialog not shown (%s); taken as cancelled", run.caption);
    return SelectStringDialog::kResultCancel;
}

// A list row is one line of zenity's input.
std::string OneLine(const char* text)
{
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

// The row whose index zenity printed; -1 for none or anything else.
int32_t ParseChosenRow(const std::string& printed, int32_t rowCount)
{
    const size_t end = printed.find_first_of("\n|");
    const std::string text = printed.substr(0, end);
    if (text.empty())
        return -1;
    char* parsedEnd = nullptr;
    errno = 0;
    const long row = std::strtol(text.c_str(), &parsedEnd, 10);
    if (errno != 0 || *parsedEnd != '\0' || row < 0 || row >= rowCount)
        return -1;
    return static_cast<int32_t>(row);
}

// The list in zenity: a radio list whose hidden second column is each row's index, so the
// answer names the row even among equal texts. The rows go in through standard input.
int32_t RunZenityList(SelectStringDialog::Run& run)
{
    if (ZenityProcess::AreDialogsSuppressed() || ZenityProcess::FindProgram().empty())
        return RunNothing(run);
    std::vector<std::string> arguments = {"--list",          "--radiolist",      std::string("--title=") + run.caption,
                                          "--column=",       "--column=Row",     "--column=Text",
                                          "--hide-column=2", "--print-column=2", "--hide-header"};
    if (run.size.x > 0 && run.size.y > 0)
    {
        arguments.push_back("--width=" + std::to_string(run.size.x));
        arguments.push_back("--height=" + std::to_string(run.size.y));
    }
    std::string rows;
    for (int32_t i = 0; i < run.rows->Count(); ++i)
    {
        rows += i == run.initialRow ? "TRUE\n" : "FALSE\n";
        rows += std::to_string(i) + "\n";
        rows += OneLine((*run.rows)[i]) + "\n";
    }
    std::string printed;
    if (!ZenityProcess::Run(arguments, kDialogName, rows, printed))
        return SelectStringDialog::kResultCancel;
    run.chosenRow = ParseChosenRow(printed, run.rows->Count());
    return SelectStringDialog::kResultOk;
}
}

SelectStringDialog::SelectStringDialog()
    : selectStringDialogSize("SelectStringDialogSize", "User", Point(400, 200))
    , runner(&RunZenityList)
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
    runner = newRunner ? std::move(newRunner) : Runner(&RunZenityList);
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
