// The merge both kinds of alias table build a skin's table with: the default table's aliases in
// their order, each replaced by the override of the same name when there is one. An override the
// default table lacks is reported and dropped, so a skin cannot add aliases nobody names.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstring>

// The first alias named exactly name (case matters), or null.
template <typename Alias>
Alias* FindAliasByName(const DynamicVector<Alias>& aliases, const char* name)
{
    if (!ASSERT(name != nullptr))
        return nullptr;
    for (int32_t i = 0; i < aliases.Count(); ++i)
    {
        const char* aliasName = aliases[i].name;
        if (ASSERT(aliasName != nullptr) && std::strcmp(aliasName, name) == 0)
            return const_cast<Alias*>(&aliases[i]);
    }
    return nullptr;
}

// Fills merged (which must be empty: a table is built once) from the two tables.
template <typename Alias>
void MergeAliasTables(DynamicVector<Alias>& merged, const DynamicVector<Alias>& defaults,
                      const DynamicVector<Alias>& overrides)
{
    if (!ASSERT_AS(merged.Count() == 0, "aliases.Count() == 0"))
        return;
    merged.SetMaxCount(defaults.Count(), false);
    for (int32_t i = 0; i < defaults.Count(); ++i)
    {
        const Alias* replacement = FindAliasByName(overrides, defaults[i].name);
        merged.PushBack() = replacement != nullptr ? *replacement : defaults[i];
    }
    for (int32_t i = 0; i < overrides.Count(); ++i)
    {
        if (FindAliasByName(defaults, overrides[i].name) == nullptr)
            REPORT_ERROR("Found effect alias that doesn't exist in default table: %s",
                         static_cast<const char*>(overrides[i].name));
    }
}
