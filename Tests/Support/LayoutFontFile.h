// A font file for layout tests whose glyphs are all 10 x 20 with an advance of 10 on a 200 x 100
// page ("layout_page.tga"), 20 pixels a line at a size of 20; "A" then "V" is kerned by -2. Only the
// characters of kLayoutFontCharacters have glyphs. And a data folder's font system of one font,
// "Debug", drawn with it at its own size.
#pragma once

#include "Support/FontFileBytes.h"
#include "Support/ScopedDataFolder.h"

#include <cstdint>
#include <string>
#include <vector>

inline const std::string kLayoutFontCharacters = " ?abcdefghAV";

inline std::vector<uint8_t> LayoutFontFile(uint16_t fontSize = 20)
{
    std::vector<FontFileChar> chars;
    for (size_t i = 0; i < kLayoutFontCharacters.size(); ++i)
    {
        FontFileChar c;
        c.id = static_cast<uint8_t>(kLayoutFontCharacters[i]);
        c.x = static_cast<uint16_t>(10 * i);
        c.width = 10;
        c.height = 20;
        c.xadvance = 10;
        chars.push_back(c);
    }
    FontFileBytes file;
    file.Info(fontSize).Common(20, 16, 200, 100, 1).Pages({"layout_page.tga"}).Chars(chars).Kerning({{'A', 'V', -2}});
    return file.bytes;
}

// The manifest, a font set "Test" of the font "Debug" over the layout file, the file and its page.
inline void WriteLayoutDebugFont(ScopedDataFolder& data)
{
    data.Write("Font/_FontManifest.fontManifest",
               "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Test\"\r\n");
    data.Write("Font/Test.fontSet", "\xEF\xBB\xBFTXT\r\n"
                                    "versionNumber 0\r\n"
                                    "fontCount 1\r\n"
                                    "font\r\n\tid \"Debug\"\r\n\tosFileName \"layout\"\r\n\ttypefaceHeight 20\r\n"
                                    "\thasDropShadow false\r\n");
    data.Write("Font/layout.fnt", LayoutFontFile());
    data.Write("Texture/layout_page.tga", std::string("page"));
}
