// The account ids of the players whom the user ignores: chat and voice from them are suppressed by
// whoever asks IsIgnored. Kept in the user's cloud as "ignore_list.json", ids as decimal strings so
// that 64-bit values survive JSON. The file is outside input: a missing, empty or broken file leaves
// an empty list, and an entry that is not a whole signed 64-bit decimal is logged and skipped.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class IgnoreList
{
public:
    static constexpr const char* kFileName = "ignore_list.json";

    IgnoreList() = default;
    IgnoreList(const IgnoreList&) = delete;
    IgnoreList& operator=(const IgnoreList&) = delete;

    // Refused, with the assertion "CanAddAccountToIgnore(accountId)", unless CanAddAccountToIgnore.
    void AddAccountToIgnore(int64_t accountId);
    // Not 0, not the user's own Steam id and not in the list.
    bool CanAddAccountToIgnore(int64_t accountId) const;
    // Removes the first entry of the id, keeping the others' order; an absent id is refused.
    void RemoveAccountToIgnore(int64_t accountId);
    bool CanRemoveAccountToIgnore(int64_t accountId) const { return IsIgnored(accountId); }
    bool IsIgnored(int64_t accountId) const { return ignoredAccountIds.Contains(accountId); }

    // Empties the list, then reads the cloud file.
    void Load();
    // Writes the whole list to the cloud file; isChanged stays as it is.
    void Save();
    // The list from a JSON text, emptied first (no check for duplicates, 0 or the own id); and the
    // JSON text of the list.
    void Parse(const char* text);
    DynamicString ToJson();

    // In insertion order.
    DynamicVector<int64_t> ignoredAccountIds;
    // Set by every add and remove.
    bool isChanged = false;
};
