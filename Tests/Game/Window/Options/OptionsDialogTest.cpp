// The options dialog with its shipped definition: one page shown at a time and the current one kept across
// closing, the navigation buttons showing their pages and active while current, restore-defaults
// acting on the visible page only, cancel closing without reverting, and page values outside the
// eight reported with every page hidden; in the shipped front end, both of the menu's options buttons open it in
// place of the menu, and the front end closes it with its other dialogs. The toggle button bound to
// a boolean setting: its text and look follow the setting at every read, a press flips it and tells
// its listeners, and every misuse is reported and harmless.
#include "Game/Window/Options/OptionsDialog.h"

#include "Core/Input/InputMapping.h"
#include "Core/Window/RootWindow.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/Options/BoolSettingToggleButton.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Counts the casting preferences' change notices that reach the game inputs.
class CountingGameInputs : public GameInputs
{
public:
    CountingGameInputs()
        : GameInputs(nullptr)
    {
    }
    void OnPreferencesChanged() override
    {
        ++preferencesChanged;
        // The call is counted first and then passed on, so the inputs still do all they would do
        // without the counter.
        GameInputs::OnPreferencesChanged();
    }
    // Starts at 0 and is never set back, so a test reads the total since its fixture was made.
    int32_t preferencesChanged = 0;
};

