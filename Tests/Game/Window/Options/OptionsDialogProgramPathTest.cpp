// The options dialog on the program's own path: the game object as the program builds it over the
// shipped window definitions, its windows attached, the SDL input system on the dummy driver as
// g_inputSystem with the game as its listener, and frames of the game's update and render. The
// menu key shows the front end's menu, a click on its options button the options dialog, whose
// navigation buttons and key-binding groups are drawn; a click on a navigation button changes the
// page. A key rebound through the key-binding list and a cast choice of the casting list are in
// "input.json" when the game saves its user files at exit, and come back when they are read at the
// next start.
#include "Core/Input/InputMapping.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderParams.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/Game.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Game/Input/InputBindingsFile.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Support/FakeCursor.h"
#include "Support/FakeRenderDevice.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2D.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedStringSystem.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedGameWindows.h"
#include "Support/StressTestGame.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

namespace
{
// The back buffer and the root window's area both use this size, so a point taken from a window's
// area is also the place where the cursor event lands.
constexpr int32_t kOptionsPathScreenWidth = 1280;
constexpr int32_t kOptionsPathScreenHeight = 720;

// A device whose every scene begins, with the root window's back buffer.
class OptionsPathRenderDevice : public FakeRenderDevice
{
public:
    bool BeginScene() override { return true; }
    void GetBackBufferSize(int32_t& width, int32_t& height) const override
    {
        width = kOptionsPathScreenWidth;
        height = kOptionsPathScreenHeight;
    }
};

// Carries a position only, the remaining fields being zero from the initialiser.
SDL_Event OptionsPathCursorTo(const Point& point)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = point.x;
    event.motion.y = point.y;
    return event;
}

