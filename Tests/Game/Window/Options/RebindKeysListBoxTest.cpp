// The key-binding list inside the options dialog with the shipped definitions and texts, over the
// game inputs fed by SDL events: the nine groups and their rows, copied from the templates, the
// item heights collapsed and expanded (kept across closing the dialog and a change of the casting
// preferences), the rows' texts read from the inputs, the clear buttons, rebinding through the
// capture dialog, and the ability bar buttons' positions by mouse button.
#include "Game/Window/Options/RebindKeysListBox.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Input/InputMapping.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/ScrollBar.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputGroup.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Options/KeybindChangeMappingDialog.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlGameInputs.h"
#include "Support/ShippedEnglishStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// The first two differ in both key and modifiers, so a binding that moves from one position to the
// other cannot be mistaken for the one it replaced. The third serves as the key captured from a
// tap.
const InputMapping kF{KeyboardKey::F, InputModifiers::None};
const InputMapping kCtrlG{KeyboardKey::G, InputModifiers::Ctrl};
const InputMapping kQ{KeyboardKey::Q, InputModifiers::None};

// Builds the options dialog and the capture dialog over one set of game inputs and one set of
// input texts. Tests change bindings either directly on the inputs or by pressing the dialogs'
// buttons, then read the result back from the other side. Members are destroyed in reverse order
// of declaration, so the order of the fields at the end of the class matters.
class RebindKeysListBoxTest : public testing::Test
{
protected:
    // The order of the steps counts: choose the files, register the objects, load, attach and wire
    // the dialogs, and only then set up and show the options dialog.
    RebindKeysListBoxTest()
    {
        strings.LoadTable(ShippedEnglishStrings());
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(GameInputStrings::kSetName);
        screen.bed.UseShippedWindowFile(OptionsDialogDef::kSetName);
        screen.bed.UseShippedWindowFile(KeybindChangeMappingDialogDef::kSetName);
        // The fixture's own members are registered, so this has to come before LoadAllDefs for the
        // load to reach them.
        screen.bed.Registrations().Register(inputStrings, GameInputStrings::kSetName);
        screen.bed.Registrations().Register(options.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
        screen.bed.Registrations().Register(changeDialog.GetKeybindChangeMappingDialogDef(),
                                            KeybindChangeMappingDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(options);
        screen.bed.Attach(changeDialog);
        // The page and the capture dialog get the same GameInputStrings object that the tests use
        // for their expected texts, so both sides of a comparison come from one source.
        Page().SetInputStrings(&inputStrings);
        Page().SetChangeMappingDialog(&changeDialog);
        changeDialog.SetInputStrings(&inputStrings);
        // The inputs keep a plain pointer to the list, which is a part of the options dialog. The
        // destructor sets it back to null because the inputs are declared before the dialog and
        // therefore outlive it.
        game.Inputs().GetTargets().rebindKeysListBox = &List();
        options.Setup();
        options.SetVisible(true);
        // The dialog opens on its first settings page; the list is on the key-binding page.
        options.ShowPage(OptionsDialogPage::KeyBind);
    }
    ~RebindKeysListBoxTest() override
    {
        // Runs while every member is still alive, as the destructor's body comes before the
        // destruction of the fields.
        options.Teardown();
        game.Inputs().GetTargets().rebindKeysListBox = nullptr;
    }

    OptionsDialogKeyBindPanel& Page() { return options.GetKeyBindPanel(); }
    RebindKeysListBox& List() { return Page().GetListBox(); }
    // The enumerator's value doubles as the list index, so this holds only for the groups the list
    // shows. The pointer is dereferenced unchecked; a group outside the list must not be passed.
    KeybindGroupPanel& Group(GameInputGroup group) { return *List().GetGroupPanel(static_cast<int32_t>(group)); }
    const ListBoxItem& Item(GameInputGroup group) { return *List().ItemAt(static_cast<int32_t>(group)); }
    // Searches the group's rows by input id instead of assuming a position. A miss is a non-fatal
    // failure and yields the first row, because a reference has to be returned; later failures in
    // the same test may then just follow from the wrong row.
    KeybindKeyPanel& Row(GameInputGroup group, GameInputId id)
    {
        KeybindGroupPanel& panel = Group(group);
        for (int32_t i = 0; i < panel.KeyPanelCount(); ++i)
        {
            if (panel.GetKeyPanel(i).GetInputId() == id)
                return panel.GetKeyPanel(i);
        }
        ADD_FAILURE() << "no row for " << ToString(id);
        return panel.GetKeyPanel(0);
    }
    GameInput& Input(GameInputId id) { return *game.Inputs().GetInput(id); }
    // Copies the bindings in position order, so that one comparison covers their number, their
    // order and their values, and a failure concerns the whole list.
    std::vector<InputMapping> Mappings(GameInputId id)
    {
        std::vector<InputMapping> list;
        for (int32_t i = 0; i < Input(id).Mappings().Count(); ++i)
            list.push_back(Input(id).Mappings()[i]);
        return list;
    }
    // Writes straight to the input, past the dialogs. Clearing first keeps a shorter list from
    // leaving old bindings behind it, positions are filled upwards from 0, and an empty list
    // leaves the input unbound.
    void SetMappings(GameInputId id, const std::vector<InputMapping>& mappings)
    {
        Input(id).Mappings().Clear();
        for (int32_t i = 0; i < static_cast<int32_t>(mappings.size()); ++i)
            Input(id).Mappings().SetMapping(i, mappings[i]);
    }
    // A template, so labels and buttons can both be read through their GetText. The buffer starts
    // zeroed, so a window that writes nothing reads as an empty string.
    template <typename Text>
    std::string TextOf(const Text& window)
    {
        char buffer[ScreenButton::kTextCapacity] = {};
        window.GetText(buffer, sizeof(buffer));
        return buffer;
    }
    // The returned string is built before the local text is destroyed, so the result does not
    // depend on it.
    std::string MappingText(const InputMapping& mapping)
    {
        DynamicString text;
        return inputStrings.GetMappingText(mapping, text);
    }
    // Cuts the fraction off, so a sum has to be scaled as a whole. At a scale of 1.5, two heights
    // of 33 give 49 + 49 = 98 when scaled one by one but 99 when scaled together, and the item
    // heights are compared exactly.
    int32_t Scaled(int32_t height) { return static_cast<int32_t>(static_cast<float>(height) * List().LayoutScale()); }
    // Comparing with an empty list, instead of asking whether the list is empty, makes a failure
    // print the messages themselves. Being the last call of a test, it does not cover what the
    // destructor does afterwards.
    void ExpectClean()
    {
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }

    // Declared first, so it exists before the other members are built and goes away after them.
    OutputCapture output;
    SdlGameInputs game{nullptr};
    ScopedStringSystem strings;
    GameInputStrings inputStrings;
    OptionsDialog options;
    KeybindChangeMappingDialog changeDialog;
    // Declared last, so it is destroyed before the dialogs that were attached to it.
    ScreenTestBed screen{{"ScreenDialog_ArrowLifetime", "ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay",
                          "ScreenDialog_ContentBackdrop", "ScreenDialog_CloseIcon", "FrontEnd_Button",
                          "FrontEnd_ButtonQuiet", "FrontEnd_Tab"}};
};

TEST_F(RebindKeysListBoxTest, ShowsTheNineGroupsInOrderWithOneRowPerInputAndNoDebugOrMouseAxis)
{
    // Stops the test on a wrong count, since the loop below turns every item index into a group.
    ASSERT_EQ(RebindKeysListBox::kShownGroupCount, List().ItemCount());
    std::set<GameInputId> shown;
    for (int32_t index = 0; index < List().ItemCount(); ++index)
    {
        const GameInputGroup group = static_cast<GameInputGroup>(index);
        SCOPED_TRACE(ToString(group));
        KeybindGroupPanel& panel = *List().GetGroupPanel(index);
        EXPECT_EQ(group, panel.GetGroup());
        EXPECT_EQ(inputStrings.GetGroupName(group), TextOf(panel.GetNameLabel()));
        const std::span<const GameInputId> ids = GetInputIds(group);
        // Has to stop the test on a mismatch: the loop below indexes the ids by the panel's row
        // count and would otherwise run past their end.
        ASSERT_EQ(static_cast<int32_t>(ids.size()), panel.KeyPanelCount());
        for (int32_t i = 0; i < panel.KeyPanelCount(); ++i)
        {
            EXPECT_EQ(ids[i], panel.GetKeyPanel(i).GetInputId());
            EXPECT_EQ(i, panel.GetKeyPanel(i).GetIndex());
            shown.insert(ids[i]);
        }
    }
    // A set keeps an input once even if two groups list it, so this is the number of distinct
    // inputs. Giving a shown group an input that no other group has raises it, and the number here
    // must follow.
    EXPECT_EQ(114u, shown.size());
    for (GameInputId id : shown)
        EXPECT_FALSE(game.Inputs().IsDebugInput(id)) << ToString(id);
    EXPECT_EQ(0u, shown.count(GameInputId::MouseX));
    EXPECT_EQ(0u, shown.count(GameInputId::MouseY));
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, GroupsAndRowsAreDeepCopiesOfTheTemplates)
{
    // The templates are nested: the row template belongs to the group template, and both levels
    // are compared with their copies.
    KeybindGroupPanel& templateGroup = List().GetTemplateGroupPanel();
    KeybindKeyPanel& templateRow = templateGroup.GetKeyPanelTemplate();
    // Shows that the template really holds loaded values. Two rows left at their defaults would
    // also compare equal, and the checks below would prove nothing.
    ASSERT_TRUE(templateRow.GetClearSecondaryButton().GetDef().layout.isValid);
    KeybindGroupPanel& group = Group(GameInputGroup::Camera);
    EXPECT_TRUE(HaveSameArchivedForm(templateGroup.GetGroupPanelDef(), group.GetGroupPanelDef()));
    for (int32_t i = 0; i < group.KeyPanelCount(); ++i)
        EXPECT_TRUE(HaveSameArchivedForm(templateRow.GetKeyPanelDef(), group.GetKeyPanel(i).GetKeyPanelDef()));

    // A row edited alone: neither the template nor its neighbours follow.
    group.GetKeyPanel(0).GetClearSecondaryButton().GetDef().layout.size.x += 5;
    EXPECT_FALSE(HaveSameArchivedForm(templateRow.GetKeyPanelDef(), group.GetKeyPanel(0).GetKeyPanelDef()));
    // The first row is now 5 wider in one button than the template, while its neighbour still
    // matches; a definition shared between rows would fail here.
    EXPECT_TRUE(HaveSameArchivedForm(templateRow.GetKeyPanelDef(), group.GetKeyPanel(1).GetKeyPanelDef()));
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, ExpandingAGroupGrowsItsItemByOneStridePerRowAndTheStateOutlivesClosingAndRefreshes)
{
    const KeybindGroupPanelSharedDef& shared = List().GetRebindKeysListBoxDef().sharedDef;
    // With a zero stride the collapsed and the expanded heights would be the same, and the growth
    // checked below would pass without any growth.
    ASSERT_GT(shared.defaultSize.height, 0);
    ASSERT_GT(shared.keyPanel.stride, 0);
    for (int32_t index = 0; index < List().ItemCount(); ++index)
        EXPECT_EQ(Scaled(shared.defaultSize.height), List().ItemAt(index)->height) << index;

    KeybindGroupPanel& inventory = Group(GameInputGroup::Inventory);
    inventory.GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    // The inventory group has 24 rows, hence also the last row index 23 below. With a collapsed
    // height of 40 and a stride of 30, for example, the item would be 40 + 24 * 30 = 760 high
    // before scaling.
    const int32_t expanded = Scaled(shared.defaultSize.height + 24 * shared.keyPanel.stride);
    EXPECT_TRUE(inventory.IsExpanded());
    EXPECT_TRUE(inventory.GetToggleExpandedButton().IsActive());
    EXPECT_EQ(expanded, Item(GameInputGroup::Inventory).height);
    // Glyphs is the next item, so its top shows that the items below moved along with the growth,
    // without a call to Render in between.
    EXPECT_EQ(Item(GameInputGroup::Inventory).top + expanded, Item(GameInputGroup::Glyphs).top);
    EXPECT_TRUE(inventory.GetKeyPanel(23).IsVisible());
    // Expansion belongs to each group alone: the rows of a group that was not toggled stay hidden.
    EXPECT_FALSE(Group(GameInputGroup::Ability).GetKeyPanel(0).IsVisible());

    // Closing the dialog and a change of the casting preferences keep the groups as they are.
    options.GetCancelChangesButton().PressButton(ButtonPressType::Left);
    ASSERT_FALSE(options.IsVisible());
    // Changed while the dialog is closed, so reopening it meets both events at once.
    game.Inputs().GetPreferences().SetShouldQuickCastOnKeyUp(true);
    options.SetVisible(true);
    EXPECT_EQ(RebindKeysListBox::kShownGroupCount, List().ItemCount());
    EXPECT_TRUE(Group(GameInputGroup::Inventory).IsExpanded());
    EXPECT_EQ(expanded, Item(GameInputGroup::Inventory).height);

    // The group is looked up again instead of going through the earlier reference, so the check
    // concerns whatever panel the list holds now.
    Group(GameInputGroup::Inventory).GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    EXPECT_FALSE(Group(GameInputGroup::Inventory).IsExpanded());
    EXPECT_EQ(Scaled(shared.defaultSize.height), Item(GameInputGroup::Inventory).height);
    EXPECT_FALSE(Group(GameInputGroup::Inventory).GetKeyPanel(0).IsVisible());
    // Draws the screen once so that messages raised while drawing are also seen by the check that
    // follows.
    screen.Render();
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, ARowShowsTheInputsNameAndBindingsAsTheyAreNow)
{
    SetMappings(GameInputId::ResetCamera, {kF});
    KeybindKeyPanel& row = Row(GameInputGroup::Camera, GameInputId::ResetCamera);
    EXPECT_EQ(inputStrings.GetInputName(GameInputId::ResetCamera), TextOf(row.GetInputNameLabel()));
    EXPECT_EQ(MappingText(kF), TextOf(row.GetRebindPrimaryButton()));
    // An empty position shows a text of its own rather than nothing.
    EXPECT_EQ(inputStrings.GetNoMappingText(), TextOf(row.GetRebindSecondaryButton()));

    // The row is not told about this change. The next read of its text must show it, which fails
    // if the row keeps a copy of the bindings.
    Input(GameInputId::ResetCamera).Mappings().SetMapping(1, kCtrlG);
    EXPECT_EQ(MappingText(kCtrlG), TextOf(row.GetRebindSecondaryButton()));
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, TheClearButtonsRemoveTheirPositionAndASecondaryMovesUp)
{
    // Position 0 is the primary binding and position 1 the secondary one.
    struct Case
    {
        const char* name;
        std::vector<InputMapping> before;
        bool clearsPrimary;
        std::vector<InputMapping> after;
    };
    // The bindings form a list without gaps. Clearing position 0 of F and Ctrl+G moves Ctrl+G from
    // 1 to 0, so it becomes the primary; clearing position 1 when only F is bound, or position 0
    // when nothing is, changes nothing.
    const Case cases[] = {
        {"primary of two", {kF, kCtrlG}, true, {kCtrlG}},
        {"secondary of two", {kF, kCtrlG}, false, {kF}},
        {"primary of one", {kF}, true, {}},
        {"secondary of one", {kF}, false, {kF}},
        {"primary of none", {}, true, {}},
    };
    KeybindKeyPanel& row = Row(GameInputGroup::Other, GameInputId::ToggleShopWindow);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case sets its own starting bindings, as the same input and row serve all of them.
        SetMappings(GameInputId::ToggleShopWindow, c.before);
        (c.clearsPrimary ? row.GetClearPrimaryButton() : row.GetClearSecondaryButton())
            .PressButton(ButtonPressType::Left);
        EXPECT_EQ(c.after, Mappings(GameInputId::ToggleShopWindow));
    }

    SetMappings(GameInputId::ToggleShopWindow, {kF, kCtrlG});
    row.GetClearPrimaryButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(MappingText(kCtrlG), TextOf(row.GetRebindPrimaryButton()));
    EXPECT_EQ(inputStrings.GetNoMappingText(), TextOf(row.GetRebindSecondaryButton()));
    // Clearing acts at once and must not open the capture dialog.
    EXPECT_FALSE(changeDialog.IsVisible());
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, RebindingThroughTheCaptureDialogStoresTheReleasedKeyAtItsPosition)
{
    // No other input may hold the captured key.
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
        Input(static_cast<GameInputId>(i)).Mappings().Clear();
    // Found after the bindings were cleared, but the row itself does not depend on them: it is
    // identified by its input id.
    KeybindKeyPanel& row = Row(GameInputGroup::Other, GameInputId::ToggleShopWindow);

    // The secondary position of an input without bindings: appended, so shown as the primary.
    row.GetRebindSecondaryButton().PressButton(ButtonPressType::Left);
    ASSERT_TRUE(changeDialog.IsVisible());
    EXPECT_EQ(GameInputId::ToggleShopWindow, changeDialog.GetInputId());
    // The dialog keeps the position that was asked for, 1, although the list is empty. The key
    // ends up at 0 all the same, since there is nothing before it.
    EXPECT_EQ(1, changeDialog.GetMappingIndex());
    // The key arrives as SDL input through the game inputs and not by a call to the dialog, so the
    // whole capture path runs. The dialog must then close by itself.
    game.Tap(SDLK_q, SDL_SCANCODE_Q);
    EXPECT_FALSE(changeDialog.IsVisible());
    EXPECT_EQ(std::vector<InputMapping>{kQ}, Mappings(GameInputId::ToggleShopWindow));
    EXPECT_EQ(MappingText(kQ), TextOf(row.GetRebindPrimaryButton()));
    EXPECT_EQ(inputStrings.GetNoMappingText(), TextOf(row.GetRebindSecondaryButton()));

    // The primary position replaces the binding there.
    row.GetRebindPrimaryButton().PressButton(ButtonPressType::Left);
    // Position 0 holds Q at this point. Capturing F there must leave one binding, F, and not F
    // beside Q.
    EXPECT_EQ(0, changeDialog.GetMappingIndex());
    game.Tap(SDLK_f, SDL_SCANCODE_F);
    EXPECT_EQ(std::vector<InputMapping>{kF}, Mappings(GameInputId::ToggleShopWindow));
    ExpectClean();
}

TEST_F(RebindKeysListBoxTest, AbilityBarButtonsStandForTheirInputsAndTheMiddleButtonRebindsTheSecondary)
{
    // The order is that of the button indices: four special abilities, two glyphs, the quest item,
    // the quest reward item, then eight items, 16 in all. Index 2 is therefore UseSpecialAbility2,
    // which the rest of the test relies on.
    const std::vector<GameInputId> expectedIds = {
        GameInputId::UseSpecialAbility0,  GameInputId::UseSpecialAbility1,        GameInputId::UseSpecialAbility2,
        GameInputId::UseSpecialAbility3,  GameInputId::UseGlyphAbility0,          GameInputId::UseGlyphAbility1,
        GameInputId::UseQuestItemAbility, GameInputId::UseQuestRewardItemAbility, GameInputId::UseItemAbility0,
        GameInputId::UseItemAbility1,     GameInputId::UseItemAbility2,           GameInputId::UseItemAbility3,
        GameInputId::UseItemAbility4,     GameInputId::UseItemAbility5,           GameInputId::UseItemAbility6,
        GameInputId::UseItemAbility7};
    std::vector<GameInputId> ids;
    for (int32_t i = 0; i < OptionsDialogKeyBindPanel::kUseAbilityButtonCount; ++i)
        ids.push_back(Page().GetUseAbilityButton(i).GetInputId());
    EXPECT_EQ(expectedIds, ids);

    KeybindUseAbilityButton& button = Page().GetUseAbilityButton(2);
    // With two bindings the button shows the one at position 0 only.
    SetMappings(GameInputId::UseSpecialAbility2, {kCtrlG, kF});
    EXPECT_EQ(MappingText(kCtrlG), TextOf(button));
    SetMappings(GameInputId::UseSpecialAbility2, {});
    // Unlike a row of the list, a button without a binding stays blank: no placeholder text and no
    // icon.
    EXPECT_EQ("", TextOf(button));
    EXPECT_EQ(nullptr, button.IconBrush());

    struct Case
    {
        MouseButton mouseButton;
        int32_t mappingIndex;
    };
    // Only the middle button picks position 1; the others, the extra buttons included, pick the
    // primary position.
    const Case cases[] = {{MouseButton::Left, 0},
                          {MouseButton::Right, 0},
                          {MouseButton::Middle, 1},
                          {MouseButton::Extra0, 0},
                          {MouseButton::Extra1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.mouseButton));
        MouseButtonEvent event;
        event.button = c.mouseButton;
        const Rect area = button.Area();
        // One unit inside the top left corner, so the press and the release both land on the
        // button.
        event.cursorX = area.left + 1;
        event.cursorY = area.top + 1;
        button.OnMouseButtonPressed(event);
        button.OnMouseButtonReleased(event);
        ASSERT_TRUE(changeDialog.IsVisible());
        EXPECT_EQ(GameInputId::UseSpecialAbility2, changeDialog.GetInputId());
        EXPECT_EQ(c.mappingIndex, changeDialog.GetMappingIndex());
        // Closed after every case; a dialog left open would let the next case pass its visibility
        // check without the button having opened it.
        changeDialog.SetVisible(false);
    }
    // An activation by Enter carries no mouse button and goes to the primary position.
    button.PressButton(ButtonPressType::Enter);
    EXPECT_EQ(0, changeDialog.GetMappingIndex());
    changeDialog.SetVisible(false);
    // Hiding the dialog has to end its capture request too, or the input system would go on
    // waiting for a key with no dialog to receive it.
    EXPECT_FALSE(game.System().IsMappingRequestActive());
    ExpectClean();
}
} // namespace

