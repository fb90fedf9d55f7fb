/*
 * Parses the input into a list of ids and puts it through one save and reload, comparing ids by
 * position and then the two saved texts.
 */
#include "Fuzz/FuzzIgnoreList.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Core/IgnoreList.h"

#include <cstring>
#include <string>

void FuzzIgnoreList(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    const std::string text(reinterpret_cast<const char*>(data), size);
    IgnoreList loaded;
    loaded.Parse(text.c_str());

    const DynamicString saved = loaded.ToJson();
    IgnoreList reloaded;
    reloaded.Parse(saved);
    // Unequal counts stop the loop before it indexes either list.
    bool isSame = reloaded.ignoredAccountIds.Count() == loaded.ignoredAccountIds.Count();
    for (int32_t i = 0; isSame && i < loaded.ignoredAccountIds.Count(); ++i)
        isSame = reloaded.ignoredAccountIds[i] == loaded.ignoredAccountIds[i];
    FUZZ_CHECK(isSame);
    FUZZ_CHECK(std::strcmp(reloaded.ToJson(), saved) == 0);
}
