/*
 * Parses the input, saves the flags as JSON, parses that and compares both the flags and a second
 * save.
 */
#include "Fuzz/FuzzUiTipRegistry.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Window/UiTips/UiTipRegistry.h"

#include <cstring>
#include <string>

void FuzzUiTipRegistry(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    // The input has no terminator, so it is copied; a zero byte inside it ends the parsed text
    // early.
    const std::string text(reinterpret_cast<const char*>(data), size);
    UiTipRegistry loaded;
    loaded.Parse(text.c_str());

    const DynamicString saved = loaded.ToJson();
    UiTipRegistry reloaded;
    reloaded.Parse(saved);
    bool isSame = true;
    for (int32_t i = 0; isSame && i < kUiTipTypeCount; ++i)
        isSame = reloaded.IsShown(static_cast<UiTipType>(i)) == loaded.IsShown(static_cast<UiTipType>(i));
    FUZZ_CHECK(isSame);
    FUZZ_CHECK(std::strcmp(reloaded.ToJson(), saved) == 0);
}
