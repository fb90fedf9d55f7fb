// The options dialog's language page: a combo box of the ten languages that stores the chosen
// language's name in "language" at once, a button that loads the text tables of the chosen language,
// and, while the stored language is not English, a disclaimer about the translations and a button
// to the page on helping translate. The shown texts change only through the apply button (or the
// next start). Its restore-defaults takes the platform's language and saves it. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/ComboBoxSelectionCallback.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/EnumWithStringIdComboBox.h"
#include "Game/Window/Options/OptionsLanguageStringsDef.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"

class OptionsDialogLanguagePanel : public OptionsSettingsPanel,
                                   private SettingChangedCallback,
                                   private ComboBoxSelectionCallback
{
public:
    // The program's page on helping to translate it, opened in the platform's overlay.
    static constexpr const char* kTranslationTutorialUrl = "https://kestu.example/help-translate";

    // dialog: not owned, outlives the page.
    explicit OptionsDialogLanguagePanel(OptionsDialog& dialog);
    ~OptionsDialogLanguagePanel() override;

    // Fills the combo box, listens to "language" and selects its language.
    void Setup();
    void Teardown();
    // The platform's language taken and saved at once; the texts are not reloaded.
    void RestoreDefaults() override;

    OptionsPageDef& GetPageDef() { return pageDef; }
    OptionsLanguageStringsDef& GetLanguageStrings() { return languageStrings; }
    EnumWithStringIdComboBox& GetComboBox() { return languageComboBox; }
    ScreenButton& GetApplyButton() { return applyChangesButton; }
    ScreenButton& GetTranslationButton() { return translationTutorialButton; }
    ScreenLabel& GetDisclaimerLabel() { return nonEnglishDisclaimerLabel; }

private:
    void OnSettingChanged(SettingBase& setting) override;
    void OnSelectionChanged(ComboBox& comboBox) override;
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsNotEnglish(const Window& window) const;
    // The combo box on the stored language; nothing selected for a name that is no language.
    void SelectStoredLanguage();

    OptionsLanguageStringsDef languageStrings;
    ScreenLabel languageLabel{"languageLabel"};
    EnumWithStringIdComboBox languageComboBox{"languageComboBox"};
    ScreenButton applyChangesButton{"applyChangesButton"};
    ScreenButton translationTutorialButton{"translationTutorialButton"};
    ScreenLabel nonEnglishDisclaimerLabel{"nonEnglishDisclaimerLabel"};
    OptionsPageDef pageDef;
    Setting<SettingString>* listenedLanguage = nullptr;
    ButtonPressedMethod<&OptionsDialogLanguagePanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&OptionsDialogLanguagePanel::IsNotEnglish> notEnglish{*this};
};
