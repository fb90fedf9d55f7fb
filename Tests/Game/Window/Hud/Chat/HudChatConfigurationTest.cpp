/*
 * Drives the saved chat layout through HudChatBed and an in-memory online platform: a test puts
 * JSON text into platform.files, calls Load and reads back the containers, or calls Save and reads
 * the file. Load uses what it can of a file and drops the rest, or falls back to the default
 * layout with a printed warning; the first table pins down which happens. The second table covers
 * how positions and sizes are limited by the root window. The remaining tests save a layout, load
 * it again and reset it.
 */
#include "Game/Window/Hud/Chat/HudChatConfiguration.h"

#include "Support/HudChatBed.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr const char* kVersionWarning = "WARNING : HudChatConfiguration version differs. Restoring defaults...";
constexpr const char* kEmptyWarning =
    "WARNING : HudChatConfiguration was not loaded from JSON properly. Restoring defaults...";
// The outer list holds the containers in order, the inner ones the tabs of one container.
const std::vector<std::vector<std::string>> kDefaultTypes = {{"General", "Combat"}, {"Steam"}, {"Twitch"}};

// Builds one container entry. types is pasted in raw, so a caller can pass numbers or objects as
// well as quoted names. layout begins with its own comma, so an empty string leaves the key out.
std::string Container(const std::string& types,
                      const std::string& layout = R"(, "layout": {"bottomLeftOffset": [10, -300], "size": [300, 120]})")
{
    return R"({"channelTypes": [)" + types + "]" + layout + "}";
}

// The caller joins several containers with commas. The result is a single line, unlike the
// indented form that Save writes.
std::string LayoutFile(const std::string& containers, int32_t version = 1)
{
    return R"({"version": )" + std::to_string(version) + R"(, "containers": [)" + containers + "]}";
}

struct LayoutFileCase
{
    const char* name;
    // None: no file at all.
    std::optional<std::string> file;
    std::vector<std::vector<std::string>> types;
    std::vector<std::string> warnings;
    bool isReported = false;
};

// Picks the chat configuration's warnings out of everything printed. Newlines at the end are cut,
// so the result compares equal to the constants above. A kept line starts with a letter, so
// find_last_not_of has something to find.
std::vector<std::string> ChatWarnings(const OutputCapture& output)
{
    std::vector<std::string> warnings;
    for (const std::string& line : output.Prints())
    {
        if (line.rfind("WARNING : HudChatConfiguration", 0) == 0)
            warnings.push_back(line.substr(0, line.find_last_not_of('\n') + 1));
    }
    return warnings;
}

class HudChatConfigurationTest : public testing::Test
{
protected:
    // The order of declaration matters: platform must exist before steam takes it, and steam
    // before the bed is built. Destruction runs the other way.
    OutputCapture output;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    HudChatBed bed;
};
} // namespace

