// The styled text entry on the screen test bed, read back from the recording painter: the whole
// text selected on focus gain, the style's colours at the window's alpha and the disabled colour
// over all of them, the hint, margins larger than the entry and the red outline; then SDL on the
// dummy driver: keys and characters pushed as SDL events reaching the focused entry through the
// game's listeners, and copy, cut and paste through the system clipboard; and one frame of a
// styled entry and list box on the OpenGL device against a kept picture.
#include "Game/Window/Screen/ScreenTextEntry.h"

#include "Core/Data/FileWatcher.h"
#include "Core/Input/PlatformClipboard.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDebugHook.h"
#include "Core/Window/WindowDefSystem.h"
#include "CorePlatform/Sdl/SdlClipboard.h"
#include "Game/Window/Screen/ScreenListBox.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingPrim2DLine.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedGlPainter.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> TextEntryStyleFile(const std::string& margins = "6, 4, 6, 4")
{
    return {"styleCount 1",
            "style",
            "\tid \"Field\"",
            "\tunderlay \"Under\"",
            "\toverlay \"Over\"",
            "\tfont \"\"",
            "\tselectionAreaFillColor 80406090",
            "\tselectionAreaBorderColor ff6080c0",
            "\ttextMargins " + margins,
            "\ttextColorWhenNotSelected ffff0000",
            "\ttextColorWhenSelected ff00ff00",
            "\thintTextColorWhenNotFocused ff0000ff",
            "\thintTextColorWhenFocused ffffff00",
            "\ttextColorWhenDisabled ff808080",
            "\tcaretBlinkTime 0.5",
            "\tcaretWidth 2",
            "\tcaretColorA ffffffff",
            "\tcaretColorB 00ffffff"};
}

// An entry at (100, 100, 300, 130) in the "Field" style with its hint.
std::vector<std::string> EntryFile()
{
    return {"layout",         "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0",
            "\tsize 200, 30", "style \"Field\"",      "hintText \"Entry_Hint\""};
}

class FocusableNeighbour : public Window
{
public:
    FocusableNeighbour()
        : Window("Other")
    {
    }
    bool IsFocusableEver() const override { return true; }
};

class OutlineHook : public WindowDebugHook
{
public:
    void OnChildrenChanged(Window&) override {}
};

// Colours compared by their components.
void ExpectEntryColor(const Color& expected, const Color& actual)
{
    EXPECT_EQ(expected.r, actual.r);
    EXPECT_EQ(expected.g, actual.g);
    EXPECT_EQ(expected.b, actual.b);
    EXPECT_EQ(expected.a, actual.a);
}

class EnabledFlag : public WindowFlagCallback
{
public:
    bool Answer(const Window&) const override { return enabled; }
    bool enabled = true;
};

class ScreenTextEntryTest : public ::testing::Test
{
protected:
    ScreenTextEntryTest()
    {
        strings.LoadTable({{"Entry_Hint", "Type here"}});
        bed.WriteLibrary(ScreenStyleComponentType::TextEntry, TextEntryStyleFile());
        bed.bed.WriteWindowFile("TestEntry", EntryFile());
        entry.RegisterDef(bed.bed.Registrations(), "TestEntry");
        panel.CreateFocusController(true);
        panel.SetArea(Rect(0, 0, 1024, 768));
        panel.AddChild(other);
        panel.AddChild(entry);
        entry.SetEnabledCallback(&enabled);
        bed.bed.Attach(panel);
        bed.bed.LoadAllDefs();
        other.TakeFocus();
    }
    ~ScreenTextEntryTest() override
    {
        entry.SetEnabledCallback(nullptr);
        panel.RemoveAllChildren();
    }

    std::vector<PaintText> TextsIn(const Rect& area) const
    {
        std::vector<PaintText> found;
        for (const PaintText& text : bed.painter.texts)
        {
            if (text.rect.left >= area.left && text.rect.right <= area.right && !text.text.empty())
                found.push_back(text);
        }
        return found;
    }

    OutputCapture output;
    ScopedStringSystem strings;
    ScopedTestClock clock;
    EnabledFlag enabled;
    ScreenTextEntry entry{"Entry"};
    FocusableNeighbour other;
    Window panel{"Panel"};
    ScreenTestBed bed{{"Under", "Over"}};
};
} // namespace

