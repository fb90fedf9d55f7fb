// The loading screen and its tips: the tip type drawn by weight from a seeded global stream among
// the eligible types (weights 1 and 3 over many picks, a weight 0 first with r = 0, none eligible,
// one tip drawing nothing), the shipped "FrontEnd-Load" read without a report with tips for the
// shipped map's modes, its clear fill over the whole screen first, and the loading screen shown and
// hidden by the game signals 10, 4 and 5 through the front end.
#include "Game/Window/FrontEnd/LoadingScreen/LoadPanel.h"

#include "Core/Math/RandomStream.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/GameSignal.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// A game mode's script that shows tips of the types a test lists.
class TipScript : public FakeWorldScript
{
public:
    // The answer is plain membership in types, so the empty set a test starts with makes no type
    // eligible.
    bool IsLoadingScreenTipTypeValid(LoadingScreenTipType type) const override { return types.count(type) != 0; }
    std::set<LoadingScreenTipType> types;
};

// The panel's own definition is filled by hand here, so no definition file is read. The picks draw
// from g_randomStream, which points at this fixture's stream for as long as the fixture lives.
class TipsPanelTest : public testing::Test
{
protected:
    // A fixed seed gives the same sequence of draws in each run, so the statistical checks below
    // come out the same way each time.
    TipsPanelTest() { stream.SetSeed(12345); }
    // The enum's value is the index into tipDatas. A count of 0 leaves a type that has a weight
    // but nothing to show, which the weight 0 test relies on.
    void SetTips(LoadingScreenTipType type, float weight, int32_t count)
    {
        TipData& data = panel.GetTipsDef().tipDatas[static_cast<int32_t>(type)];
        data.pickChanceWeight = weight;
        // A test may fill the same type twice, first with one tip and then with three. Without the
        // clear the second call would leave four tips, and index 3 would turn up among the picks.
        data.tips.Clear();
        for (int32_t i = 0; i < count; ++i)
            data.tips.PushBack(StringId(("Tip" + std::to_string(i)).c_str()));
    }

    OutputCapture capture;
    RandomStream stream;
    // Declared after stream, so the stream is constructed before its address is handed over and is
    // destroyed after this member.
    ScopedGlobal<RandomStream> streamGlobal{g_randomStream, &stream};
    TipsPanel panel;
    TipScript script;
};
} // namespace

