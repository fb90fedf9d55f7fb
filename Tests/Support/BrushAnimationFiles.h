// Brush animation files of a test's own: the text of a ".brushAnimation" file and a data folder's
// manifest listing the animations, for the brush animation system to set up from.
#pragma once

#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct BrushAnimationText
{
    std::string framesPerSecond = "20";
    int32_t totalFrameCount = 10;
    std::string textureName = "sheet";
    int32_t columnCount = 10;
    int32_t rowCount = 1;
    bool cacheRowFirst = true;
    std::string startTopLeft = "0, 0";
    std::string size = "8, 8";
    std::string stride = "8, 8";

    std::string Text() const
    {
        return "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nframesPerSecond " + framesPerSecond + "\r\ntotalFrameCount " +
               std::to_string(totalFrameCount) + "\r\nbrushAtlas\r\n\ttextureName \"" + textureName +
               "\"\r\n\tcolumnCount " + std::to_string(columnCount) + "\r\n\trowCount " + std::to_string(rowCount) +
               "\r\n\tcacheRowFirst " + (cacheRowFirst ? "true" : "false") + "\r\n\tstartTopLeft " + startTopLeft +
               "\r\n\tsize " + size + "\r\n\tstride " + stride + "\r\n";
    }
};

// The manifest of the names, in their order; returns its path.
inline std::string WriteBrushAnimationManifest(const ScopedDataFolder& data, const std::vector<std::string>& names)
{
    std::string text =
        "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount " + std::to_string(names.size()) + "\r\n";
    for (const std::string& name : names)
        text += "manifestItem \"" + name + "\"\r\n";
    return data.Write("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest", text);
}

// The animation's file; returns its path.
inline std::string WriteBrushAnimation(const ScopedDataFolder& data, const std::string& name, const std::string& text)
{
    return data.Write("BrushAnimation/" + name + ".brushAnimation", text);
}

// A file of the shipped data ("BrushAnimation/LoadingSpinner.brushAnimation"), empty when missing.
inline std::string ReadShippedBrushAnimationData(const std::string& relativePath)
{
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