TEST_F(ScreenTextEntryTest, GainingTheFocusSelectsTheWholeTextWithTheCaretAtItsEnd)
{
    entry.SetText(u"hello");
    entry.SetSelection(1, 1);
    entry.TakeFocus();
    ASSERT_TRUE(entry.HasFocus());
    EXPECT_EQ(0, entry.SelectionAnchor());
    EXPECT_EQ(5, entry.CaretPos());
    EXPECT_EQ(u"hello", std::u16string(entry.SavedText()));
    EXPECT_FALSE(entry.IsChanged());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenTextEntryTest, TheStylesColoursAtTheWindowsAlphaAndTheDisabledColourOverAll)
{
    EXPECT_EQ(Rect(106, 104, 294, 126), entry.GetTextArea());
    EXPECT_EQ(0.0f, entry.MeasureText(u"abc", 3));
    EXPECT_EQ(0.0f, entry.GetKerning(u'a', u'b'));
    EXPECT_EQ(0.5f, entry.CaretBlinkPeriod());
    EXPECT_EQ(2, entry.CaretWidth());

    // Empty and not focused: the hint in its colour, the brushes at the alpha.
    panel.SetAlpha(0.5f);
    bed.Render();
    std::vector<PaintText> texts = TextsIn(entry.Area());
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("Type here", texts[0].text);
    ExpectEntryColor(Color(0.0f, 0.0f, 1.0f, 0.5f), texts[0].params.color);
    const std::vector<RecordingPainter::DrawnBrush> under = bed.painter.BrushesOf("Under");
    ASSERT_EQ(1u, under.size());
    EXPECT_EQ(entry.Area(), under[0].rect);
    EXPECT_EQ(0.5f, under[0].color.a);
    EXPECT_EQ(1u, bed.painter.BrushesOf("Over").size());

    // Focused: the focused hint.
    entry.TakeFocus();
    bed.Render();
    texts = TextsIn(entry.Area());
    ASSERT_EQ(1u, texts.size());
    ExpectEntryColor(Color(1.0f, 1.0f, 0.0f, 0.5f), texts[0].params.color);

    // Disabled: the text, the hint and the selection all in the disabled colour.
    enabled.enabled = false;
    bed.Render();
    texts = TextsIn(entry.Area());
    ASSERT_EQ(1u, texts.size());
    ExpectEntryColor(Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 0.5f), texts[0].params.color);
    EXPECT_EQ(static_cast<int32_t>(BrushState::Disabled), bed.painter.BrushesOf("Under")[0].state);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenTextEntryTest, MarginsLargerThanTheEntryLeaveAnEmptyTextAreaAtItsEdges)
{
    bed.WriteLibrary(ScreenStyleComponentType::TextEntry, TextEntryStyleFile("150, 20, 150, 20"));
    bed.RereadLibrary(ScreenStyleComponentType::TextEntry);
    EXPECT_EQ(Rect(250, 120, 250, 120), entry.GetTextArea());
    entry.SetText(u"abc");
    entry.TakeFocus();
    bed.Render();
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenTextEntryTest, TheDebugOutlineShowsTheTextAreaInRed)
{
    OutlineHook hook;
    hook.outlineEnabled = true;
    entry.SetDebugHook(&hook);
    bed.Render();
    entry.SetDebugHook(nullptr);
    // The entry outlines its text area in red; the tree then outlines the entry.
    ASSERT_EQ(2u, bed.painter.drawnBorders.size());
    EXPECT_EQ(entry.GetTextArea(), bed.painter.drawnBorders[0].rect);
    ExpectEntryColor(Color(1.0f, 0.0f, 0.0f, 1.0f), bed.painter.drawnBorders[0].color);
    EXPECT_TRUE(output.IsClean());
}

namespace
{
// The same entry with the game listening to SDL's input on the dummy driver and the system
// clipboard behind the entry.
class ScreenTextEntrySdlTest : public ScreenTextEntryTest
{
protected:
    ScreenTextEntrySdlTest() { entry.TakeFocus(); }
    ~ScreenTextEntrySdlTest() override { SDL_SetModState(KMOD_NONE); }

    void PressKey(SDL_Keycode key, SDL_Scancode scancode, uint16_t mod = KMOD_NONE)
    {
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, key, scancode, mod));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, key, scancode, mod));
        PumpSdlEvents(listening.input);
        SDL_SetModState(KMOD_NONE);
    }
    std::u16string Text() const { return entry.Text(); }

    ScopedSdlVideo video;
    SdlClipboard clipboard;
    ScopedGlobal<PlatformClipboard> clipboardGlobal{g_platformClipboard, &clipboard};
    SdlListeningGame listening;
};
} // namespace

TEST_F(ScreenTextEntrySdlTest, KeysAndCharactersReachTheFocusedEntryThroughTheGamesListeners)
{
    ASSERT_TRUE(entry.HasFocus());
    PushSdlEvent(SdlTestTextEvent("ab\xC3\xBC\xF0\x9F\x98\x80"));
    PumpSdlEvents(listening.input);
    EXPECT_EQ(u"abü\U0001F600", Text());
    PressKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
    PressKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(u"ab\U0001F600", Text());
    PressKey(SDLK_HOME, SDL_SCANCODE_HOME);
    PressKey(SDLK_DELETE, SDL_SCANCODE_DELETE);
    EXPECT_EQ(u"b\U0001F600", Text());
    // Tab commits and moves on.
    PressKey(SDLK_TAB, SDL_SCANCODE_TAB);
    EXPECT_FALSE(entry.HasFocus());
    EXPECT_EQ(u"b\U0001F600", std::u16string(entry.SavedText()));
    EXPECT_TRUE(output.IsClean()) << CapturedReportsText(output);
}