// Halved in integers, so an area from 100 to 201 gives 150, which lies inside any area that is at
// least one pixel wide and high.
Point OptionsPathCentreOf(const Window& window)
{
    const Rect area = window.Area();
    return Point((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

// Puts the game together from real parts over fake devices. Input goes in as SDL events through
// Push, is pumped into the input system, reaches the game as its listener, and takes effect in the
// frame that follows. The members stand in order of dependence: each ScopedGlobal comes after the
// object it publishes, so on the way out the global is released before its object is destroyed.
class OptionsDialogProgramPathTest : public testing::Test
{
protected:
    OptionsDialogProgramPathTest()
    {
        // The strings and the window definitions come before AttachWindows, which builds the
        // windows from them.
        strings.LoadTable(ShippedEnglishStrings());
        game.game->RegisterWindowDefs();
        input.AddListener(game.game.get());
        game.game->GetGameInputs().Setup();
        // The root gets its size before the windows are attached, so that they are placed against
        // the full screen.
        game.root.SetArea(Rect(0, 0, kOptionsPathScreenWidth, kOptionsPathScreenHeight));
        game.game->AttachWindows();
        // A first frame, so that the windows have been updated and drawn once before a test asks
        // where they are.
        Frame();
    }
    // Takes the constructor's steps back in reverse: the windows go before their definitions, and
    // the input system lets go of the game while both still exist. Being in the destructor's body,
    // this runs before any member is destroyed.
    ~OptionsDialogProgramPathTest() override
    {
        game.game->DetachWindows();
        input.RemoveListener(game.game.get());
        game.game->UnregisterWindowDefs();
    }

    // One frame of the frame loop: the update, then the drawing.
    void Frame()
    {
        game.Frame(0);
        game.game->OnRender(RenderParams());
    }
    // Every event gets a frame of its own, so a press has been handled and drawn before its
    // release arrives.
    void Push(const SDL_Event& event)
    {
        PushSdlEvent(event);
        PumpSdlEvents(input);
        Frame();
    }
    // The button events are built without a position, so the cursor has to be moved first: the
    // click lands where the last motion event left it.
    void ClickAt(const Point& point)
    {
        Push(OptionsPathCursorTo(point));
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        Push(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    }
    void Tap(SDL_Keycode keycode, SDL_Scancode scancode)
    {
        Push(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode));
        Push(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode));
    }
    FrontEnd& Front() { return game.game->GetFrontEnd(); }
    OptionsDialog& Options() { return Front().GetOptionsDialog(); }
    GameInputs& Inputs() { return game.game->GetGameInputs(); }
    void ExpectClean()
    {
        // Compared with an empty list rather than by size, so that a failure prints the messages
        // themselves.
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }

    // First of the members, so it captures output from the building of all the others and is still
    // there when they are torn down.
    OutputCapture output;
    OptionsPathRenderDevice device;
    ScopedGlobal<RenderDevice> deviceGlobal{g_renderDevice, &device};
    RecordingPrim2D prim;
    ScopedGlobal<Prim2D> primGlobal{g_prim2D, &prim};
    Painter painter;
    ScopedGlobal<Painter> painterGlobal{g_painter, &painter};
    FakeCursor cursor;
    ScopedSdlVideo video;
    // Needs SDL's video to be running, hence its place after the ScopedSdlVideo.
    SdlInputSystem input{nullptr};
    ScopedGlobal<InputSystem> inputGlobal{g_inputSystem, &input};
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    StressTestGame game;
    // Takes its pointer from the game object declared just above, which must therefore exist
    // already.
    ScopedGlobal<Game> gameGlobal{g_game, game.game.get()};
    ScopedStringSystem strings;
    ShippedGameWindows windows;
};
} // namespace

TEST_F(OptionsDialogProgramPathTest, TheMenuKeyAndTheOptionsButtonShowTheDialogDrawnInTheFrameLoop)
{
    // Asserted hidden first, so that the dialog seen after the key was brought up by it.
    ASSERT_FALSE(Front().GetMenuDialog().IsVisible());
    Tap(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Front().GetMenuDialog().IsVisible());
    ScreenButton& optionsButton = Front().GetMenuDialog().GetFrontEndPanel().GetOptionsButton();
    ASSERT_TRUE(optionsButton.IsVisible());
    // The click goes through the cursor's position, so it also shows that nothing lies over the
    // button.
    ClickAt(OptionsPathCentreOf(optionsButton));
    ASSERT_TRUE(Options().IsVisible());
    EXPECT_FALSE(Front().GetMenuDialog().IsVisible());
    EXPECT_EQ(OptionsDialogPage::Graphics, Options().GetCurrentPage()) << "a fresh dialog opens on its first page";

    NavButton& keyBind = *Options().GetNavPanel().GetButton(OptionsDialogPage::KeyBind);
    ClickAt(OptionsPathCentreOf(keyBind));
    ASSERT_EQ(OptionsDialogPage::KeyBind, Options().GetCurrentPage());
    RebindKeysListBox& list = Options().GetKeyBindPanel().GetListBox();
    ASSERT_EQ(RebindKeysListBox::kShownGroupCount, list.ItemCount());
    // The counts are taken as a base, because the frames run by the earlier clicks have drawn
    // these windows already.
    const int32_t navDrawn = keyBind.RenderCount();
    const int32_t groupDrawn = list.GetGroupPanel(0)->RenderCount();
    Frame();
    Frame();
    // Exactly two more after two frames: each window is drawn once a frame, neither skipped nor
    // repeated.
    EXPECT_EQ(navDrawn + 2, keyBind.RenderCount());
    EXPECT_EQ(groupDrawn + 2, list.GetGroupPanel(0)->RenderCount());
    // Held against the first group's base, which works because both groups have been drawn equally
    // often since the page was shown.
    EXPECT_EQ(groupDrawn + 2, list.GetGroupPanel(RebindKeysListBox::kShownGroupCount - 1)->RenderCount())
        << "every collapsed group is in view";

    // The casting page's button, clicked.
    ClickAt(OptionsPathCentreOf(*Options().GetNavPanel().GetButton(OptionsDialogPage::AdvancedCasting)));
    EXPECT_EQ(OptionsDialogPage::AdvancedCasting, Options().GetCurrentPage());
    EXPECT_TRUE(Options().GetAdvancedCastingPanel().IsVisible());
    EXPECT_FALSE(Options().GetKeyBindPanel().IsVisible());
    ExpectClean();
}

TEST_F(OptionsDialogProgramPathTest, AReboundKeyAndACastChoiceAreSavedInTheBindingsFileAndReadBack)
{
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    const InputMapping insertKey{KeyboardKey::Insert, InputModifiers::None};
    // No input may use Insert beforehand. Otherwise finding it after the rebinding, or after the
    // read, would prove nothing.
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
        ASSERT_FALSE(Inputs().GetInput(static_cast<GameInputId>(i))->Mappings().Contains(insertKey)) << i;

    Options().SetVisible(true);
    Options().ShowPage(OptionsDialogPage::KeyBind);
    // The dialog was opened directly and not by clicks, so a frame is run before positions are
    // read from its windows.
    Frame();
    RebindKeysListBox& list = Options().GetKeyBindPanel().GetListBox();
    // The group's enumeration value serves as its index in the list.
    KeybindGroupPanel& abilities = *list.GetGroupPanel(static_cast<int32_t>(GameInputGroup::Ability));
    // The rows of a collapsed group cannot be clicked, so the group is opened first.
    ClickAt(OptionsPathCentreOf(abilities.GetToggleExpandedButton()));
    ASSERT_TRUE(abilities.IsExpanded());
    KeybindKeyPanel& row = abilities.GetKeyPanel(0);
    ASSERT_TRUE(row.IsVisible());
    ClickAt(OptionsPathCentreOf(row.GetRebindSecondaryButton()));
    ASSERT_TRUE(Front().GetChangeMappingDialog().IsVisible());
    // The key goes in as an ordinary SDL event while the dialog waits for it, and the dialog
    // closes once it has the key.
    Tap(SDLK_INSERT, SDL_SCANCODE_INSERT);
    EXPECT_FALSE(Front().GetChangeMappingDialog().IsVisible());
    GameInput& rebound = *Inputs().GetInput(row.GetInputId());
    ASSERT_TRUE(rebound.Mappings().Contains(insertKey));
    // The position is kept along with the key, as the file must bring the mapping back to the same
    // slot.
    const int32_t reboundAt = rebound.Mappings().IndexOf(insertKey);

    AdvancedCastingAbilityListBox& casting = Options().GetAdvancedCastingPanel().GetAbilityListBox();
    // Guards the index 2 used next, as the check on the panel count does for index 0.
    ASSERT_GT(casting.ItemCount(), 2);
    AdvancedCastingAbilityListBoxGroupPanel& hero = *casting.GetGroupPanel(2);
    ASSERT_GT(hero.AbilityPanelCount(), 0);
    AdvancedCastingAbilityListBoxAbilityPanel& ability = hero.GetAbilityPanel(0);
    ability.GetSmartCastButton().PressButton(ButtonPressType::Left);
    // Kept for later, to look the ability up in the saved text and in the preferences after the
    // read.
    const EntityDefId abilityId = ability.GetAbilityDefId();

    game.game->SaveUserFiles();
    ASSERT_EQ(1u, platform.files.count(InputBindingsFile::kFileName));
    // The platform keeps a file as bytes, and a string is made of them for the search and for the
    // failure message.
    const std::string saved(platform.files[InputBindingsFile::kFileName].begin(),
                            platform.files[InputBindingsFile::kFileName].end());
    EXPECT_NE(std::string::npos, saved.find(abilityId.GetName())) << saved;

    // What the next start begins with, before the file is read.
    Inputs().RestoreDefaultMappings();
    Inputs().GetPreferences().ClearAbilityPreferences();
    // Confirms that the wipe worked before the file is read.
    ASSERT_FALSE(rebound.Mappings().Contains(insertKey));
    game.game->LoadUserFiles();
    // A missing key would give a different index, so this one comparison covers both presence and
    // position.
    EXPECT_EQ(reboundAt, rebound.Mappings().IndexOf(insertKey));
    EXPECT_EQ(UseAbilityInputCastBehavoir::Smart, Inputs().GetPreferences().GetCastBehavoir(abilityId));
    ExpectClean();
}
