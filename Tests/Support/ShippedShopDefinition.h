// The shipped "ShopWindow.window" read into a shop's definition, as the program reads it.
#pragma once

#include "Game/Window/Hud/ShopWindow/ShopWindow.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ReadWholeFile.h"
#include "Support/TestPaths.h"

#include <string>

// False after a report of the read.
inline bool ReadShippedShopDefinition(ShopWindow& window)
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Window/ShopWindow.window");
    const size_t version = text.find("versionNumber");
    if (version == std::string::npos)
        return false;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, text.substr(text.find('\n', version) + 1), window.GetShopDef());
    return result.IsClean() && !result.failed;
}
