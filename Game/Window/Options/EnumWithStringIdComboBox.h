// The combo box of an enumerated setting: one item per value of the enumeration that is not
// excluded, in value order, each item's data its value and its text the owner's StringId for that
// value (a fixed table the owner keeps, usually read from its page's definition). Main thread only.
#pragma once

#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Window/Screen/ScreenComboBox.h"

#include <cstdint>

class EnumWithStringIdComboBox : public ScreenComboBox
{
public:
    static constexpr int32_t kMaxExcludedValues = 16;

    explicit EnumWithStringIdComboBox(const char* name);
    ~EnumWithStringIdComboBox() override;
    EnumWithStringIdComboBox(const EnumWithStringIdComboBox&) = delete;
    EnumWithStringIdComboBox& operator=(const EnumWithStringIdComboBox&) = delete;

    // The text of each value 0 .. count - 1; not owned, outlives the combo box.
    void SetStringIds(const StringId* ids, int32_t count);
    // A value left out by the next Fill; excluding one twice is reported.
    void AddExcludedValue(int32_t value);
    // The items again, one per value that is not excluded, with nothing selected.
    void Fill();
    // Selects the item whose data is value; a value no item holds leaves nothing selected.
    void SelectValue(int32_t value);

    // The table's text of the item's value; a value outside the table is reported and empty.
    const char* GetItemText(const ComboBoxItemRenderRecord& record) override;

private:
    const StringId* stringIds = nullptr;
    int32_t stringIdCount = 0;
    FixedVector<int32_t, kMaxExcludedValues> excludedValues;
};