// gtest makes a new fixture for each test, so the current page, the bindings and the notice count
// carry nothing from one test to the next. The order of the members matters: the capture comes
// first and so outlives the rest, and the global pointer is set before the dialog is built.
class OptionsDialogTest : public testing::Test
{
protected:
    OptionsDialogTest()
    {
        // Members are built before this body runs, so g_gameInputs already points to these inputs
        // here.
        inputs.Setup();
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(OptionsDialogDef::kSetName);
        // The dialog's own definition is registered before LoadAllDefs and the dialog is attached
        // after it, so the dialog joins the screen with its shipped values already read.
        screen.bed.Registrations().Register(dialog.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(dialog);
    }

    // The pages shown now, in page order.
    std::vector<OptionsDialogPage> ShownPages()
    {
        std::vector<OptionsDialogPage> shown;
        for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
        {
            // Each page is asked in turn instead of calling GetVisiblePage, which asserts when no
            // page is shown. A missing page is passed over like a hidden one, so a test that needs
            // every page to exist has to check GetPage itself.
            OptionsSettingsPanel* window = dialog.GetPage(static_cast<OptionsDialogPage>(page));
            if (window != nullptr && window->IsVisible())
                shown.push_back(static_cast<OptionsDialogPage>(page));
        }
        return shown;
    }
    void ExpectClean()
    {
        // Compared with an empty list instead of asking empty(), so a failure prints the messages
        // that were caught.
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }
    // The button is dereferenced unchecked, so this is only for the eight real pages; for any
    // other value GetButton gives null.
    NavButton& Nav(OptionsDialogPage page) { return *dialog.GetNavPanel().GetButton(page); }
    GameInput& Input(GameInputId id) { return *inputs.GetInput(id); }
    // The primary binding of the input moved away from its default.
    void Rebind(GameInputId id)
    {
        // Only slot 0 is changed, to Ctrl+F12. The assertion below proves that this differs from
        // the default, without which the later comparisons would mean nothing. A fatal failure in
        // a helper ends the helper, not the test that called it.
        Input(id).SetMapping(0, InputMapping(KeyboardKey::F12, InputModifiers::Ctrl));
        ASSERT_NE(Input(id).DefaultMappings(), Input(id).Mappings());
    }

    OutputCapture output;
    CountingGameInputs inputs;
    // Declared after the inputs and therefore destroyed before them, so the global is let go while
    // they still exist.
    ScopedGlobal<GameInputs> globalInputs{g_gameInputs, &inputs};
    OptionsDialog dialog;
    // Declared after the dialog that is attached to it, so the screen is destroyed first.
    ScreenTestBed screen{{}};
};

TEST_F(OptionsDialogTest, OpensOnTheGraphicsPageAndOffersEveryPage)
{
    EXPECT_EQ(OptionsDialogPage::Graphics, dialog.GetCurrentPage());
    EXPECT_EQ(std::vector<OptionsDialogPage>{OptionsDialogPage::Graphics}, ShownPages());
    for (int32_t page = 0; page < kOptionsDialogPageCount; ++page)
    {
        const OptionsDialogPage value = static_cast<OptionsDialogPage>(page);
        SCOPED_TRACE(ToString(value));
        // The button must name the page it was looked up by, which catches buttons stored in
        // another order than the pages.
        EXPECT_EQ(value, Nav(value).GetPage());
        EXPECT_NE(nullptr, dialog.GetPage(value));
        EXPECT_TRUE(Nav(value).IsVisible());
        // True for Graphics and false for the other seven.
        EXPECT_EQ(value == OptionsDialogPage::Graphics, Nav(value).IsActive());
    }
    ExpectClean();
}

TEST_F(OptionsDialogTest, ANavigationButtonShowsItsPageWhichStaysCurrentAcrossClosing)
{
    // Opened first, so that the cancel below has something to close.
    dialog.SetVisible(true);
    Nav(OptionsDialogPage::AdvancedCasting).PressButton(ButtonPressType::Left);
    // Comparing the whole list proves two things at once: the new page is shown and the former one
    // is hidden.
    EXPECT_EQ(std::vector<OptionsDialogPage>{OptionsDialogPage::AdvancedCasting}, ShownPages());
    EXPECT_TRUE(Nav(OptionsDialogPage::AdvancedCasting).IsActive());
    EXPECT_FALSE(Nav(OptionsDialogPage::KeyBind).IsActive());

    // The page already shown: nothing changes.
    Nav(OptionsDialogPage::AdvancedCasting).PressButton(ButtonPressType::Left);
    EXPECT_EQ(std::vector<OptionsDialogPage>{OptionsDialogPage::AdvancedCasting}, ShownPages());

    dialog.GetCancelChangesButton().PressButton(ButtonPressType::Left);
    EXPECT_FALSE(dialog.IsVisible());
    // Opened again without ShowPage, so the page expected below can only come from what the dialog
    // kept.
    dialog.SetVisible(true);
    EXPECT_EQ(OptionsDialogPage::AdvancedCasting, dialog.GetCurrentPage());
    EXPECT_EQ(std::vector<OptionsDialogPage>{OptionsDialogPage::AdvancedCasting}, ShownPages());
    ExpectClean();
}

TEST_F(OptionsDialogTest, RestoreDefaultsActsOnTheVisiblePageOnly)
{
    // Changed once, before both restores, so the same binding shows which of the two pages acted.
    Rebind(GameInputId::UseSpecialAbility0);

    dialog.ShowPage(OptionsDialogPage::AdvancedCasting);
    dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    // The casting page's reset sends one notice and leaves the binding away from its default.
    EXPECT_EQ(1, inputs.preferencesChanged);
    EXPECT_NE(Input(GameInputId::UseSpecialAbility0).DefaultMappings(),
              Input(GameInputId::UseSpecialAbility0).Mappings());

    dialog.ShowPage(OptionsDialogPage::KeyBind);
    dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(Input(GameInputId::UseSpecialAbility0).DefaultMappings(),
              Input(GameInputId::UseSpecialAbility0).Mappings());
    // Still 1: the second press reset the bindings and did not reset the casting preferences
    // again.
    EXPECT_EQ(1, inputs.preferencesChanged);
    ExpectClean();
}

TEST_F(OptionsDialogTest, CancelClosesAndKeepsWhatWasChanged)
{
    dialog.SetVisible(true);
    // Changed while the dialog is open, so a cancel that reverted would put the default back.
    Rebind(GameInputId::UseSpecialAbility0);
    dialog.GetCancelChangesButton().PressButton(ButtonPressType::Left);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_NE(Input(GameInputId::UseSpecialAbility0).DefaultMappings(),
              Input(GameInputId::UseSpecialAbility0).Mappings());
    ExpectClean();
}

TEST_F(OptionsDialogTest, APageOutsideTheEightHidesEveryPage)
{
    // The pages are numbered from 0 to 7, so 8 is the first number past the last one.
    for (const OptionsDialogPage page : {static_cast<OptionsDialogPage>(8), OptionsDialogPage::Invalid})
    {
        SCOPED_TRACE(static_cast<int32_t>(page));
        output.Clear();
        // A real page is shown first, so it is the next call that hides it. In the second round
        // this also brings a page back after the first round hid them all.
        dialog.ShowPage(OptionsDialogPage::KeyBind);
        dialog.ShowPage(page);
        EXPECT_TRUE(ShownPages().empty());
        // Asking for the visible page is a fault.
        EXPECT_EQ(nullptr, dialog.GetVisiblePage());
        EXPECT_FALSE(output.Asserts().empty());

        // Restore-defaults has no page to act on: reported, nothing reset.
        Rebind(GameInputId::UseSpecialAbility0);
        // Cleared again because GetVisiblePage has already asserted; what is found below must come
        // from the button.
        output.Clear();
        dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
        EXPECT_FALSE(output.Asserts().empty());
        // The binding is still off its default at the end of the round, so in the second round
        // Rebind sets the same mapping once more and its check still holds.
        EXPECT_NE(Input(GameInputId::UseSpecialAbility0).DefaultMappings(),
                  Input(GameInputId::UseSpecialAbility0).Mappings());
    }
    EXPECT_EQ(nullptr, dialog.GetNavPanel().GetButton(static_cast<OptionsDialogPage>(8)));
}

// Builds the whole front end, so the buttons and the dialogs are joined as in the program. Load
// comes before Setup, and Teardown runs in the destructor's body, while every member still exists.
class OptionsDialogFrontEndTest : public testing::Test
{
protected:
    OptionsDialogFrontEndTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        frontEnd.Setup();
    }
    ~OptionsDialogFrontEndTest() override { frontEnd.Teardown(); }

    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedSdlVideo video;
    ScopedTestClock clock;
    // The front end is given a pointer to this client, so the client has to be declared before it
    // and outlive it.
    FakeMatchClient client;
    FrontEnd frontEnd{&client};
    // 1920 by 1080 is the front end's design size.
    ScreenTestBed screen{{}, {"ui_click", "ui_confirm"}, 1920, 1080};
    ScopedStringSystem strings;
};