namespace
{
TEST_F(RebindKeysListBoxTest, TheCardsOfGroupsInputsAndAbilityBarButtonsAreAnchoredOnTheirWindows)
{
    KeybindGroupPanel& camera = Group(GameInputGroup::Camera);
    // The rows of a collapsed group are hidden, so the group is opened before one of its labels is
    // used.
    camera.GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    KeybindKeyPanel& row = Row(GameInputGroup::Camera, GameInputId::ResetCamera);
    KeybindUseAbilityButton& abilityButton = Page().GetUseAbilityButton(0);
    struct Case
    {
        const char* name;
        Window* window;
        GameInfoCardAnchorType anchor;
    };
    // The two kinds of list labels and the page's group label anchor their card at the top left,
    // the ability bar button at the bottom.
    const Case cases[] = {
        {"group name", &camera.GetNameLabel(), GameInfoCardAnchorType::TopLeft},
        {"input name", &row.GetInputNameLabel(), GameInfoCardAnchorType::TopLeft},
        {"ability bar button", &abilityButton, GameInfoCardAnchorType::Bottom},
        {"page's group label", &Page().GetItemGroupLabel(), GameInfoCardAnchorType::TopLeft},
    };
    GameInfoCard card;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetInputs(&game.Inputs(), &inputStrings);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has its own begin and end, and the anchor is read between the two.
        renderer.BeginRenderToNull(1.0f, 1.0f);
        const Rect area = c.window->Area();
        // The cursor is put at the middle of the window: edges at 10 and 50 give 30. The anchor
        // must still be the window's whole area, not the point under the cursor.
        c.window->FillGameInfoCard(card, Point((area.left + area.right) / 2, (area.top + area.bottom) / 2));
        EXPECT_EQ(c.anchor, renderer.GetAnchorType());
        EXPECT_EQ(area, renderer.GetAnchorArea());
        renderer.EndRenderToNull();
    }
    // The labels take part in the mouse so that their cards show.
    EXPECT_FALSE(row.GetInputNameLabel().IgnoresMouse(Point()));
    EXPECT_FALSE(camera.GetNameLabel().IgnoresMouse(Point()));
    ExpectClean();
}
} // namespace

