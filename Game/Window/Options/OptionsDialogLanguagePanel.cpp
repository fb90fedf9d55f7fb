/*
 * Keeps a language combo box and the stored "language" setting in step, in both directions. A
 * selection writes the language's name to the setting, and a change of the setting selects the
 * matching item again. Loading the text tables is a separate step that runs only from the apply
 * button. Setup starts listening to the setting and Teardown stops it; between them
 * listenedLanguage is set, and while it is null the selection handlers do nothing.
 */
#include "Game/Window/Options/OptionsDialogLanguagePanel.h"

#include "Core/String/StringSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/Steam/Steam.h"

#include <cstring>

OptionsDialogLanguagePanel::OptionsDialogLanguagePanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, pageDef)
{
    languageComboBox.SetStringIds(languageStrings.strings, kStringLanguageCount);
    languageComboBox.SetSelectionChangedCallback(this);
    applyChangesButton.SetPressedCallback(&buttonPressed);
    translationTutorialButton.SetPressedCallback(&buttonPressed);
    translationTutorialButton.SetVisibleCallback(&notEnglish);
    nonEnglishDisclaimerLabel.SetVisibleCallback(&notEnglish);
    pageDef.AddObject("languageStrings", languageStrings);
    pageDef.AddObject("languageLabel", languageLabel.GetDef());
    pageDef.AddObject("languageComboBox", languageComboBox.GetDef());
    pageDef.AddObject("applyChangesButton", applyChangesButton.GetDef());
    pageDef.AddObject("translationTutorialButton", translationTutorialButton.GetDef());
    pageDef.AddObject("nonEnglishDisclaimerLabel", nonEnglishDisclaimerLabel.GetDef());
    AddChild(languageLabel);
    AddChild(languageComboBox);
    AddChild(applyChangesButton);
    AddChild(translationTutorialButton);
    AddChild(nonEnglishDisclaimerLabel);
    // Over the page's other windows, so the open list covers them.
    AddChild(languageComboBox.Popup());
}

// The visibility callbacks are cleared by hand because notEnglish is declared after the windows
// that point to it and is therefore destroyed before them.
OptionsDialogLanguagePanel::~OptionsDialogLanguagePanel()
{
    RemoveAllChildren();
    languageComboBox.SetSelectionChangedCallback(nullptr);
    translationTutorialButton.SetVisibleCallback(nullptr);
    nonEnglishDisclaimerLabel.SetVisibleCallback(nullptr);
}

void OptionsDialogLanguagePanel::Setup()
{
    // The items must be there before SelectStoredLanguage looks for one. Without game settings the
    // box is still filled, but nothing is listened to or selected.
    languageComboBox.Fill();
    if (g_gameSettings == nullptr)
        return;
    listenedLanguage = &g_gameSettings->language;
    listenedLanguage->AddChangedCallback(this);
    SelectStoredLanguage();
}

void OptionsDialogLanguagePanel::Teardown()
{
    if (listenedLanguage != nullptr)
        listenedLanguage->RemoveChangedCallback(this);
    // Null marks the page as no longer listening, so a second teardown removes nothing.
    listenedLanguage = nullptr;
}

void OptionsDialogLanguagePanel::RestoreDefaults()
{
    if (g_gameSettings == nullptr)
        return;
    // Without the platform there is no language to ask for, and English is taken.
    const StringLanguage language =
        g_steam != nullptr ? ToStringLanguage(g_steam->GetLanguage()) : StringLanguage::English;
    g_gameSettings->SetAutoPickedLanguage(language);
}

void OptionsDialogLanguagePanel::SelectStoredLanguage()
{
    if (listenedLanguage == nullptr)
        return;
    const auto language = FromString<StringLanguage>(listenedLanguage->GetValue().GetBuffer());
    languageComboBox.SelectValue(static_cast<int32_t>(language));
}

void OptionsDialogLanguagePanel::OnSettingChanged(SettingBase& setting)
{
    if (ASSERT_AS(&setting == listenedLanguage, "false"))
        SelectStoredLanguage();
}

void OptionsDialogLanguagePanel::OnSelectionChanged(ComboBox& comboBox)
{
    if (!ASSERT_AS(&comboBox == &languageComboBox, "false"))
        return;
    if (listenedLanguage == nullptr || !comboBox.Popup().HasSelectedItem())
        return;
    const char* name = ToString(static_cast<StringLanguage>(comboBox.Popup().SelectedItemData()));
    // Choosing the language already stored writes and announces nothing. This also ends the round
    // trip in which a changed setting selects its item and that selection is reported back here:
    // with "English" stored and English selected, the names match and the handler returns.
    if (std::strcmp(name, listenedLanguage->GetValue().GetBuffer()) == 0)
        return;
    listenedLanguage->SetValue(SettingString(name));
    listenedLanguage->NotifyChanged(false);
}

void OptionsDialogLanguagePanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &applyChangesButton)
    {
        // Without a chosen language there is nothing to load: loading none would empty every table.
        if (!languageComboBox.Popup().HasSelectedItem() || g_stringSystem == nullptr)
            return;
        // Takes the language from the box's selection, not from the setting.
        g_stringSystem->LoadLanguage(static_cast<StringLanguage>(languageComboBox.Popup().SelectedItemData()));
    }
    else if (&button == &translationTutorialButton)
    {
        // Only the platform's overlay shows the page; without one nothing opens.
        if (g_steam != nullptr)
            g_steam->GetOverlays().OpenWebPage(kTranslationTutorialUrl);
    }
    else
    {
        ASSERT_AS(false, "false");
    }
}

// Goes by the stored name and not by the loaded texts, so the answer changes as soon as a language
// is chosen, before it is applied. The comparison is exact: any stored name other than "English",
// even one that is no language, counts as not English. Without game settings the answer is false.
bool OptionsDialogLanguagePanel::IsNotEnglish(const Window& window) const
{
    if (!ASSERT_AS(&window == &translationTutorialButton || &window == &nonEnglishDisclaimerLabel, "false"))
        return false;
    return g_gameSettings != nullptr && std::strcmp(g_gameSettings->language.GetValue().GetBuffer(), "English") != 0;
}
