#include "Game/Input/GameInputs.h"

#include "Core/Input/InputMapping.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Input/CameraFollowFriendlyHeroInput.h"
#include "Game/Input/GameInputGroup.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/SdlGameInputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A binding as the table of inputs writes it: "Alt+Y", "mouse Middle", "axis X".
std::string BindingText(const InputMapping& mapping)
{
    // The prefix is built before the device is known, but the axis case below leaves it out, so a
    // modifier on an axis would not show in the text.
    std::string text =
        mapping.modifiers == InputModifiers::None ? "" : std::string(ToString(mapping.modifiers.GetValue())) + "+";
    switch (mapping.device)
    {
    case InputDeviceType::Keyboard:
        return text + ToString(mapping.key);
    case InputDeviceType::MouseButton:
        return text + "mouse " + ToString(mapping.mouseButton);
    case InputDeviceType::MouseAxis:
        return "axis " + std::string(ToString(mapping.mouseAxis));
    // No row of the table holds "?", so an input bound to some other device fails the comparison
    // instead of passing unnoticed.
    default:
        return "?";
    }
}

// An empty list gives an empty string, which is how the table writes an input without a binding,
// such as ToggleCinematicMode. Two bindings give "Pause or ScrollLock", in list order.
std::string BindingsText(const InputMappingList& list)
{
    std::string text;
    for (int32_t i = 0; i < list.Count(); ++i)
        text += (i > 0 ? " or " : "") + BindingText(list[i]);
    return text;
}

// Members are built in the order declared and destroyed in reverse. The capture comes first, so it
// also records what the setup of the others prints or asserts; the client must precede the inputs
// that keep its address, and the inputs must precede the targets made from them.
class GameInputsTest : public testing::Test
{
protected:
    OutputCapture capture;
    FakeMatchClient client;
    SdlGameInputs sdl{&client};
    FakeGameInputTargets targets{sdl.Inputs()};

    GameInputs& Inputs() { return sdl.Inputs(); }
    // The lookup's result is used without a null check, so the id must be one that GetInput knows.
    bool IsDown(GameInputId id) { return Inputs().GetInput(id)->IsDown(); }
};
} // namespace

