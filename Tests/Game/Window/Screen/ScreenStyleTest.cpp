// Style references and the style libraries: lookups across the library generations (before any
// load, after it, after another library is read, missing names, repeated ids, letter case, an
// empty library), the libraries' form in both archive kinds, a count the file cannot hold, and the
// shipped libraries holding every style the shipped windows name.
#include "Game/Window/Screen/ScreenStyle.h"

#include "Core/Archive/Archive.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowDefSet.h"
#include "Game/Window/Screen/ScreenLibrary.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScreenTestBed.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// A window that looks its style up while it is drawn, as a styled widget does.
class StyleProbe : public Window
{
public:
    // The name matters: the lookup test expects it at the end of the window path in the warning.
    StyleProbe()
        : Window("Probe")
    {
    }
    // Keeps what the lookup returned so that the test can inspect it after the frame. Looking up
    // during the render also puts the window's path into the warning.
    void OnRender(const WindowRenderContext&) override { found = style.Button(); }

    ScreenStyle style{ScreenStyleComponentType::Button};
    // Stays null until the first frame is rendered, so a test renders before it reads this.
    ButtonStyleDef* found = nullptr;
};

// A library's lines with one style per (id, text colour), the colour standing for the style.
// A library as an archivable record, for the round-trip helpers.
template <typename StyleDef>
class LibraryRecord : public Archivable
{
public:
    // Holds a reference and copies nothing: a read fills the caller's library, which has to
    // outlive the record.
    explicit LibraryRecord(ScreenLibraryDef<StyleDef>& library_)
        : library(library_)
    {
    }
    void Read(Archive& archive) override { library.Read(archive); }
    void Write(Archive& archive) override { library.Write(archive); }

private:
    ScreenLibraryDef<StyleDef>& library;
};

// A button library's file lines with one style per (id, text colour), the colour telling the
// styles apart, every other key at its default.
std::vector<std::string> ButtonLibrary(const std::vector<std::pair<std::string, Color>>& styles)
{
    // The lines are produced by the library's own writer rather than typed here, so they contain
    // the keys that the reader expects.
    ScreenLibrary source;
    for (const auto& [id, colour] : styles)
    {
        ScreenLibraryStyle<ButtonStyleDef>& style = source.buttons.Styles().PushBack();
        style.id.Append(id.c_str());
        style.style.textColor = colour;
    }
    LibraryRecord<ButtonStyleDef> record(source.buttons);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, record);
    std::vector<std::string> lines;
    // Each piece up to a "\r\n" becomes a line, and the step of 2 skips both characters.
    // "a\r\nb\r\n" gives "a" and "b"; text after the last line end would be dropped.
    for (size_t begin = 0, end = 0; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(text.substr(begin, end - begin));
    return lines;
}

class ScreenStyleTest : public ::testing::Test
{
protected:
    // The probe has to be in the window tree, as its lookup happens when the bed renders a frame.
    ScreenStyleTest() { bed.bed.Attach(probe); }

    OutputCapture output;
    StyleProbe probe;
    ScreenTestBed bed{{}};
};
} // namespace

