// The diagnostics report: its layout over containers built by hand, and the
// report of this machine written by the render device.
#include "CorePlatform/OpenGl/GlDiagnosticsReport.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedGlDevice.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Every container and property the report's lines name, with the given display and sound devices.
GlDiagnosticsContainer DiagnosticsRoot(const std::vector<std::string>& cards, const std::string& soundName)
{
    // The child order matters to callers: system info is children[0], the displays children[1] and
    // the files container last. The missing-parts test removes pieces by these positions, so a new
    // container has to go in with care.
    GlDiagnosticsContainer root;
    // Each reference returned by AddChild is done with before its parent gets another child, so
    // none has to stay valid while a list of children grows.
    GlDiagnosticsContainer& system = root.AddChild("DxDiag_SystemInfo");
    for (const char* property :
         {"szTimeEnglish", "szMachineNameEnglish", "szOSExLongEnglish", "szLanguagesEnglish",
          "szSystemManufacturerEnglish", "szSystemModelEnglish", "szProcessorEnglish", "szPhysicalMemoryEnglish",
          "szPageFileEnglish", "szWindowsDir", "szDirectXVersionLongEnglish", "szSetupParamEnglish", "szDxDiagVersion"})
        system.Add(property, "");
    // Index 1 is szMachineNameEnglish, the second name in the list above. Reordering that list
    // would put the host name on another line of the report.
    system.properties[1].second = "build-host";
    GlDiagnosticsContainer& displays = root.AddChild("DxDiag_DisplayDevices");
    for (size_t i = 0; i < cards.size(); ++i)
    {
        // Containers are named from 0 while the report numbers cards from 1, so container "0" is
        // printed as "1: ...".
        GlDiagnosticsContainer& display = displays.AddChild(std::to_string(i));
        display.Add("szDescription", cards[i]);
        display.Add("szNotesEnglish", "No problems found.");
    }
    GlDiagnosticsContainer& sound = root.AddChild("DxDiag_DirectSound").AddChild("DxDiag_SoundDevices");
    GlDiagnosticsContainer& device = sound.AddChild("0");
    device.Add("szDescription", soundName);
    device.Add("szNotesEnglish", "");
    // The whitespace on both sides is deliberate: the expected line is "Input Tab: No problems
    // found." with the tab, blank and line break gone.
    root.AddChild("DxDiag_DirectInput").Add("szInputNotesEnglish", "\t No problems found.\r\n");
    root.AddChild("DxDiag_DirectXFiles").Add("szDXFileNotesEnglish", "");
    return root;
}

std::string ReportText(const GlDiagnosticsContainer& root)
{
    std::string text;
    GlDiagnosticsReport::Write(root, text);
    return text;
}
}

