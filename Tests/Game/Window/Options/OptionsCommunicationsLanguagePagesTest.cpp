// The options dialog's communications and language pages over the shipped definition: the three
// sections' buttons on their settings (the two timestamp buttons apart), their restore-defaults,
// the language stored at once and the texts loaded only by apply, the disclaimer and translation
// button only for a language other than English, restore taking the platform's language and
// saving, a stored name that is no language leaving apply without effect, and the settings' stores
// holding what the pages wrote.
#include "Core/Utility/SettingGroup.h"
#include "Game/Window/Options/OptionsDialogCommunicationPanel.h"
#include "Game/Window/Options/OptionsDialogLanguagePanel.h"
#include "Support/FakeOnlinePlatform.h"
#include "Support/OptionsPagesBed.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Runs both pages against a settings system whose archiver is the recording one. The constructor
// body attaches it before LoadSettings and the destructor body detaches it, and both bodies run
// while archiver and bed are alive. The tests reach pages, buttons and settings through the small
// accessors, so each reads as a press followed by a look at the setting.
class OptionsCommunicationsLanguagePagesTest : public testing::Test
{
protected:
    OptionsCommunicationsLanguagePagesTest()
    {
        bed.settingSystem->SetArchiver(&archiver);
        bed.settingSystem->LoadSettings();
    }
    ~OptionsCommunicationsLanguagePagesTest() override { bed.settingSystem->SetArchiver(nullptr); }

    OptionsDialogCommunicationPanel& Chat() { return bed.dialog.GetCommunicationPanel(); }
    OptionsDialogLanguagePanel& Language() { return bed.dialog.GetLanguagePanel(); }
    GameSettings& Settings() { return bed.gameSettings; }
    // Picks an item the way a user does, through the popup. The popup is searched by item data, so
    // the choice does not depend on the order in which the languages are listed.
    void Choose(StringLanguage language)
    {
        EnumWithStringIdComboBox& combo = Language().GetComboBox();
        combo.Popup().SelectIndex(combo.Popup().FindItemIndex(static_cast<int32_t>(language)));
    }
    // Copied into a std::string, so that the comparisons are on the text and not on a buffer
    // address.
    std::string LanguageValue() { return Settings().language.GetValue().GetBuffer(); }
    // A shipped text that differs between English and French.
    static const char* PageTitle() { return StringId("Options_Page_Sound").GetText(); }

    // Declared before the bed, hence destroyed after it: the settings system never outlives the
    // archiver it was given.
    RecordingSettingArchiver archiver;
    OptionsPagesBed bed;
};

TEST_F(OptionsCommunicationsLanguagePagesTest, EachButtonWritesItsOwnSettingAndRestoreResetsThemAll)
{
    // A row name is unique only within its section, as "showTimestamp" stands in two of them. What
    // identifies a row below is the address of its setting.
    const struct
    {
        OptionsDialogSectionPanel& section;
        const char* row;
        Setting<bool>& setting;
    } rows[] = {
        {Chat().GetFrontEndSection(), "showTimestamp", Settings().showFrontEndChatMessageTimeStamps},
        {Chat().GetFrontEndSection(), "joinGeneralChatOnLogin", Settings().joinGeneralChatOnLogin},
        {Chat().GetHudSection(), "showTimestamp", Settings().showHudChatMessageTimeStamps},
        {Chat().GetHudSection(), "showNewSteamMessages", Settings().showHudChatNewSteamMessages},
        {Chat().GetHudSection(), "showNewTwitchMessages", Settings().showHudChatNewTwitchMessages},
        {Chat().GetHudSection(), "teamChat", Settings().isTeamChatEnabled},
        {Chat().GetHudSection(), "crossTeamChat", Settings().isCrossTeamChatEnabled},
        {Chat().GetHudSection(), "isCombatLogEnabled", Settings().isCombatLogEnabled},
        {Chat().GetVoiceChatSection(), "isVoiceChatEnabled", Settings().isVoiceChatEnabled},
        {Chat().GetVoiceChatSection(), "willVoiceChatMuteUnknownPlayers", Settings().willVoiceChatMuteUnknownPlayers},
        {Chat().GetVoiceChatSection(), "isVoiceChatRecordingPushToTalk", Settings().isVoiceChatRecordingPushToTalk},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.setting.GetName());
        BoolSettingToggleButton* button = row.section.FindButton(row.row);
        ASSERT_NE(nullptr, button);
        // Addresses are compared because two bool settings often hold equal values, which would
        // hide a button bound to the wrong one.
        EXPECT_EQ(&row.setting, button->GetSetting());
        EXPECT_STRNE("", button->GetToggleDef().simpleCardDef.name.GetText());
        // Only this row's setting moves.
        std::vector<bool> others;
        // A snapshot of all the values just before the press, taken anew for each row since the
        // earlier presses are not undone.
        for (const auto& other : rows)
            others.push_back(other.setting.GetValue());
        button->PressButton(ButtonPressType::Left);
        // With the second row pressed, only index 1 must be the negation of its snapshot, and the
        // ten others must equal theirs. The cast turns the vector<bool> proxy into a plain bool,
        // so both branches have one type.
        for (size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(&rows[i].setting == &row.setting ? !others[i] : static_cast<bool>(others[i]),
                      rows[i].setting.GetValue())
                << rows[i].setting.GetName();
    }

    // Saved with their groups: read back from the stores, they hold what the buttons wrote.
    std::vector<bool> pressed;
    // Each button has been pressed once by now, so these are the opposites of the values the test
    // began with.
    for (const auto& row : rows)
        pressed.push_back(row.setting.GetValue());
    bed.settingSystem->SaveChangedGroups();
    // Reset in memory only, after the save. Without this step the comparison below would hold even
    // if LoadGroup read nothing.
    for (const auto& row : rows)
        row.setting.ResetToDefault();
    // The eleven settings are spread over these two groups, so both must be read back before the
    // values are compared.
    for (const char* name : {"Communication", "Hud"})
    {
        SettingGroup* group = bed.settingSystem->FindGroup(name);
        ASSERT_NE(nullptr, group) << name;
        archiver.LoadGroup(*group);
    }
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(static_cast<bool>(pressed[i]), rows[i].setting.GetValue()) << rows[i].setting.GetName();

    // The dialog has one restore button for its pages, so the page to be restored is shown first.
    // The settings hold the values just read back at this point.
    bed.dialog.ShowPage(OptionsDialogPage::Communications);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    for (const auto& row : rows)
        EXPECT_EQ(row.setting.GetDefaultValue(), row.setting.GetValue()) << row.setting.GetName();
    bed.ExpectClean();
}