TEST_F(HudChatConfigurationTest, EveryLayoutFileBuildsContainersEachChannelInOneAtMostThreeTabs)
{
    // Names are matched by case, so "general" is dropped, and a container left without tabs goes
    // too. If another container survives there is no warning; if none does, the defaults return
    // with one. A type stays in the first container that lists it, and a fourth tab is left out.
    // Cutting the file at 30 characters leaves {"version": 1, "containers": [ which does not
    // parse, so even its version counts as differing.
    const std::vector<LayoutFileCase> cases = {
        {"missing", std::nullopt, kDefaultTypes, {kEmptyWarning}},
        {"empty", "", kDefaultTypes, {kEmptyWarning}},
        {"version 2", LayoutFile(Container(R"("General")"), 2), kDefaultTypes, {kVersionWarning}},
        {"no version", R"({"containers": [)" + Container(R"("General")") + "]}", kDefaultTypes, {kVersionWarning}},
        {"wrong case", LayoutFile(Container(R"("general")") + "," + Container(R"("Steam")")), {{"Steam"}}, {}},
        {"only wrong case", LayoutFile(Container(R"("general")")), kDefaultTypes, {kEmptyWarning}},
        {"no layout", LayoutFile(Container(R"("Combat")", "")), {{"Combat"}}, {}},
        {"a type twice",
         LayoutFile(Container(R"("General", "General")") + "," + Container(R"("Twitch", "General")")),
         {{"General"}, {"Twitch"}},
         {}},
        {"four types",
         LayoutFile(Container(R"("Steam", "Twitch", "Combat", "General")")),
         {{"Steam", "Twitch", "Combat"}},
         {}},
        {"not strings", LayoutFile(Container(R"(1, {}, "Twitch")")), {{"Twitch"}}, {}},
        {"truncated", LayoutFile(Container(R"("General")")).substr(0, 30), kDefaultTypes, {kVersionWarning}},
        {"not an object", "[1, 2]", kDefaultTypes, {kVersionWarning}},
        {"above the bound",
         LayoutFile(Container(R"("Twitch")")) + std::string(HudChatConfiguration::kMaxFileBytes, ' '),
         kDefaultTypes,
         {kEmptyWarning},
         true},
    };
    for (const LayoutFileCase& c : cases)
    {
        // Cleared for each case, so that the missing case has no file left over from the one
        // before.
        platform.files.clear();
        if (c.file)
            platform.files[HudChatConfiguration::kFileName] = *c.file;
        OutputCapture capture;
        bed.chat.Load();
        EXPECT_EQ(bed.ContainerTypes(), c.types) << c.name;
        EXPECT_EQ(ChatWarnings(capture), c.warnings) << c.name;
        EXPECT_EQ(!capture.Reports().empty(), c.isReported) << c.name;
        // Whatever the file says, the containers must lie within the root; this covers the default
        // layout of the fallback rows too.
        const Rect& root = bed.chat.GetRootWindow().Area();
        for (int32_t i = 0; i < bed.chat.ContainerCount(); ++i)
        {
            const Rect& area = bed.chat.GetContainer(i).Area();
            EXPECT_TRUE(area.left >= root.left && area.right <= root.right && area.top >= root.top &&
                        area.bottom <= root.bottom)
                << c.name << " " << i;
        }
    }
}