TEST(GlDiagnosticsReportTest, SeveralDisplaysAreNumberedAndValuesLoseTheirLineBreaks)
{
    OutputCapture capture;
    struct Case
    {
        std::vector<std::string> cards;
        std::string expectedLines;
    };
    const Case cases[] = {
        {{"Display 0 (renderer)"}, "           Card name: 1: Display 0 (renderer)\r\n"},
        {{"Display 0 (renderer)", "Display 1 (renderer)\n"},
         "           Card name: 1: Display 0 (renderer)\r\n           Card name: 2: Display 1 (renderer)\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cards.size());
        const std::string text = ReportText(DiagnosticsRoot(c.cards, "  Loopback\n"));
        // The search text joins the heading, the card lines and an empty line. An additional card,
        // or anything else between the heading and that empty line, makes the search fail.
        const std::string section = "Display Devices\r\n------------------------------------------\r\n";
        ASSERT_NE(std::string::npos, text.find(section + c.expectedLines + "\r\n")) << text;
        // Labels are right-aligned to 20 columns: "Description" has 11 characters and so gets 9
        // blanks in front. The sound name went in with two leading blanks and a newline, and comes
        // out trimmed.
        EXPECT_NE(std::string::npos, text.find("         Description: 1: Loopback\r\n")) << text;
        EXPECT_NE(std::string::npos, text.find("           Input Tab: No problems found.\r\n")) << text;
        EXPECT_NE(std::string::npos, text.find("        Machine Name: build-host\r\n")) << text;
        // The full dump names each property by its path.
        EXPECT_NE(std::string::npos, text.find("DxDiag_DisplayDevices.0.szDescription = Display 0 (renderer)\r\n"))
            << text;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(GlDiagnosticsReportTest, MissingContainerOrPropertyIsReportedAndTheReportGoesOn)
{
    OutputCapture capture;
    GlDiagnosticsContainer root = DiagnosticsRoot({"Display 0"}, "Loopback");
    // children[1] is the display container and its children[0] the single card; szNotesEnglish was
    // added last, so pop_back takes exactly that property.
    root.children[1].children[0].properties.pop_back(); // the display's notes
    root.children.pop_back();                           // the files container
    const std::string text = ReportText(root);
    // The two gaps raise two asserts in all, and neither stops the writing.
    EXPECT_EQ((std::vector<std::string>{"false", "SUCCEEDED(hr)"}), capture.Asserts());
    // A missing property keeps its label and shows the error text where the value would stand,
    // while a missing container, checked next, loses its whole line.
    EXPECT_NE(std::string::npos, text.find("Display Tab: Bad property name: szNotesEnglish\r\n")) << text;
    EXPECT_EQ(std::string::npos, text.find("DirectX Files:")) << text;
    // The card list comes after the notes section, so finding it shows that writing went on past
    // both gaps.
    EXPECT_NE(std::string::npos, text.find("Card name: 1: Display 0\r\n")) << text;
}

TEST(GlDiagnosticsReportTest, DeviceWritesThisMachinesReportWithEveryTitleAndLabel)
{
    // Locals are destroyed in reverse order, so the device goes first, then the platform systems,
    // and the folder last.
    ScopedTempFolder folder;
    ScopedPlatformSystems platform;
    ScopedGlDevice scoped;
    ASSERT_TRUE(scoped.IsCreated());
    const std::string path = folder / "dxdiag.txt";
    ASSERT_TRUE(scoped.Device().WriteDxDiagReport(path.c_str()));
    // Binary mode keeps the "\r\n" pairs as written; the pieces searched for below contain them.
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();

    const std::string divider = "------------------------------------------\r\n";
    const auto title = [&](const char* text) { return divider + text + "\r\n" + divider; };
    // "Card name" has 9 characters and gets 11 blanks. A label must not exceed 20 characters,
    // because the unsigned subtraction would wrap to a huge count; the longest here have 19.
    const auto label = [](const std::string& text) { return std::string(20 - text.size(), ' ') + text + ": "; };
    std::vector<std::string> expected = {divider + "Varnholt Games DirectX Diagnostic Data\r\n" + divider + "\r\n",
                                         title("System Information")};
    for (const char* text : {"Time of this report", "Machine Name", "Operating System", "Language",
                             "System Manufacturer", "System Model", "Processor", "Memory", "Page File", "Windows Dir",
                             "DirectX Version", "DX Setup Parameters", "DxDiag Version"})
        expected.push_back(label(text));
    expected.push_back(title("DxDiag Notes"));
    for (const char* text : {"Display Tab", "Sound Tab", "Input Tab", "DirectX Files"})
        expected.push_back(label(text));
    expected.insert(expected.end(), {title("Display Devices"), label("Card name"), title("Sound Devices"),
                                     title("All DirectX Diagnostic Data")});
    size_t position = 0;
    for (const std::string& piece : expected)
    {
        const size_t found = text.find(piece, position);
        ASSERT_NE(std::string::npos, found) << "missing in order: " << piece << "\n" << text;
        // The next search starts at the beginning of this match, not behind it, so pieces may
        // overlap but cannot come earlier in the text. Two equal pieces in a row would both match
        // one place.
        position = found;
    }
    // The offscreen driver's one display, with the renderer that draws on it.
    EXPECT_NE(std::string::npos, text.find("           Card name: 1: ")) << text;
    EXPECT_EQ(std::string::npos, text.find("Card name: 2: ")) << text;
    EXPECT_NE(std::string::npos, text.find("llvmpipe")) << text;

    // The parent folders do not exist, so the file cannot be opened and the failure has to come
    // back as false.
    EXPECT_FALSE(scoped.Device().WriteDxDiagReport((folder / "no/such/folder/dxdiag.txt").c_str()));
}