TEST_F(OptionsCommunicationsLanguagePagesTest, AChosenLanguageIsStoredAtOnceAndItsTextsLoadOnlyOnApply)
{
    // A copy, since the pointer PageTitle returns belongs to the string table, which apply loads
    // anew.
    const std::string english = PageTitle();
    EXPECT_FALSE(Language().GetDisclaimerLabel().IsVisible());
    EXPECT_FALSE(Language().GetTranslationButton().IsVisible());
    // One item for each language, asserted before the tests pick from the list.
    ASSERT_EQ(kStringLanguageCount, Language().GetComboBox().Popup().ItemCount());
    EXPECT_EQ(static_cast<int32_t>(StringLanguage::English), Language().GetComboBox().Popup().SelectedItemData());

    Choose(StringLanguage::French);
    EXPECT_EQ("French", LanguageValue());
    // The changed mark is checked apart from the value, as a value written without it would look
    // the same to the line above.
    EXPECT_TRUE(Settings().language.IsChanged());
    EXPECT_TRUE(Language().GetDisclaimerLabel().IsVisible());
    EXPECT_TRUE(Language().GetTranslationButton().IsVisible());
    // The setting says French while the texts are still English: choosing and loading are two
    // steps.
    EXPECT_EQ(english, PageTitle());

    Language().GetApplyButton().PressButton(ButtonPressType::Left);
    // Differing from the English title is not enough, because a failed load could leave an empty
    // text, which differs too. The next line rules that out.
    EXPECT_NE(english, PageTitle());
    EXPECT_STRNE("", PageTitle());

    // Back to English with no second apply. The label and the button hide although the French
    // texts are still loaded, so they follow the chosen language and not the loaded one.
    Choose(StringLanguage::English);
    EXPECT_EQ("English", LanguageValue());
    EXPECT_FALSE(Language().GetDisclaimerLabel().IsVisible());
    EXPECT_FALSE(Language().GetTranslationButton().IsVisible());
    bed.ExpectClean();
}

TEST_F(OptionsCommunicationsLanguagePagesTest, AStoredNameThatIsNoLanguageShowsNoneAndApplyKeepsTheTexts)
{
    const std::string english = PageTitle();
    Settings().language.SetValue(SettingString("Klingon"));
    // The value was set past the combo box, so the notification is what brings the page to look at
    // it.
    Settings().language.NotifyChanged(true);
    EXPECT_FALSE(Language().GetComboBox().Popup().HasSelectedItem());
    Language().GetApplyButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(english, PageTitle());
    // Apply neither loads anything nor replaces the unknown name by a valid one.
    EXPECT_EQ("Klingon", LanguageValue());
    bed.ExpectClean();
}

TEST_F(OptionsCommunicationsLanguagePagesTest, RestoreTakesThePlatformsLanguageAndSavesWithoutReloading)
{
    // Declared before the ScopedSteam that refers to it, so it is destroyed later.
    FakeOnlinePlatform platform;
    // The platform writes its language in lower case, and restore must turn it into the stored
    // form "German".
    platform.gameLanguage = "german";
    ScopedSteam steam(platform);
    steam.steam.SetupUser("", "");
    const std::string english = PageTitle();
    // Emptied here, so that a "Language" entry found below can only come from the restore.
    archiver.savedGroups.clear();

    bed.dialog.ShowPage(OptionsDialogPage::Language);
    bed.dialog.GetRestoreDefaultsButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ("German", LanguageValue());
    EXPECT_FALSE(Settings().shouldAutoPickLanguage.GetValue());
    // The press itself saves the group, as nothing in this test asks the settings system to.
    EXPECT_NE(archiver.savedGroups.end(),
              std::find(archiver.savedGroups.begin(), archiver.savedGroups.end(), std::string("Language")));
    EXPECT_EQ(static_cast<int32_t>(StringLanguage::German), Language().GetComboBox().Popup().SelectedItemData());
    // Setting and combo box have moved to German, yet the texts wait for apply here as well.
    EXPECT_EQ(english, PageTitle());

    // The translation page goes to the platform's overlay.
    Language().GetTranslationButton().PressButton(ButtonPressType::Left);
    // Comparing the whole list also shows that the page was opened exactly once.
    EXPECT_EQ(std::vector<std::string>{OptionsDialogLanguagePanel::kTranslationTutorialUrl}, platform.overlayPages);
    bed.ExpectClean();
}
} // namespace