TEST_F(ScreenStyleTest, LookupsFollowTheLibraryGenerationsAndWarnOnlyForNamesALoadedLibraryLacks)
{
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Color green(0.0f, 1.0f, 0.0f, 1.0f);
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // Two entries share the id "Big", and the third entry's blue must not turn up in any lookup.
    // "big" differs in case alone and is a style of its own.
    bed.WriteLibrary(ScreenStyleComponentType::Button,
                     ButtonLibrary({{"Big", red}, {"big", green}, {"Big", Color(0.0f, 0.0f, 1.0f, 1.0f)}}));
    // What is done to the libraries before a row's lookup. None leaves them as the previous row
    // left them.
    enum class Step
    {
        None,
        Load,
        RereadLabels,
        EmptyButtons,
    };
    struct Case
    {
        const char* what;
        Step step;
        const char* name;
        Color colour;
        bool isDefault;
        size_t warnings;
    };
    // The rows build on each other and cannot be reordered. Before any load a name gives the
    // default style without a warning. Once loaded, a missing name warns once per generation, so
    // the second "Small" is silent. Reading the label library raises the shared generation, and
    // the same name warns again. A library with no styles still counts as loaded, so "Big" then
    // warns too.
    const Case cases[] = {
        {"before any load", Step::None, "Big", white, true, 0},
        {"after the load", Step::Load, "Big", red, false, 0},
        {"two entries with one id: the first", Step::None, "Big", red, false, 0},
        {"a difference of letter case", Step::None, "big", green, false, 0},
        {"a missing name", Step::None, "Small", white, true, 1},
        {"the same missing name in the same generation", Step::None, "Small", white, true, 0},
        {"another library read: looked up again", Step::RereadLabels, "Small", white, true, 1},
        {"found again after the other library's read", Step::None, "Big", red, false, 0},
        {"a styleCount of 0", Step::EmptyButtons, "Big", white, true, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        if (each.step == Step::Load)
            bed.bed.LoadAllDefs();
        else if (each.step == Step::RereadLabels)
            bed.RereadLibrary(ScreenStyleComponentType::Label);
        else if (each.step == Step::EmptyButtons)
        {
            bed.WriteLibrary(ScreenStyleComponentType::Button, {"styleCount 0"});
            bed.RereadLibrary(ScreenStyleComponentType::Button);
        }
        // The name is set only when it changes. A row that repeats a name thus tests what the
        // style remembers from the previous frame, with no new SetName in between.
        if (std::string(probe.style.Name()) != each.name)
            probe.style.SetName(each.name);
        // Cleared after the step and before the frame, so that only the lookup's own reports are
        // counted.
        output.Clear();
        bed.Render();
        ASSERT_NE(nullptr, probe.found);
        // The address is compared, because a style with the same colour as the default could not
        // be told from it otherwise.
        EXPECT_EQ(each.isDefault, probe.found == &bed.library.buttons.DefaultStyle());
        // Red and green are enough to tell the four styles apart: red is (1, 0), green (0, 1),
        // white (1, 1) and the duplicate's blue (0, 0).
        EXPECT_EQ(each.colour.r, probe.found->textColor.r);
        EXPECT_EQ(each.colour.g, probe.found->textColor.g);
        // Has to stop the test on a mismatch, since the first error is indexed below when a
        // warning is expected.
        ASSERT_EQ(each.warnings, output.Errors().size()) << CapturedReportsText(output);
        if (each.warnings > 0)
        {
            EXPECT_NE(std::string::npos, output.Errors()[0].find(std::string("Style does not exist: ") + each.name +
                                                                 "\n\nWindow: RootWindow>Probe"))
                << output.Errors()[0];
        }
        EXPECT_TRUE(output.Asserts().empty()) << CapturedReportsText(output);
    }
}

TEST_F(ScreenStyleTest, EveryReadOfAnyLibraryRaisesTheOneGeneration)
{
    // The later checks count from this value, so the test does not depend on where the generation
    // starts.
    const int32_t before = bed.library.Generation();
    EXPECT_FALSE(bed.library.gridBoxes.IsLoaded());
    bed.bed.LoadAllDefs();
    // A full load reads each library once, and every one of those reads raises the same counter by
    // one.
    EXPECT_EQ(before + kScreenStyleComponentTypeCount, bed.library.Generation());
    EXPECT_TRUE(bed.library.buttons.IsLoaded());
    EXPECT_TRUE(bed.library.gridBoxes.IsLoaded());
    // Rereading a single library moves the shared counter by one. A style of another kind then
    // looks its name up again as well.
    bed.RereadLibrary(ScreenStyleComponentType::GridBox);
    EXPECT_EQ(before + kScreenStyleComponentTypeCount + 1, bed.library.Generation());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenStyleTest, TheLibrariesAreRegisteredInTheirOwnOrderAndTakenOutAgain)
{
    std::vector<std::string> names;
    // Goes through every set the bed has, so the comparison below fails on an unexpected set as
    // well as on a missing or misplaced one.
    for (int32_t i = 0; i < bed.bed.Defs().SetCount(); ++i)
        names.emplace_back(bed.bed.Defs().GetSet(i).name.GetBuffer());
    EXPECT_EQ((std::vector<std::string>{"ScreenLibrary-Button", "ScreenLibrary-CheckBox", "ScreenLibrary-ComboBox",
                                        "ScreenLibrary-GridBox", "ScreenLibrary-Label", "ScreenLibrary-ListBox",
                                        "ScreenLibrary-ModalDialog", "ScreenLibrary-Slider", "ScreenLibrary-TextEntry",
                                        "ScreenLibrary-ToggleBox"}),
              names);
    bed.library.UnregisterDefs();
    // Unregistering is judged by the sets' contents: each set that is still listed must have no
    // definition left in it.
    for (int32_t i = 0; i < bed.bed.Defs().SetCount(); ++i)
        EXPECT_EQ(0, bed.bed.Defs().GetSet(i).WindowDefCount());
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST(ScreenStyleAssignmentTest, StylesOfOneKindCopyAndOfTwoKindsAreReported)
{
    OutputCapture output;
    ScreenStyle big(ScreenStyleComponentType::Button);
    big.SetName("Big");
    ScreenStyle copy(ScreenStyleComponentType::Button);
    copy = big;
    EXPECT_STREQ("Big", copy.Name());
    EXPECT_TRUE(output.IsClean());
    ScreenStyle label(ScreenStyleComponentType::Label);
    // The assignment is reported, and the target keeps its own kind, as the last check shows. A
    // style's kind is fixed when it is built.
    label = big;
    EXPECT_EQ((std::vector<std::string>{"componentType == copy.componentType"}), output.Asserts());
    EXPECT_EQ(ScreenStyleComponentType::Label, label.ComponentType());
}

TEST_F(ScreenStyleTest, AnAccessorOfAnotherKindIsReportedAndAnswersNoStyle)
{
    ScreenStyle style(ScreenStyleComponentType::Button);
    // The accessor compares the kind before it answers. A null here, instead of a default style,
    // keeps a button's definition from being read as a label's.
    EXPECT_EQ(nullptr, style.Label());
    EXPECT_EQ((std::vector<std::string>{"componentType == ScreenStyleComponentType::Label"}), output.Asserts());
}

TEST(ScreenLibraryArchiveTest, StylesRoundTripInBothFormsWithTheirKeysInLine)
{
    ScreenLibrary source;
    ScreenLibraryStyle<ButtonStyleDef>& big = source.buttons.Styles().PushBack();
    big.id.Append("Big");
    big.style.underlay.SetName("FrontEnd_Button");
    big.style.textOffsetWhenPressed = Point(1, 2);
    // 51 / 255 is 0.2 and falls exactly on a step of the eight-bit channels the text form uses, so
    // it survives both forms. The red of 0.5 would be 127.5 steps, and the checks below leave it
    // out.
    big.style.textColorWhenActive = Color(0.5f, 51.0f / 255.0f, 1.0f, 1.0f);
    big.style.pressedSound.SetName("ui_confirm");
    big.style.textLayout.isValid = true;
    big.style.textLayout.size = Point(10, 20);
    // A second style with nothing but an id. It shows that the list goes on correctly after the
    // first style's many keys and that the order is kept.
    ScreenLibraryStyle<ButtonStyleDef>& quiet = source.buttons.Styles().PushBack();
    quiet.id.Append("Quiet");
    LibraryRecord<ButtonStyleDef> written(source.buttons);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    // "id", then the style's own keys at the same depth.
    EXPECT_NE(std::string::npos, text.find("style\r\n\tid \"Big\"\r\n\tunderlay \"FrontEnd_Button\"")) << text;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // A new library for each form, so styles or a generation from the text pass cannot help
        // the binary pass.
        ScreenLibrary target;
        LibraryRecord<ButtonStyleDef> read(target.buttons);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
        EXPECT_TRUE(result.IsClean());
        // Nothing may be left over: a reader that skipped something the writer wrote would still
        // be clean but would stop short.
        EXPECT_TRUE(result.consumedAll);
        ASSERT_EQ(2, target.buttons.Styles().Count());
        const ButtonStyleDef& again = target.buttons.FindStyle("Big");
        EXPECT_STREQ("FrontEnd_Button", again.underlay.GetName());
        EXPECT_EQ(Point(1, 2), again.textOffsetWhenPressed);
        EXPECT_NEAR(0.2f, again.textColorWhenActive.g, 1e-6f);
        EXPECT_STREQ("ui_confirm", again.pressedSound.GetName());
        EXPECT_EQ(Point(10, 20), again.textLayout.size);
        EXPECT_STREQ("Quiet", target.buttons.Styles()[1].id.GetBuffer());
        // One read of one library in a fresh set raises the generation from 0 to 1.
        EXPECT_EQ(1, target.Generation());
        EXPECT_TRUE(target.buttons.IsLoaded());
    }
}

TEST(ScreenLibraryArchiveTest, ACountBeyondTheFileIsRefusedAndNoHalfReadListIsKept)
{
    ScreenLibrary source;
    source.labels.Styles().PushBack().id.Append("Title");
    LibraryRecord<LabelStyleDef> written(source.labels);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // Starts from a correct archive with one style, so the raised count is the only thing
        // wrong with it.
        std::string data = RoundTrip::Write(form, written);
        // The count raised to far more than the bytes that follow.
        if (form == RoundTrip::Form::Binary)
            data[2] = static_cast<char>(0x7f);
        else
            data.replace(data.find("styleCount 1"), 12, "styleCount 900000");
        ScreenLibrary target;
        // An entry from before the read. The count of 0 below shows that a refused read clears the
        // old list as well as keeping nothing new.
        target.labels.Styles().PushBack().id.Append("Stale");
        LibraryRecord<LabelStyleDef> read(target.labels);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
        EXPECT_FALSE(result.errors.empty());
        EXPECT_EQ(0, target.labels.Styles().Count());
    }
    // A count the binary file can seem to hold, with the second style cut off: the first, read
    // whole, is not kept either.
    std::string cut = RoundTrip::Write(RoundTrip::Form::Binary, written);
    // The low byte of the count goes from 1 to 2 while the data still holds one style, so the read
    // runs out of bytes at the second.
    cut[0] = 2;
    ScreenLibrary target;
    LibraryRecord<LabelStyleDef> read(target.labels);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, cut, read);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(0, target.labels.Styles().Count());
}