namespace
{
TEST_F(RebindKeysListBoxTest, TheWheelOverTheDialogScrollsTheListWithinItsRangeAndIsAlwaysTaken)
{
    // Makes the content taller than the view; with all groups collapsed there is nothing to
    // scroll, as the end of the test shows.
    for (GameInputGroup group : {GameInputGroup::Ability, GameInputGroup::Inventory, GameInputGroup::Other})
        Group(group).GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    ScrollBar& bar = List().GetScrollBar();
    ASSERT_GT(bar.MaxValue(), 0) << "the expanded groups are taller than the list";
    ASSERT_EQ(0, bar.Value());
    MouseWheelEvent towardUser;
    // A negative delta raises the bar's value, towards the end of the list, and a positive one
    // lowers it.
    towardUser.delta = -1.0f;
    EXPECT_TRUE(options.OnMouseWheelMoved(towardUser));
    const int32_t afterOne = bar.Value();
    EXPECT_GT(afterOne, 0);
    // Far more steps than the range needs. The event must be reported as taken even when the bar
    // can no longer move.
    for (int32_t i = 0; i < 1000; ++i)
        EXPECT_TRUE(options.OnMouseWheelMoved(towardUser));
    // Held at the end of the content, the last view's worth short of the range's top.
    const int32_t atEnd = bar.Value();
    EXPECT_GT(atEnd, afterOne);
    // The value is the top of the view, so with content 1000 high and a view of 300 the bar would
    // stop at 700.
    EXPECT_LT(atEnd, bar.MaxValue());
    options.OnMouseWheelMoved(towardUser);
    EXPECT_EQ(atEnd, bar.Value());

    MouseWheelEvent awayFromUser;
    awayFromUser.delta = 1.0f;
    // The same number of steps back has to end exactly at the minimum, without running below it.
    for (int32_t i = 0; i < 1000; ++i)
        options.OnMouseWheelMoved(awayFromUser);
    EXPECT_EQ(bar.MinValue(), bar.Value());
    // Collapsed again, nothing to scroll: still taken, and nothing moves.
    for (GameInputGroup group : {GameInputGroup::Ability, GameInputGroup::Inventory, GameInputGroup::Other})
        Group(group).GetToggleExpandedButton().PressButton(ButtonPressType::Left);
    // The bar already stands at its minimum when the groups collapse, so a step towards the end
    // would show up as a value above 0.
    EXPECT_TRUE(options.OnMouseWheelMoved(towardUser));
    EXPECT_EQ(0, bar.Value());
    ExpectClean();
}
} // namespace
