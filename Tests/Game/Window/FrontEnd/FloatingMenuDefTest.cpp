// The floating menu's definition: its keys in their order with one button definition per action,
// a read and write pair that keeps every field, and a button asked for by an action outside the list.
#include "Game/Window/FrontEnd/FloatingMenuDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Also records four-integer values (the margins), which the recording archive leaves out.
class MarginsRecordingArchive : public VectorRecordingArchive
{
public:
    void WriteInt4(const char* label, const Int4& value) override
    {
        AddEntry(label, std::to_string(value[0]) + " " + std::to_string(value[1]) + " " + std::to_string(value[2]) +
                            " " + std::to_string(value[3]));
    }
};

FloatingMenuDef FilledDef()
{
    FloatingMenuDef def;
    def.underlay.SetName("FloatingMenuUnderlay");
    def.cursorOffset = Point{6, -3};
    def.menuWidth = 180;
    def.buttonEdgeMargins.left = 4;
    def.buttonEdgeMargins.top = 5;
    def.buttonEdgeMargins.right = 6;
    def.buttonEdgeMargins.bottom = 7;
    def.buttonHeight = 24;
    def.buttonStyle.SetName("FloatingMenuButton");
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
    {
        const std::string name = ToString(static_cast<FloatingMenuAction>(action));
        def.buttonDefs[action].icon.SetName(("Icon" + name).c_str());
        def.buttonDefs[action].text.SetId(("FloatingMenu" + name).c_str());
    }
    return def;
}

bool SameDef(const FloatingMenuDef& a, const FloatingMenuDef& b)
{
    bool same = std::string(a.underlay.GetName()) == b.underlay.GetName() && a.cursorOffset.x == b.cursorOffset.x &&
                a.cursorOffset.y == b.cursorOffset.y && a.menuWidth == b.menuWidth &&
                a.buttonEdgeMargins == b.buttonEdgeMargins && a.buttonHeight == b.buttonHeight &&
                std::string(a.buttonStyle.Name()) == b.buttonStyle.Name();
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
    {
        same = same && std::string(a.buttonDefs[action].icon.GetName()) == b.buttonDefs[action].icon.GetName() &&
               std::string(a.buttonDefs[action].text.GetId()) == b.buttonDefs[action].text.GetId();
    }
    return same;
}

TEST(FloatingMenuDefTest, TheKeysComeInTheirOrderWithOneButtonPerActionUnderItsName)
{
    FloatingMenuDef def = FilledDef();
    MarginsRecordingArchive archive;
    def.Write(archive);

    // Only the definition's own level: nested objects' keys are skipped.
    Strings topLevel;
    int32_t depth = 0;
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        if (entry.value == "}")
        {
            --depth;
            continue;
        }
        if (depth == 0)
            topLevel.push_back(entry.label);
        if (entry.value == "{")
            ++depth;
    }
    Strings expected{"layout",       "underlay",   "cursorOffset", "menuWidth", "buttonEdgeMargins",
                     "buttonHeight", "buttonStyle"};
    for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
        expected.push_back(ToString(static_cast<FloatingMenuAction>(action)));
    EXPECT_EQ(topLevel, expected);
    EXPECT_EQ(expected.back(), "GivePlayerWarning");
}

TEST(FloatingMenuDefTest, EveryFieldAndEveryButtonDefinitionReadsBackAsWritten)
{
    ExpectRoundTrip(FilledDef(), SameDef);
}

TEST(FloatingMenuDefTest, AButtonOfAnActionOutsideTheListIsReportedAndEmpty)
{
    const FloatingMenuDef def = FilledDef();
    for (const FloatingMenuAction action : {FloatingMenuAction::Invalid, static_cast<FloatingMenuAction>(35)})
    {
        SCOPED_TRACE(static_cast<int32_t>(action));
        OutputCapture capture;
        EXPECT_STREQ(def.ButtonText(action), "");
        EXPECT_EQ(def.ButtonIcon(action), nullptr);
        EXPECT_EQ(capture.Asserts(), Strings(2, "_buttonDefs.IsIndexValid(action)"));
    }
}
} // namespace