TEST(ScreenLibraryShippedTest, TheShippedLibrariesLoadWithoutAReportAndHoldEveryStyleAShippedWindowNames)
{
    OutputCapture output;
    ScreenTestBed bed{{}};
    std::set<std::string> named[kScreenStyleComponentTypeCount];
    // Each library is pointed at its shipped file before the load. Done afterwards, LoadAllDefs
    // would not have read them.
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
        bed.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
    bed.bed.LoadAllDefs();
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
    // Every "style" a shipped window definition names, by the library its window's kind reads.
    const std::regex styleLine("\\bstyle \"([^\"]*)\"");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Window"))
    {
        const std::string text = ReadWholeFile(entry.path().string());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), styleLine); match != std::sregex_iterator();
             ++match)
        {
            const std::string name = (*match)[1];
            bool found = false;
            // Tries the kinds in turn and stops at the first whose library has the name. A name
            // therefore passes when any of the libraries holds it.
            for (int32_t i = 0; i < kScreenStyleComponentTypeCount && !found; ++i)
            {
                ScreenStyle style(static_cast<ScreenStyleComponentType>(i));
                style.SetName(name.c_str());
                // Cleared before each kind, or the warning from an earlier kind's miss would make
                // a later hit look like a miss.
                output.Clear();
                style.ResolveStyleDef();
                // A miss still answers with the default style, so the absence of a report is the
                // sign that the name was found.
                found = output.Errors().empty();
            }
            EXPECT_TRUE(found) << entry.path() << " names the style " << name;
        }
    }
    for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
    {
        ScreenStyle style(static_cast<ScreenStyleComponentType>(i));
        // Every library must contain a style with the id "Default". The pointer alone would not
        // prove it, as a missing name also gives a style; the clean output does.
        style.SetName("Default");
        output.Clear();
        EXPECT_NE(nullptr, style.ResolveStyleDef());
        EXPECT_TRUE(output.IsClean()) << ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i));
    }
}
