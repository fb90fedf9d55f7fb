/*
 * Builds the key-binding page from labels, ability buttons and a list, and passes on to them the
 * objects they depend on. The input strings and the mapping dialog arrive through setters that
 * give the same pointer to the list and to the buttons. Setup fills the list's groups and Teardown
 * empties them, while the labels and buttons stay children from construction to destruction. One
 * card object serves the four group labels and tells them apart by window address.
 */
#include "Game/Window/Options/OptionsDialogKeyBindPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ScrollListBoxWithWheel.h"

namespace
{
using Id = GameInputId;

// The ability bar's picture, in the order of the page's definition keys.
std::array<KeybindUseAbilityButton, OptionsDialogKeyBindPanel::kUseAbilityButtonCount> MakeUseAbilityButtons()
{
    // The position decides which definition key a button reads, as the page's definition pairs
    // entry i with kUseAbilityButtonKeys[i]. Entry 6, UseQuestItemAbility, is thus described by
    // "useQuestAbilityButton"; swapping two entries here would swap their definitions.
    return {KeybindUseAbilityButton{Id::UseSpecialAbility0},  KeybindUseAbilityButton{Id::UseSpecialAbility1},
            KeybindUseAbilityButton{Id::UseSpecialAbility2},  KeybindUseAbilityButton{Id::UseSpecialAbility3},
            KeybindUseAbilityButton{Id::UseGlyphAbility0},    KeybindUseAbilityButton{Id::UseGlyphAbility1},
            KeybindUseAbilityButton{Id::UseQuestItemAbility}, KeybindUseAbilityButton{Id::UseQuestRewardItemAbility},
            KeybindUseAbilityButton{Id::UseItemAbility0},     KeybindUseAbilityButton{Id::UseItemAbility1},
            KeybindUseAbilityButton{Id::UseItemAbility2},     KeybindUseAbilityButton{Id::UseItemAbility3},
            KeybindUseAbilityButton{Id::UseItemAbility4},     KeybindUseAbilityButton{Id::UseItemAbility5},
            KeybindUseAbilityButton{Id::UseItemAbility6},     KeybindUseAbilityButton{Id::UseItemAbility7}};
}
} // namespace

// Runs while keyBindPanelDef is being initialised, which works because the buttons are declared
// before it and already exist. The pointers lead into the array's own elements, so they hold only
// as long as that array stays in place.
std::array<ScreenButtonDef*, OptionsDialogKeyBindPanel::kUseAbilityButtonCount> OptionsDialogKeyBindPanel::
    UseAbilityButtonDefs(std::array<KeybindUseAbilityButton, kUseAbilityButtonCount>& buttons)
{
    std::array<ScreenButtonDef*, kUseAbilityButtonCount> defs{};
    for (int32_t i = 0; i < kUseAbilityButtonCount; ++i)
        defs[i] = &buttons[i].GetDef();
    return defs;
}

OptionsDialogKeyBindPanel::OptionsDialogKeyBindPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, keyBindPanelDef)
    , useAbilityButtons(MakeUseAbilityButtons())
{
    for (ScreenLabel* label : {&specialGroupLabel, &glyphGroupLabel, &itemGroupLabel, &questGroupLabel})
    {
        label->SetInfoCardCallback(&groupLabelCard);
        AddChild(*label);
    }
    for (KeybindUseAbilityButton& button : useAbilityButtons)
        AddChild(button);
    AddChild(listBox);
}

// Detaches the children in the reverse of the order they were added, while the member windows
// still exist; those are destroyed only after this body.
OptionsDialogKeyBindPanel::~OptionsDialogKeyBindPanel()
{
    RemoveChild(listBox);
    for (int32_t i = kUseAbilityButtonCount - 1; i >= 0; --i)
        RemoveChild(useAbilityButtons[i]);
    for (ScreenLabel* label : {&questGroupLabel, &itemGroupLabel, &glyphGroupLabel, &specialGroupLabel})
        RemoveChild(*label);
}

void OptionsDialogKeyBindPanel::SetInputStrings(const GameInputStrings* strings)
{
    // The page keeps the pointer too, because the group label card reads it each time it is
    // filled.
    inputStrings = strings;
    listBox.SetInputStrings(strings);
    for (KeybindUseAbilityButton& button : useAbilityButtons)
        button.SetInputStrings(strings);
}

void OptionsDialogKeyBindPanel::SetChangeMappingDialog(KeybindChangeMappingDialog* dialog_)
{
    listBox.SetChangeMappingDialog(dialog_);
    for (KeybindUseAbilityButton& button : useAbilityButtons)
        button.SetChangeMappingDialog(dialog_);
}

void OptionsDialogKeyBindPanel::Setup()
{
    listBox.SyncGroups();
}

void OptionsDialogKeyBindPanel::Teardown()
{
    // A list without items is left alone, so a teardown with nothing filled in does nothing.
    if (listBox.ItemCount() > 0)
        listBox.ClearGroups();
}

void OptionsDialogKeyBindPanel::RestoreDefaults()
{
    if (g_gameInputs != nullptr)
        g_gameInputs->RestoreDefaultMappings();
}

bool OptionsDialogKeyBindPanel::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    return ScrollListBoxWithWheel(event, listBox);
}

// The label's address picks the group: itemGroupLabel, for instance, gives Inventory. For an
// unknown window or without input strings, the card still gets its anchor but an empty title and
// text.
void OptionsDialogKeyBindPanel::GroupLabelCard::FillGameInfoCard(Window& window, GameInfoCard& card, const Point&)
{
    GameInputGroup group = GameInputGroup::Invalid;
    if (&window == &owner.specialGroupLabel)
        group = GameInputGroup::Ability;
    else if (&window == &owner.itemGroupLabel)
        group = GameInputGroup::Inventory;
    else if (&window == &owner.glyphGroupLabel)
        group = GameInputGroup::Glyphs;
    else if (&window == &owner.questGroupLabel)
        group = GameInputGroup::Quest;
    ASSERT_AS(group != GameInputGroup::Invalid, "false");
    const bool known = group != GameInputGroup::Invalid && owner.inputStrings != nullptr;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, window.Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, known ? owner.inputStrings->GetGroupName(group) : "");
    renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                     known ? owner.inputStrings->GetGroupDescription(group) : "");
}