TEST_F(OptionsDialogFrontEndTest, BothOptionsButtonsOfTheMenuOpenItInPlaceOfTheMenu)
{
    MenuDialog& menu = frontEnd.GetMenuDialog();
    OptionsDialog& options = frontEnd.GetOptionsDialog();
    for (const bool isGameStarted : {false, true})
    {
        SCOPED_TRACE(isGameStarted ? "in a match" : "outside a match");
        // Set before the menu is shown, because this value decides which of its two panels offers
        // the button.
        client.isGameStarted = isGameStarted;
        frontEnd.ShowEscapeMenu();
        ScreenButton& button =
            isGameStarted ? menu.GetInGamePanel().GetOptionsButton() : menu.GetFrontEndPanel().GetOptionsButton();
        // Pressing a hidden or disabled button would prove nothing, so the test stops here if the
        // wrong panel is shown.
        ASSERT_TRUE(button.IsVisible() && button.IsEnabled());
        button.PressButton(ButtonPressType::Left);
        EXPECT_FALSE(menu.IsVisible());
        EXPECT_TRUE(options.IsVisible());

        // Also readies the next round, which must start with the options closed.
        frontEnd.CloseAllDialogs();
        EXPECT_FALSE(options.IsVisible());
    }
    // The streamed part is evaluated only when the check fails, so front() is never asked of an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST_F(OptionsDialogFrontEndTest, HoldsTheKeyCaptureDialogOverTheOptionsAndClosesItWithItsDialogs)
{
    KeybindChangeMappingDialog& changeMapping = frontEnd.GetChangeMappingDialog();
    const KeybindChangeMappingDialogDef& def = changeMapping.GetKeybindChangeMappingDialogDef();
    // Each format must have a text in the shipped English table; the id in the message tells which
    // one has none.
    for (const StringId* format : {&def.instructionsFormat, &def.hasOneDuplicateFormat, &def.hasTwoDuplicatesFormat,
                                   &def.hasManyDuplicatesFormat})
        EXPECT_STRNE("", format->GetText()) << format->GetId();
    EXPECT_FALSE(changeMapping.IsVisible());
    // Drawn after the options dialog, so over it.
    Window* const changeMappingWindow = &changeMapping;
    Window* const optionsWindow = &frontEnd.GetOptionsDialog();
    // Both must be children of the front end, or comparing their places in its list would say
    // nothing about drawing order.
    EXPECT_EQ(&frontEnd, changeMapping.Parent());
    EXPECT_GT(frontEnd.Children().Find(changeMappingWindow), frontEnd.Children().Find(optionsWindow));

    // Both are opened directly, without their buttons, so that one call has two dialogs to close.
    frontEnd.GetOptionsDialog().SetVisible(true);
    changeMapping.SetVisible(true);
    frontEnd.CloseAllDialogs();
    EXPECT_FALSE(changeMapping.IsVisible());
    EXPECT_FALSE(frontEnd.GetOptionsDialog().IsVisible());
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

class ChangeCounter : public SettingChangedCallback
{
public:
    // Counts without looking at which setting changed, so it has to be added to a single setting.
    void OnSettingChanged(SettingBase&) override { ++changes; }
    int32_t changes = 0;
};

std::string ButtonText(const BoolSettingToggleButton& button)
{
    // Zeroed, so a GetText that writes nothing reads as an empty string, which is what the unbound
    // case expects.
    char buffer[BoolSettingToggleButton::kTextCapacity] = {};
    button.GetText(buffer, BoolSettingToggleButton::kTextCapacity);
    return buffer;
}

class BoolSettingToggleButtonTest : public testing::Test
{
protected:
    BoolSettingToggleButtonTest()
    {
        // Pressing plays the style's sounds: the shipped button look.
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.LoadAllDefs();
        // Named after the definitions are loaded, when the style it refers to is there to be
        // found.
        button.GetDef().style.SetName("FrontEnd_Button");
        // Two page names borrowed from the shipped strings: "Sound" stands for on and "Language"
        // for off, so the two states cannot be mixed up.
        button.GetToggleDef().enabledText = StringId("Options_Page_Sound");
        button.GetToggleDef().disabledText = StringId("Options_Page_Language");
        setting.AddChangedCallback(&counter);
    }
    ~BoolSettingToggleButtonTest() override
    {
        // The counter is destroyed before the setting, so it is taken off the setting while both
        // exist. The button is unbound as well, because destroying it while bound is reported.
        setting.RemoveChangedCallback(&counter);
        button.ClearSetting();
    }
    std::string Text() const { return ButtonText(button); }

    OutputCapture output;
    ScreenTestBed screen{{}, {"ui_click", "ui_confirm"}};
    ScopedSettingSystem settings;
    ScopedStringSystem strings;
    // The default is true, so the tests set false first wherever a flip or a reset has to show.
    Setting<bool> setting{"showsThings", "OptionsTest", true};
    ChangeCounter counter;
    BoolSettingToggleButton button{"toggle"};
};

TEST_F(BoolSettingToggleButtonTest, ItsTextAndLookFollowTheSettingAndAPressFlipsIt)
{
    strings.LoadTable(ShippedEnglishStrings());
    button.SetSetting(setting);
    EXPECT_EQ("Sound", Text());
    EXPECT_TRUE(button.IsActive());

    // Changed elsewhere: shown at the next read.
    setting.SetValue(false);
    EXPECT_EQ("Language", Text());
    EXPECT_FALSE(button.IsActive());

    button.PressButton(ButtonPressType::Left);
    EXPECT_TRUE(setting.GetValue());
    // One notice after two changes: SetValue alone tells no listener, the press does.
    EXPECT_EQ(1, counter.changes);

    setting.SetValue(false);
    button.ResetSettingToDefault();
    EXPECT_TRUE(setting.GetValue());
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(BoolSettingToggleButtonTest, EveryMisuseIsReportedAndChangesNothing)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*act)(BoolSettingToggleButton& button);
    };
    const Case cases[] = {
        {"press unbound", [](BoolSettingToggleButton& b) { b.PressButton(ButtonPressType::Left); }},
        {"reset unbound", [](BoolSettingToggleButton& b) { b.ResetSettingToDefault(); }},
        {"text unbound", [](BoolSettingToggleButton& b) { EXPECT_EQ("", ButtonText(b)); }},
    };
    // Away from the default, so both a flip and a reset would turn it true and be noticed in the
    // checks below.
    setting.SetValue(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        output.Clear();
        c.act(button);
        // The exact list is compared: one report for each misuse, and this one. That is why the
        // capture is cleared before every case.
        EXPECT_EQ(std::vector<std::string>{"_setting != NULL"}, output.Asserts());
        EXPECT_FALSE(setting.GetValue());
        EXPECT_EQ(0, counter.changes);
        EXPECT_FALSE(button.IsActive());
    }

    // Bound twice: reported, the second one kept.
    Setting<bool> other("other", "OptionsTest", false);
    button.SetSetting(setting);
    // The first binding is proper and is left out; only the second one's report counts.
    output.Clear();
    button.SetSetting(other);
    EXPECT_EQ(std::vector<std::string>{"_setting == NULL"}, output.Asserts());
    EXPECT_EQ(&other, button.GetSetting());
    // The other setting is local and is gone before the fixture's destructor runs, so the button
    // must let go of it here.
    button.ClearSetting();

    // Destroyed while bound: reported.
    output.Clear();
    {
        // The inner scope ends the button's life before the check that follows it.
        BoolSettingToggleButton bound("bound");
        bound.SetSetting(setting);
    }
    EXPECT_EQ(std::vector<std::string>{"_setting == NULL"}, output.Asserts());
}
} // namespace