TEST_F(TipsPanelTest, WeightsOneAndThreeChooseTheSecondAboutThreeTimesInFour)
{
    SetTips(LoadingScreenTipType::Generic, 1.0f, 2);
    SetTips(LoadingScreenTipType::Siege, 3.0f, 2);
    // The largest weight goes to the type that must stay out. If it slipped into the sum it would
    // take 5 of every 9 picks, and the assertion in the loop would trip almost at once.
    SetTips(LoadingScreenTipType::Duel, 5.0f, 2); // not shown by the script
    script.types = {LoadingScreenTipType::Generic, LoadingScreenTipType::Siege};
    constexpr int kPicks = 4000;
    int siege = 0;
    for (int i = 0; i < kPicks; ++i)
    {
        panel.PickRandomTipType(&script, false);
        ASSERT_NE(panel.GetTipType(), LoadingScreenTipType::Duel);
        ASSERT_NE(panel.GetTipType(), LoadingScreenTipType::Invalid);
        siege += panel.GetTipType() == LoadingScreenTipType::Siege ? 1 : 0;
    }
    // The eligible weights sum to 1 + 3 = 4, so Siege is expected in 3 / 4 of the picks. Over 4000
    // picks the share's standard deviation is about 0.007, so a tolerance of 0.03 leaves room for
    // chance but not for a wrong weighting.
    EXPECT_NEAR(static_cast<double>(siege) / kPicks, 0.75, 0.03);
    // The preview makes every type with tips eligible, whatever the script says.
    int duel = 0;
    for (int i = 0; i < 900; ++i)
    {
        panel.PickRandomTipType(nullptr, true);
        duel += panel.GetTipType() == LoadingScreenTipType::Duel ? 1 : 0;
    }
    // With all three types in, the sum is 1 + 3 + 5 = 9 and Duel is expected 900 * 5 / 9 = 500
    // times. The tolerance of 0.06 accepts roughly 446 to 554.
    EXPECT_NEAR(duel / 900.0, 5.0 / 9.0, 0.06);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(TipsPanelTest, AWeightZeroTypeFirstIsChosenWhenTheDrawIsZeroAndAnEmptyListNever)
{
    SetTips(LoadingScreenTipType::Generic, 0.0f, 1);
    // The script allows Siege and its weight is high, yet it has no tips. Counting it would make
    // the sum 9 instead of 0 and could choose a type with nothing to show.
    SetTips(LoadingScreenTipType::Siege, 9.0f, 0);
    script.types = {LoadingScreenTipType::Generic, LoadingScreenTipType::Siege};
    panel.PickRandomTipType(&script, false);
    // Generic's running weight is 0 and so is the draw, so reaching the draw must be enough. A
    // choice that asked for a weight above the draw would find nothing and leave Invalid.
    EXPECT_EQ(panel.GetTipType(), LoadingScreenTipType::Generic) << "the sum is 0, so r is 0";
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(TipsPanelTest, WithNoEligibleTypeNothingIsChosenAndBothAssertionsAreReported)
{
    // Tips and permission are put on different types: Siege has tips but the script refuses it,
    // Generic is allowed but has no tips. Either condition alone must not make a type eligible.
    SetTips(LoadingScreenTipType::Siege, 1.0f, 3);
    script.types = {LoadingScreenTipType::Generic};
    panel.PickRandomTipType(&script, false);
    EXPECT_EQ(panel.GetTipType(), LoadingScreenTipType::Invalid);
    panel.PickRandomTipType(nullptr, false);
    EXPECT_EQ(panel.GetTipType(), LoadingScreenTipType::Invalid) << "no world, no preview";
    // With the type still Invalid there is no list to pick from, so the index stays at -1 instead
    // of reaching into tipDatas.
    panel.PickRandomTip();
    EXPECT_EQ(panel.GetTipIndex(), -1);
    // The count covers all three calls above. ASSERT is used because the next line reads the first
    // element.
    ASSERT_EQ(capture.Asserts().size(), 2u);
    EXPECT_NE(capture.Asserts()[0].find("randomTipType != LoadingScreenTipType::Invalid"), std::string::npos);
    // EXPECT_STREQ tells a null pointer from an empty string, so the text must be a real empty
    // string even when no tip is chosen.
    EXPECT_STREQ(panel.GetTipText(), "");
}

TEST_F(TipsPanelTest, OneTipIsChosenWithoutADrawAndSeveralWithOne)
{
    SetTips(LoadingScreenTipType::Generic, 1.0f, 1);
    script.types = {LoadingScreenTipType::Generic};
    panel.PickRandomTipType(&script, false);
    // Copied after the type is chosen, because that choice may draw from the stream too. Any
    // difference found below can then come from PickRandomTip alone.
    const RandomStream before = stream;
    panel.PickRandomTip();
    EXPECT_EQ(panel.GetTipIndex(), 0);
    EXPECT_EQ(stream.GetIy(), before.GetIy()) << "no draw for one tip";
    // The type is not picked again: the panel keeps Generic, and the next picks read its refilled
    // list.
    SetTips(LoadingScreenTipType::Generic, 1.0f, 3);
    std::set<int32_t> indices;
    for (int i = 0; i < 60; ++i)
    {
        panel.PickRandomTip();
        indices.insert(panel.GetTipIndex());
    }
    // Comparing whole sets catches an index out of range as well as one that is not reached. With
    // three equally likely tips, the chance that 60 picks skip a given one is (2/3)^60, about 3 in
    // 10^11.
    EXPECT_EQ(indices, (std::set<int32_t>{0, 1, 2}));
    EXPECT_TRUE(capture.Asserts().empty());
}

namespace
{
// Runs the real front end with its shipped definitions over a fake client and no world. The
// definitions are read in the constructor, so any report from reading them is already in capture
// when a test body starts.
class LoadPanelTest : public testing::Test
{
protected:
    LoadPanelTest()
    {
        stream.SetSeed(777);
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
    }
    // Hands the signal straight to the front end, so a test can step through loading, start and
    // teardown without a world to raise them.
    void Signal(GameSignalType type)
    {
        GameSignal signal(type);
        frontEnd.OnSignal(signal);
    }

    OutputCapture capture;
    PoolRegistryScope pools;
    RandomStream stream;
    ScopedGlobal<RandomStream> streamGlobal{g_randomStream, &stream};
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    FakeMatchClient client;
    // Keeps the address of client, which is therefore declared before it and outlives it.
    FrontEnd frontEnd{&client};
    ScreenTestBed screen{{"ScreenDialog_ContentBackdrop"}, {}, 1280, 720};
    // After the bed, whose pool registry it needs.
    ScopedStringSystem strings;
};
} // namespace

TEST_F(LoadPanelTest, TheShippedLoadingScreenHasTipsForGenericAndTheShippedModes)
{
    // Checked before anything else runs, so whatever is found here was reported while the fixture
    // was being set up.
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty());
    LoadPanel& load = frontEnd.GetLoadPanel();
    EXPECT_STREQ(load.Name(), "LoadPanel");
    ASSERT_EQ(load.Children().Count(), 1);
    EXPECT_EQ(load.Children()[0], &load.GetTipsPanel());
    EXPECT_FALSE(load.IsVisible()) << "it starts hidden";
    const auto& tips = load.GetTipsPanel().GetTipsDef().tipDatas;
    for (LoadingScreenTipType type : {LoadingScreenTipType::Generic, LoadingScreenTipType::Siege,
                                      LoadingScreenTipType::Duel, LoadingScreenTipType::TryHero})
    {
        const TipData& data = tips[static_cast<int32_t>(type)];
        // An empty list would make the loop below pass without checking a single tip.
        ASSERT_FALSE(data.tips.IsEmpty()) << ToString(type);
        // The check is on the looked-up text and not on the id, so a tip whose text reads "null"
        // fails and the message names its id.
        for (const StringId& tip : data.tips)
            EXPECT_STRNE(tip.GetText(), "null") << tip.GetId();
    }
}

TEST_F(LoadPanelTest, WorldLoadingShowsItAndTheGameStartOrTeardownHidesIt)
{
    // The preview makes the shipped tips eligible without a world.
    debug.GetPreviewSelection().selection.SetValue(DebugPreviewSelection::kLoadingScreen);
    // Opens a dialog first, so that its being hidden after the signal proves something.
    frontEnd.ShowMessage("Before");
    Signal(GameSignalType::WorldLoaded);
    EXPECT_TRUE(frontEnd.GetLoadPanel().IsVisible());
    EXPECT_TRUE(frontEnd.IsLoadingPanelVisible());
    EXPECT_FALSE(frontEnd.GetMessageDialog().IsVisible()) << "the dialogs close first";
    EXPECT_NE(frontEnd.GetLoadPanel().GetTipsPanel().GetTipType(), LoadingScreenTipType::Invalid);
    // An index of -1 means no tip, so 0 or more shows that a tip was picked along with its type
    // when the panel was shown.
    EXPECT_GE(frontEnd.GetLoadPanel().GetTipsPanel().GetTipIndex(), 0);
    Signal(GameSignalType::GameStarted);
    EXPECT_FALSE(frontEnd.GetLoadPanel().IsVisible());
    // Shown a second time so that the teardown signal has a visible panel to hide. This also
    // proves that the panel can come back after a game start.
    Signal(GameSignalType::WorldLoaded);
    EXPECT_TRUE(frontEnd.GetLoadPanel().IsVisible());
    Signal(GameSignalType::WorldClientTornDown);
    EXPECT_FALSE(frontEnd.GetLoadPanel().IsVisible());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(LoadPanelTest, ItFillsTheWholeScreenWithItsClearColourBeforeItsTip)
{
    debug.GetPreviewSelection().selection.SetValue(DebugPreviewSelection::kLoadingScreen);
    frontEnd.ShowLoadingScreen();
    screen.Render();
    ASSERT_FALSE(screen.painter.drawnRects.empty());
    // The painter records rectangles in drawing order, so the first one lies beneath everything
    // drawn later.
    EXPECT_EQ(screen.painter.drawnRects[0].rect, Rect(0, 0, 1280, 720));
    // The expected colour is read from the loaded definition, so a new colour in the shipped file
    // needs no change here.
    const Color& clear = frontEnd.GetLoadPanel().GetLoadDef().clearColor;
    const Color& drawn = screen.painter.drawnRects[0].color;
    EXPECT_TRUE(drawn.r == clear.r && drawn.g == clear.g && drawn.b == clear.b && drawn.a == clear.a);
    EXPECT_EQ(frontEnd.GetLoadPanel().GetClearFillCount(), 1);
    const std::vector<RecordingPainter::DrawnBrush> backdrop = screen.painter.BrushesOf("ScreenDialog_ContentBackdrop");
    ASSERT_EQ(backdrop.size(), 1u) << "the tip's underlay";
    // In integers 72 * 720 = 51840, and 51840 / 1080 = 48, so the underlay's bottom is at 720 - 48
    // = 672. The multiplication has to come first: 720 / 1080 alone would be 0.
    EXPECT_EQ(backdrop[0].rect.bottom, 720 - 72 * 720 / 1080) << "above the bottom at the front end's scale";
    EXPECT_TRUE(capture.Asserts().empty());
}

namespace
{
RenderDeviceOptions LoadingScreenWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    // 480 by 270 is 1920 by 1080 divided by four. The kept picture was drawn at this size, so
    // changing it means drawing the picture anew.
    options.windowSize = Size(480, 270);
    return options;
}

// The front end with the shipped definitions over the shipped styles on a headless device at a
// quarter of its design size, the loading screen shown through the preview with a seeded tip.
class LoadPanelDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs. The
        // registrations pointer is then null, which reset accepts.
        ASSERT_TRUE(drawing.Setup());
        strings.LoadTable(ShippedEnglishStrings());
        stream.SetSeed(4242);
        for (const char* set :
             {FrontEndDef::kSetName, LanPanelDef::kSetName, ShopWindow::kSetName, LoadPanelDef::kSetName,
              MenuDialogDef::kSetName, QuitMatchDialogDef::kSetName, MessageDialogDef::kSetName})
        {
            const std::string file = std::string("Window/") + set + WindowDefSystem::kExtension;
            // Each definition file is copied under its own relative path into the data that
            // styles.Load reads below, so the copies must be in place before that call.
            drawing.shaders.data.Write(file, ReadWholeFile(std::string(TestPaths::DataDir()) + "/" + file));
        }
        // The front end registers its definitions with styles.defs before styles.Load reads the
        // files, so that the loaded sets have definitions to fill.
        registrations = std::make_unique<WindowDefRegistrations>(styles.defs);
        frontEnd.RegisterDefs(*registrations);
        styles.Load(drawing.shaders.data);
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        root.AddChild(frontEnd);
    }
    void TearDown() override
    {
        // Undoes SetUp from the end backwards. The front end is a member and not owned by the
        // root, so it is detached first, and the registrations go before the styles whose defs
        // they were made with.
        root.RemoveAllChildren();
        registrations.reset();
        styles.Teardown();
        drawing.Teardown();
    }

    ScopedStringSystem strings;
    RandomStream stream;
    ScopedGlobal<RandomStream> streamGlobal{g_randomStream, &stream};
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    ShippedGlPainter drawing{LoadingScreenWindow()};
    ShippedScreenLibrary styles;
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    std::unique_ptr<WindowDefRegistrations> registrations;
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(LoadPanelDrawingTest, TheLoadingScreenLooksAsKept)
{
    debug.GetPreviewSelection().selection.SetValue(DebugPreviewSelection::kLoadingScreen);
    frontEnd.ShowLoadingScreen();
    ASSERT_TRUE(frontEnd.GetLoadPanel().IsVisible());
    const RenderedImage image = drawing.DrawFrame(root, Point(-1, -1));
    const RenderedImage reference = RenderedImage::LoadBmp(
        std::string(TestPaths::SourceDir()) + "/Tests/Game/Window/FrontEnd/LoadingScreen/Fixtures/LoadPanel.bmp");
    ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp("LoadPanel-drawn.bmp");
    // An empty text means no difference. The drawn image is written to the temporary folder only
    // on a failure, because the streamed part of an expectation is not evaluated when it holds.
    EXPECT_EQ("", image.Differences(reference)) << "drawn: " << image.SaveToTemp("LoadPanel-drawn.bmp");
    // Reading element 0 in the message is in range, since the message is built only when the list
    // is not empty.
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
}
