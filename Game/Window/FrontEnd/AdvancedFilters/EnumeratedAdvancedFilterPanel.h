// A filter that stands for one value of an enumerated kind and labels itself with that value's
// text from the world constants' table of the kind. The kinds differ only in their table and in
// whether a value outside it is reported; either way the label is then empty.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFilterPanel.h"

#include <cstdint>

class StringId;

class EnumeratedAdvancedFilterPanel : public AdvancedFilterPanel
{
public:
    EnumeratedAdvancedFilterPanel(const char* name, int32_t value);

    int32_t GetValue() const { return value; }
    // The value's text; empty without world constants or for a value outside the table.
    void GetLabelText(char* buffer, int32_t capacity) const override;

protected:
    // The table's entry for the value, or null.
    virtual const StringId* ValueString(int32_t tableValue) const = 0;
    // The element of a fixed table at the value, or null past its end, reported where isReported.
    template <typename Table>
    static const auto* TableEntry(const Table& table, int32_t tableValue, bool isReported)
    {
        const bool isInside = table.IsIndexValid(tableValue);
        if (!isInside && isReported)
            ReportOutside();
        return isInside ? &table[tableValue] : nullptr;
    }

private:
    static void ReportOutside();

    int32_t value;
};