TEST_F(GameInputsTest, EveryInputHasTheBindingsOfTheTable)
{
    // The position of a row is the id it is checked against: row 0 is MouseX, row 1 MouseY. A new
    // input needs its row at the same place as its enumerator, or every row after it is compared
    // with the wrong input. Bindings need not be unique: "M" stands for both the Steam chat
    // history and the death summary window.
    const std::pair<const char*, const char*> table[] = {
        {"MouseX", "axis X"},
        {"MouseY", "axis Y"},
        {"ToggleCameraFollowHero", "Y"},
        {"ResetCamera", "Backspace"},
        {"ToggleOverrideCameraFollowWithSelection", "Alt+Y"},
        {"IsCameraFollowActiveHeroActive", "Space"},
        {"IsCameraFollowFriendlyHero0Active", "F1"},
        {"IsCameraFollowFriendlyHero1Active", "F2"},
        {"IsCameraFollowFriendlyHero2Active", "F3"},
        {"IsCameraFollowFriendlyHero3Active", "F4"},
        {"IsCameraFollowFriendlyHero4Active", "F5"},
        {"IsCameraRotateActive", "Tilde"},
        {"IsCameraPitchAdjustActive", "Ctrl+Tilde"},
        {"IsCameraPanActive", "mouse Middle"},
        {"IsCameraStrafeLeftActive", "Left"},
        {"IsCameraStrafeRightActive", "Right"},
        {"IsCameraStrafeUpActive", "Up"},
        {"IsCameraStrafeDownActive", "Down"},
        {"IsCameraOrbitLeftActive", "Shift+Comma"},
        {"IsCameraOrbitRightActive", "Shift+Period"},
        {"IsCameraCraneDownActive", "SemiColon"},
        {"IsCameraCraneUpActive", "Quote"},
        {"IsShowScoreWindowActive", "Tab"},
        {"IsSelectHeroOnlyActive", "H"},
        {"IsSelectNonHeroNonStructureOnlyActive", "G"},
        {"IsShowGeneralChatHistoryActive", "Comma"},
        {"IsShowTwitchChatHistoryActive", "J"},
        {"IsShowSteamChatHistoryActive", "M"},
        {"IsShowCombatLogHistoryActive", "L"},
        {"PushToTalk", "T"},
        {"ToggleEscapeMenu", "F10"},
        {"ToggleFullScreen", "CtrlShift+Enter"},
        {"ToggleVirtualFullScreen", "Alt+Enter"},
        {"SaveScreenShot", "Ctrl+Backspace"},
        {"SaveTiledScreenShot", "CtrlShift+Backspace"},
        {"ToggleClipCursor", "Alt+L"},
        {"TogglePaused", "Pause or ScrollLock"},
        {"EscapeCurrentUiState", "Escape"},
        {"ToggleCinematicMode", ""},
        {"ToggleSelectHeroOnlyMode", "Ctrl+H"},
        {"ToggleSelectNonHeroNonStructureOnlyMode", "Ctrl+G"},
        {"OpenTeamChatEntry", "Enter"},
        {"OpenAllChatEntry", "Shift+Enter"},
        {"OpenTwitchChatEntry", "Shift+J"},
        {"OpenSteamChatEntry", "ForwardSlash"},
        {"OpenCombatLog", "Shift+L"},
        {"UseSpecialAbility0", "Q"},
        {"UseSpecialAbility1", "W"},
        {"UseSpecialAbility2", "E"},
        {"UseSpecialAbility3", "R"},
        {"UseRecallAbility", "B"},
        {"IncreaseSpecialAbilityLevel0", "Ctrl+Q"},
        {"IncreaseSpecialAbilityLevel1", "Ctrl+W"},
        {"IncreaseSpecialAbilityLevel2", "Ctrl+E"},
        {"IncreaseSpecialAbilityLevel3", "Ctrl+R"},
        {"SmartCastSpecialAbility0", "Alt+Q"},
        {"SmartCastSpecialAbility1", "Alt+W"},
        {"SmartCastSpecialAbility2", "Alt+E"},
        {"SmartCastSpecialAbility3", "Alt+R"},
        {"QuickCastSpecialAbility0", "Shift+Q"},
        {"QuickCastSpecialAbility1", "Shift+W"},
        {"QuickCastSpecialAbility2", "Shift+E"},
        {"QuickCastSpecialAbility3", "Shift+R"},
        {"UseItemAbility0", "N1 or Num1"},
        {"UseItemAbility1", "N2 or Num2"},
        {"UseItemAbility2", "N3 or Num3"},
        {"UseItemAbility3", "N4 or Num4"},
        {"UseItemAbility4", "N5 or Num5"},
        {"UseItemAbility5", "N6 or Num6"},
        {"UseItemAbility6", "N7 or Num7"},
        {"UseItemAbility7", "N8 or Num8"},
        {"SmartCastItemAbility0", "Alt+N1"},
        {"SmartCastItemAbility1", "Alt+N2"},
        {"SmartCastItemAbility2", "Alt+N3"},
        {"SmartCastItemAbility3", "Alt+N4"},
        {"SmartCastItemAbility4", "Alt+N5"},
        {"SmartCastItemAbility5", "Alt+N6"},
        {"SmartCastItemAbility6", "Alt+N7"},
        {"SmartCastItemAbility7", "Alt+N8"},
        {"QuickCastItemAbility0", "Shift+N1"},
        {"QuickCastItemAbility1", "Shift+N2"},
        {"QuickCastItemAbility2", "Shift+N3"},
        {"QuickCastItemAbility3", "Shift+N4"},
        {"QuickCastItemAbility4", "Shift+N5"},
        {"QuickCastItemAbility5", "Shift+N6"},
        {"QuickCastItemAbility6", "Shift+N7"},
        {"QuickCastItemAbility7", "Shift+N8"},
        {"DropQuestItem", "Ctrl+X"},
        {"UseQuestItemAbility", "X"},
        {"SmartCastQuestItemAbility", "Alt+X"},
        {"QuickCastQuestItemAbility", "Shift+X"},
        {"UseQuestRewardItemAbility", "Z"},
        {"SmartCastQuestRewardItemAbility", "Alt+Z"},
        {"QuickCastQuestRewardItemAbility", "Shift+Z"},
        {"UseGlyphAbility0", "D"},
        {"UseGlyphAbility1", "F"},
        {"ToggleQuickGlyphPurchasePanel0", "Ctrl+D"},
        {"ToggleQuickGlyphPurchasePanel1", "Ctrl+F"},
        {"SmartCastGlyphAbility0", "Alt+D"},
        {"SmartCastGlyphAbility1", "Alt+F"},
        {"QuickCastGlyphAbility0", "Shift+D"},
        {"QuickCastGlyphAbility1", "Shift+F"},
        {"AlertPingCursor", "Alt+mouse Left"},
        {"RetreatPingCursor", "Ctrl+mouse Left"},
        {"ToggleAlertPing", "V"},
        {"ToggleRetreatPing", "Shift+V"},
        {"ToggleShopWindow", "P"},
        {"ToggleHeroOverviewWindow", "C"},
        {"ToggleDeathSummaryWindow", "M"},
        {"ContextSensitiveActionCursor", "mouse Left"},
        {"HeroMoveCursor", "mouse Right"},
        {"HeroAttackMoveCursor", "Shift+mouse Right"},
        {"HeroAttackOnlyCursor", ""},
        {"HeroAttack", "A"},
        {"HeroStop", "S"},
        {"PlayEmote", "O"},
        {"IncreaseRecordedGameSpeed", "Plus"},
        {"DecreaseRecordedGameSpeed", "Minus"},
        {"JumpRecordedGameBackSmall", "OpenBracket"},
        {"JumpRecordedGameBackLarge", "Ctrl+OpenBracket"},
        {"JumpRecordedGameForwardSmall", "CloseBracket"},
        {"JumpRecordedGameForwardLarge", "Ctrl+CloseBracket"},
        {"ResetTimeToFidget", "Alt+U"},
        {"RejoinGame", "CtrlShift+J"},
        {"ToggleActivePlayerAi", "CtrlShift+A"},
        {"ToggleCounterWindow", "CtrlShift+C"},
        {"ToggleGameUpdateHistory", "CtrlShift+U"},
        {"ToggleSingleStepActive", "PageUp"},
        {"PerformSingleStep", "PageDown"},
        {"ToggleProfiling", "CtrlShift+PageUp"},
        {"FlipCameraYaw", "CtrlShift+Backspace"},
        {"ToggleCameraTopDown", "CtrlShift+BackSlash"},
        {"ToggleDisableLockedCamera", "CtrlShift+L"},
        {"TeleportSelectedUnits", "CtrlShift+Z"},
        {"ForceValidateChecksum", "CtrlShift+E"},
        {"ToggleHomeRibbon", "CtrlShift+F1"},
        {"ToggleWorldRibbon", "CtrlShift+F2"},
        {"ToggleMeshRibbon", "CtrlShift+M"},
        {"ToggleDebugWindow", "CtrlShift+D"},
        {"ToggleProgrammerWindow", "CtrlShift+Tilde"},
        {"ToggleEffectRibbon", "CtrlShift+F3"},
        {"ToggleSimulationWindow", "CtrlShift+W"},
        {"ToggleQuestsWindow", "CtrlShift+Q"},
        {"ToggleSpawnEntityWindow", "CtrlShift+S"},
        {"ToggleQorLan", "CtrlShift+I"},
        {"CloseAllDebugandProgrammerWindows", "CtrlShift+X"},
        {"ToggleDisableDetectSystemSimulation", "CtrlShift+F"},
        {"ToggleDisableDetectSystemVisual", "CtrlShift+G"},
        {"FileWatcherCheckForChanges", "CtrlShift+R"},
    };
    // Fatal on purpose: with fewer rows than ids, the loop below would read past the end of the
    // table.
    ASSERT_EQ(static_cast<size_t>(kGameInputIdCount), std::size(table));
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
    {
        const GameInput* input = Inputs().GetInput(static_cast<GameInputId>(i));
        // Also fatal, since the checks that follow dereference the pointer.
        ASSERT_NE(nullptr, input) << i;
        EXPECT_STREQ(table[i].first, input->GetName());
        EXPECT_EQ(table[i].second, BindingsText(input->DefaultMappings())) << table[i].first;
        // No bindings file has been loaded here, so the current mappings must still equal the
        // defaults.
        EXPECT_EQ(input->DefaultMappings(), input->Mappings()) << table[i].first;
        EXPECT_EQ(&client, input->GetWorldClient());
        // Rows 0 and 1 are the two mouse axes; from row 2 on, each input is a button.
        EXPECT_EQ(i < 2 ? InputType::Absolute : InputType::Button, input->GetInputType()) << table[i].first;
        // Rows 14 to 21 are the camera's strafe, orbit and crane inputs, 113 is HeroAttack and 114
        // HeroStop. These are plain positions, so an input inserted above them shifts them and the
        // numbers here must move along.
        const bool toleratesShift = (i >= 14 && i <= 21) || i == 113 || i == 114;
        EXPECT_EQ(toleratesShift ? InputModifiers::Shift : InputModifiers::None, input->GetModifierMask().GetValue())
            << table[i].first;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(GameInputsTest, DebugInputsAreMappedButNeverRegistered)
{
    const std::span<const GameInputId> debug = GetInputIds(GameInputGroup::Debug);
    const DynamicVector<Input*>& registered = sdl.System().Inputs();
    // Together with the search in the loop, this count shows that the debug inputs are the ones
    // left out: the list is short by exactly their number, and none of them is in it.
    EXPECT_EQ(kGameInputIdCount - static_cast<int32_t>(debug.size()), registered.Count());
    for (GameInputId id : debug)
    {
        // The lookup by id and the input system's list are two separate places. A debug input is
        // found in the first and absent from the second, so it has bindings but gets no key
        // events.
        GameInput* input = Inputs().GetInput(id);
        EXPECT_TRUE(Inputs().IsDebugInput(id));
        EXPECT_EQ(registered.End(), registered.Find(input)) << ToString(id);
    }
    // Tilde would rotate the camera, Ctrl+Tilde adjust its pitch: neither ever goes down.
    sdl.Press(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE);
    EXPECT_FALSE(IsDown(GameInputId::IsCameraRotateActive));
    // The earlier press has not been released, so this one arrives with the key still held.
    sdl.Press(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, KMOD_LCTRL);
    EXPECT_FALSE(Inputs().IsCameraPitchAdjustDown());
    // CtrlShift+Backspace is the tiled screenshot's and the yaw flip's, both Debug: nothing acts.
    sdl.Tap(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(GameInputsTest, ShiftIsToleratedWhereTheTableSaysAndCtrlIsNot)
{
    // Left is bound without a modifier, but Shift is in the modifier mask of the strafe inputs, so
    // Shift+Left still counts as Left.
    sdl.Press(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT);
    EXPECT_TRUE(IsDown(GameInputId::IsCameraStrafeLeftActive));
    EXPECT_TRUE(Inputs().GetCameraStrafeDirections().left);
    // The key is let go while Shift is still reported as held, and the input must come up all the
    // same.
    sdl.Release(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT);
    EXPECT_FALSE(IsDown(GameInputId::IsCameraStrafeLeftActive));

    // Ctrl is not in that mask, so Ctrl+Left does not match the plain Left binding.
    sdl.Press(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL);
    EXPECT_FALSE(IsDown(GameInputId::IsCameraStrafeLeftActive));
    sdl.Release(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL);

    // Shift+Q has a binding of its own: the quick cast goes down and the plain use stays up.
    sdl.Press(SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT);
    EXPECT_TRUE(IsDown(GameInputId::QuickCastSpecialAbility0));
    EXPECT_FALSE(IsDown(GameInputId::UseSpecialAbility0));
    // Q goes up before it is pressed alone, so that the quick cast starts from up and the last
    // check tells the two bindings apart.
    sdl.Release(SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT);
    sdl.Press(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_TRUE(IsDown(GameInputId::UseSpecialAbility0));
    EXPECT_FALSE(IsDown(GameInputId::QuickCastSpecialAbility0));
}

TEST_F(GameInputsTest, StrafeDirectionsTakeOneOfEachPairAndStopForChatAndDialogs)
{
    // Left and Right are held together and Left wins. Down is held without Up, so it is reported
    // as it is.
    sdl.Press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    sdl.Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    sdl.Press(SDLK_DOWN, SDL_SCANCODE_DOWN);
    GameInputs::CameraStrafeDirections directions = Inputs().GetCameraStrafeDirections();
    EXPECT_TRUE(directions.left);
    EXPECT_FALSE(directions.right);
    EXPECT_FALSE(directions.up);
    EXPECT_TRUE(directions.down);

    // The three keys stay held. Opening the text entry is the one thing that changes, so it alone
    // must turn every direction off.
    targets.hud.chat.isTextEntryOpen = true;
    directions = Inputs().GetCameraStrafeDirections();
    EXPECT_FALSE(directions.left || directions.right || directions.up || directions.down);
}

TEST_F(GameInputsTest, SelectionModeAndChatHistoryFollowTheHeldInputs)
{
    // With nothing held, the answer is the HUD's own mode, which starts as All.
    EXPECT_EQ(UnitSelectionMode::All, Inputs().GetUnitSelectionMode());
    sdl.Press(SDLK_h, SDL_SCANCODE_H);
    EXPECT_EQ(UnitSelectionMode::HeroOnly, Inputs().GetUnitSelectionMode());
    // The held H now asks for the mode the HUD already has, and the result turns back to All.
    // Holding the key therefore inverts the mode instead of merely forcing it.
    targets.hud.selectionMode = UnitSelectionMode::HeroOnly;
    EXPECT_EQ(UnitSelectionMode::All, Inputs().GetUnitSelectionMode());
    // Both held: the HUD's mode.
    sdl.Press(SDLK_g, SDL_SCANCODE_G);
    EXPECT_EQ(UnitSelectionMode::HeroOnly, Inputs().GetUnitSelectionMode());
    sdl.Release(SDLK_h, SDL_SCANCODE_H);
    // With H up, only G counts, and its mode differs from the HUD's HeroOnly, so G's mode is the
    // answer.
    EXPECT_EQ(UnitSelectionMode::NonHeroNonStructureOnly, Inputs().GetUnitSelectionMode());

    // -1 means that no history is to be shown. G is still held from above and has no effect on
    // this.
    EXPECT_EQ(-1, Inputs().GetChatHistoryToShow());
    // None of these keys is released, so each step also shows which one wins: J gives 2 although L
    // is held, and Comma gives 0 although both are.
    sdl.Press(SDLK_l, SDL_SCANCODE_L);
    EXPECT_EQ(1, Inputs().GetChatHistoryToShow());
    sdl.Press(SDLK_j, SDL_SCANCODE_J);
    EXPECT_EQ(2, Inputs().GetChatHistoryToShow());
    sdl.Press(SDLK_COMMA, SDL_SCANCODE_COMMA);
    EXPECT_EQ(0, Inputs().GetChatHistoryToShow());
    // An open text entry overrides the held keys: three are down and the answer is -1 again.
    targets.hud.chat.isTextEntryOpen = true;
    EXPECT_EQ(-1, Inputs().GetChatHistoryToShow());
}

TEST_F(GameInputsTest, LookupsOutsideTheirRangeAssertAndGiveNothing)
{
    // Index 4 is the last of the five friendly heroes, so this is the upper edge of the range and
    // 5 below is the first index past it.
    EXPECT_EQ(GameInputId::IsCameraFollowFriendlyHero4Active, Inputs().GetCameraFollowFriendlyHeroInput(4)->GetId());
    EXPECT_EQ(4, Inputs().GetCameraFollowFriendlyHeroInput(4)->index);
    // No active player: no friendly hero.
    EXPECT_EQ(nullptr, Inputs().GetCameraFollowFriendlyHeroInput(0)->GetFriendlyHero());
    EXPECT_EQ(nullptr, Inputs().GetCameraFollowFriendlyHeroInput(5));
    // Both ends are tried: the Invalid id, and the count itself, which is one past the last id.
    EXPECT_EQ(nullptr, Inputs().GetInput(GameInputId::Invalid));
    EXPECT_EQ(nullptr, Inputs().GetInput(static_cast<GameInputId>(kGameInputIdCount)));
    // One message for each of the three bad lookups, in the order of the calls. The exact list
    // also shows that asking for a friendly hero without an active player gives null without an
    // assert.
    EXPECT_EQ((std::vector<std::string>{"false", "inputMap.IsIndexValid(id)", "inputMap.IsIndexValid(id)"}),
              capture.Asserts());
}

TEST_F(GameInputsTest, SetupTwiceAsserts)
{
    GameInput* input = Inputs().GetInput(GameInputId::HeroStop);
    // The fixture has already set this input up. The asserts do not stop the call under the
    // capture, so one repeated setup runs into three checks: the input's own client, the system's
    // list and the slot in the map.
    input->SetupInput(Inputs(), KeyboardKey::S, InputModifiers::None);
    // The input system refuses it a second time too.
    EXPECT_EQ((std::vector<std::string>{"worldClient == NULL", "inputs.Find(input) == inputs.End()",
                                        "inputMap.At(input->GetId()) == NULL"}),
              capture.Asserts());
    // After the refused setup, the map must still give the same object for this id.
    EXPECT_EQ(input, Inputs().GetInput(GameInputId::HeroStop));
}

TEST(GameInputsSignalTest, PreferenceSignalsSyncTheAbilityInputsAndOthersAssert)
{
    OutputCapture capture;
    GameSlots slots;
    // The global is kept and put back at the end, because the local slots die with this test.
    GameSlots* previous = g_gameSlots;
    g_gameSlots = &slots;
    {
        // The inner scope destroys the inputs and targets while the global still points to the
        // slots they were made with. Without it they would outlive the switch back.
        FakeMatchClient client;
        GameInputs inputs(&client);
        FakeGameInputTargets targets(inputs);
        // Four signals are sent and three sync lines are expected, so one of the four must pass
        // without a sync. The capture is checked further down to show that it causes no assert
        // either.
        for (GameSignalType type : {GameSignalType::AbilitySetChanged, GameSignalType::ActivePlayerHeroChanged,
                                    GameSignalType::PlayerItemsChanged, GameSignalType::UnitRemoved})
            slots.SendSignal(GameSignal(type));
        const std::vector<std::string> lines = capture.PrintedLines();
        EXPECT_EQ(3, std::count(lines.begin(), lines.end(), "GameInputs::SyncInputsToPreferences..."));
        // The binding list is refreshed only when the preferences themselves change.
        EXPECT_EQ(0, targets.rebindKeysListBox.refreshCount);
        // Changing a preference refreshes the list box once, where the three syncs above left its
        // count at 0.
        inputs.GetPreferences().SetShouldQuickCastOnKeyUp(true);
        EXPECT_EQ(1, targets.rebindKeysListBox.refreshCount);
        // Checked before the next signal, which asserts on purpose. The sync lines printed so far
        // do not count against this check.
        EXPECT_TRUE(capture.IsClean());
        // Calls the handler directly instead of sending through the slots, to reach the branch for
        // a signal type it does not handle.
        inputs.OnSignal(GameSignal(GameSignalType::GameStarted));
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
    // The checks in the scope above are EXPECTs, which let the test run on. A failing ASSERT there
    // would return at once, skip this line and leave the global pointing to destroyed slots.
    g_gameSlots = previous;
}

TEST(GameInputsLifetimeTest, InputsGoingBeforeTheInputSystemLeaveItAndAPressAfterReachesNone)
{
    OutputCapture capture;
    FakeMatchClient client;
    SdlGameInputs sdl(&client);
    SdlInputSystem& system = sdl.System();
    const int32_t registered = system.Inputs().Count();
    // With nothing registered, the doubled count below would be 0 as well and would prove nothing.
    ASSERT_GT(registered, 0);
    {
        // A second set joins the same system and goes again; a press queued for it before it went
        // is fired at the next frame to nothing that is gone (the sanitizers see any that is).
        GameInputs other(&client);
        other.Setup();
        // The second set registers as many inputs as the first, under the same ids, so the system
        // now holds two inputs for each registered id.
        EXPECT_EQ(2 * registered, system.Inputs().Count());
        SDL_Event press = SdlTestKeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
        // The press is handed over while both sets are registered, but its callbacks wait for
        // FireQueuedCallbacks, which runs after the second set is gone.
        system.HandleWindowMessage(press);
    }
    EXPECT_EQ(registered, system.Inputs().Count());
    // The count alone could hide a mix-up. Looking up each remaining input by its id in the first
    // set shows that it is that set's own object and not a leftover of the other with the same id.
    for (Input* input : system.Inputs())
        EXPECT_EQ(input, sdl.Inputs().GetInput(static_cast<GameInput*>(input)->GetId()));
    // The press is delivered here, when only the first set's inputs are left to receive it.
    system.FireQueuedCallbacks();
    sdl.Release(SDLK_SPACE, SDL_SCANCODE_SPACE);
}