TEST_F(ScreenTextEntrySdlTest, CopyCutAndPasteRoundTripThroughTheSystemClipboard)
{
    entry.SetText(u"gr\u00fc\u00df \U0001F600");
    entry.SetSelection(0, 4);
    PressKey(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ("grüß", copied);
    SDL_free(copied);

    entry.SetSelection(5, 7);
    PressKey(SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL);
    EXPECT_EQ(u"grüß ", Text());
    PressKey(SDLK_HOME, SDL_SCANCODE_HOME);
    PressKey(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(u"\U0001F600grüß ", Text());
    EXPECT_EQ(2, entry.CaretPos());

    // A long paste is cut at the limit without splitting a pair.
    std::string longText(255, 'x');
    longText += "\xF0\x9F\x98\x80";
    ASSERT_EQ(0, SDL_SetClipboardText(longText.c_str()));
    entry.SetText(u"");
    PressKey(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(255, entry.TextLength());
    EXPECT_EQ(255, entry.CaretPos());
    char utf8[TextEntry::kUtf8BufferSize];
    EXPECT_TRUE(entry.GetTextUtf8(utf8, TextEntry::kUtf8BufferSize));
    EXPECT_EQ(std::string(255, 'x'), utf8);
    EXPECT_TRUE(output.IsClean());
}

namespace
{
RenderDeviceOptions DrawingWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(160, 96);
    return options;
}

// A styled entry with a selection and its caret, and a styled list with its scroll bar, in the
// shipped default styles with the shipped brushes and fonts on the OpenGL device, compared with
// kept pictures.
class ScreenWidgetDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drawing.Setup());
        ScopedGlShaders& shaders = drawing.shaders;
        // The focused entry's brushes draw in their focused look.
        shaders.data.Write("Shader/Prim2DBrushStateFocused.fxo",
                           ReadWholeFile(std::string(TestPaths::DataDir()) + "/Shader/Prim2DBrushStateFocused.fxo"));
        shaders.system->CreateShaderById(ShaderId::Prim2DBrushStateFocused);
        styles.Load(shaders.data);
        for (ScreenComponentDef* def :
             {static_cast<ScreenComponentDef*>(&entry.GetDef()), static_cast<ScreenComponentDef*>(&list.GetDef())})
        {
            def->isLayoutSetByCode = true;
            def->style.SetName("Default");
        }
        root.SetArea(Rect(0, 0, drawing.width, drawing.height));
        panel.CreateFocusController(false);
        panel.SetArea(root.Area());
        panel.AddChild(entry);
        panel.AddChild(list);
        root.AddChild(panel);
        entry.SetArea(Rect(4, 4, 156, 30));
        list.SetArea(Rect(4, 36, 156, 92));
    }

    void TearDown() override
    {
        list.ClearItems();
        root.RemoveAllChildren();
        panel.RemoveAllChildren();
        styles.Teardown();
        drawing.Teardown();
    }

    void ExpectLike(const RenderedImage& image, const char* name)
    {
        const std::string drawn = std::string(name) + "-drawn.bmp";
        const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                               "/Tests/Game/Window/Screen/Fixtures/" + name + ".bmp");
        ASSERT_FALSE(reference.pixels.empty()) << "drawn: " << image.SaveToTemp(drawn);
        EXPECT_EQ("", image.Differences(reference)) << "drawn: " << image.SaveToTemp(drawn);
    }

    ScopedTestClock clock;
    ShippedGlPainter drawing{DrawingWindow()};
    ShippedScreenLibrary styles;
    // The selection's one-pixel border is recorded, not drawn: the picture holds the fills, brushes
    // and texts.
    RecordingPrim2DLine lines;
    ScopedGlobal<Prim2DLine> linesGlobal{g_prim2DLine, &lines};
    ScreenTextEntry entry{"Entry"};
    ScreenListBox list{"List"};
    Window panel{"Panel"};
    RootWindow root;
    ScopedGlobal<RootWindow> rootGlobal{g_rootWindow, &root};
};
} // namespace

TEST_F(ScreenWidgetDrawingTest, AnEntryWithASelectionAndAListWithItsScrollBarLookAsKept)
{
    entry.SetText(u"Kestu entry");
    entry.TakeFocus();
    entry.SetSelection(2, 7);
    for (const char* text : {"First", "Second", "Third", "Fourth", "Fifth"})
        list.AddItemWithText(text, 0);
    list.SelectIndex(1);
    ASSERT_TRUE(entry.HasFocus());
    ASSERT_TRUE(list.GetScrollBar().IsVisible());
    const RenderedImage image = drawing.DrawFrame(root, Point(-1, -1));
    ExpectLike(image, "ScreenTextEntryAndListBox");
    EXPECT_FALSE(lines.drawn.empty());
    EXPECT_TRUE(drawing.shaders.capture.Asserts().empty()) << drawing.shaders.capture.Asserts()[0];
    EXPECT_TRUE(drawing.shaders.capture.Errors().empty()) << drawing.shaders.capture.Errors()[0];
}