TEST_F(HudChatConfigurationTest, SizesAndOffsetsAreRaisedToTheMinimumAndKeptInsideTheRoot)
{
    struct Case
    {
        const char* name;
        std::string layout;
        Rect area;
    };
    // One tab: at least 100 wide and 30 high, inside 1280 x 720.
    const std::vector<Case> cases = {
        {"no layout", "", Rect(0, 690, 100, 720)},
        {"negative size", R"(, "layout": {"bottomLeftOffset": [20, -400], "size": [-50, -9]})",
         Rect(20, 320, 120, 350)},
        {"huge offset", R"(, "layout": {"bottomLeftOffset": [2000000000, 2000000000], "size": [300, 100]})",
         Rect(980, 620, 1280, 720)},
        {"huge size", R"(, "layout": {"bottomLeftOffset": [-2000000000, -2000000000], "size": [2000000000, 5]})",
         Rect(0, 0, 1280, 30)},
        {"kept", R"(, "layout": {"bottomLeftOffset": [10, -300], "size": [300, 120]})", Rect(10, 420, 310, 540)},
    };
    for (const Case& c : cases)
    {
        platform.files[HudChatConfiguration::kFileName] = LayoutFile(Container(R"("General")", c.layout));
        bed.chat.Load();
        ASSERT_EQ(bed.chat.ContainerCount(), 1) << c.name;
        EXPECT_EQ(bed.chat.GetContainer(0).Area(), c.area) << c.name;
        const HudChatChannelContainerWindow& container = bed.chat.GetContainer(0);
        // The container reports the limited values and not those of the file: without a layout the
        // offset is (0, 690 - 720), which is (0, -30).
        EXPECT_EQ(container.BottomLeftOffset(), Point(c.area.left, c.area.top - 720)) << c.name;
        EXPECT_EQ(container.GetSize(), Size(c.area.right - c.area.left, c.area.bottom - c.area.top)) << c.name;
    }
    // The streamed [0] is evaluated only when the check fails, and then there is at least one
    // report to index.
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatConfigurationTest, AMovedLayoutIsSavedInItsFormAndLoadsBackTheSame)
{
    bed.chat.Load();
    ASSERT_EQ(bed.ContainerTypes(), kDefaultTypes);
    // The bottom is 720 - 200 = 520 and the top 520 - 150 = 370. The next container ends at 370 -
    // 6 = 364 and starts at 214. The third ends at 208 and starts at 58, which is the -662 of the
    // Twitch entry below.
    EXPECT_EQ(bed.chat.GetContainer(0).Area(), Rect(0, 370, 400, 520)) << "150 high, 200 above the bottom";
    EXPECT_EQ(bed.chat.GetContainer(1).Area(), Rect(0, 214, 400, 364)) << "6 above the first";
    // Moving one container leaves the others in place, so in the saved text just the Steam entry
    // departs from the default.
    bed.chat.GetContainer(1).Place(Point(50, -500), Size(350, 140));
    bed.chat.Save();
    const std::string expected = R"({
    "version": 1,
    "containers": [
        {
            "channelTypes": [
                "General",
                "Combat"
            ],
            "layout": {
                "bottomLeftOffset": [
                    0,
                    -350
                ],
                "size": [
                    400,
                    150
                ]
            }
        },
        {
            "channelTypes": [
                "Steam"
            ],
            "layout": {
                "bottomLeftOffset": [
                    50,
                    -500
                ],
                "size": [
                    350,
                    140
                ]
            }
        },
        {
            "channelTypes": [
                "Twitch"
            ],
            "layout": {
                "bottomLeftOffset": [
                    0,
                    -662
                ],
                "size": [
                    400,
                    150
                ]
            }
        }
    ]
})";
    EXPECT_EQ(platform.files[HudChatConfiguration::kFileName], expected);
    // A second bed on the same platform has not seen the move, so what it shows must come from the
    // saved file.
    HudChatBed other;
    other.chat.Load();
    EXPECT_EQ(other.chat.GetContainer(1).Area(), Rect(50, 220, 400, 360));
    other.chat.Save();
    EXPECT_EQ(platform.files[HudChatConfiguration::kFileName], expected) << "byte for byte";
    // The first Load found no file and may have printed one warning. A second one would mean that
    // the saved file was refused.
    EXPECT_TRUE(ChatWarnings(output).empty() || ChatWarnings(output).size() == 1u);
}

TEST_F(HudChatConfigurationTest, AFailedSaveLeavesTheOldFileAndAResetWritesTheDefault)
{
    platform.files[HudChatConfiguration::kFileName] = LayoutFile(Container(R"("Twitch")"));
    bed.chat.Load();
    platform.canWrite = false;
    bed.chat.Save();
    // Save writes an indented form, so even a write of the same layout would have changed this
    // single line.
    EXPECT_EQ(platform.files[HudChatConfiguration::kFileName], LayoutFile(Container(R"("Twitch")")));
    platform.canWrite = true;
    // The command is typed into one channel but restores the containers of all of them.
    bed.chat.GetChannelWindow(HudChatChannelType::Twitch).ExecuteText("/resetlayout");
    EXPECT_EQ(bed.ContainerTypes(), kDefaultTypes);
    bed.chat.Save();
    // Both sides go through ToJson, so the file is compared by the layout it holds and not by its
    // formatting.
    EXPECT_EQ(
        std::string(HudChatConfiguration::FromJson(platform.files[HudChatConfiguration::kFileName].c_str()).ToJson()),
        std::string(HudChatConfiguration::BuildDefault(bed.chat.GetDef().defaults).ToJson()));
}
