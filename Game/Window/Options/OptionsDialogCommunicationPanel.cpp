/*
 * Builds three sections from tables that pair a button's name with the setting it switches, then
 * hands each page-wide call on to the sections in turn. The page holds no setting itself: binding,
 * unbinding and resetting are the sections' work.
 */
#include "Game/Window/Options/OptionsDialogCommunicationPanel.h"

#include "Game/Core/GameSettings.h"
#include "Game/Input/GameInputId.h"

// The tables hold pointers to members of GameSettings, which need no settings object, so the page
// can be built before one exists. Three buttons also carry a GameInputId as a third value: the two
// for new chat messages and push to talk.
OptionsDialogCommunicationPanel::OptionsDialogCommunicationPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, pageDef)
    , frontEndSection("FrontEndSectionPanel", {{"showTimestamp", &GameSettings::showFrontEndChatMessageTimeStamps},
                                               {"joinGeneralChatOnLogin", &GameSettings::joinGeneralChatOnLogin}})
    , hudSection("HudSectionPanel", {{"showTimestamp", &GameSettings::showHudChatMessageTimeStamps},
                                     {"showNewSteamMessages", &GameSettings::showHudChatNewSteamMessages,
                                      static_cast<int32_t>(GameInputId::IsShowSteamChatHistoryActive)},
                                     {"showNewTwitchMessages", &GameSettings::showHudChatNewTwitchMessages,
                                      static_cast<int32_t>(GameInputId::IsShowTwitchChatHistoryActive)},
                                     {"teamChat", &GameSettings::isTeamChatEnabled},
                                     {"crossTeamChat", &GameSettings::isCrossTeamChatEnabled},
                                     {"isCombatLogEnabled", &GameSettings::isCombatLogEnabled}})
    , voiceChatSection("VoiceChatSectionPanel",
                       {{"isVoiceChatEnabled", &GameSettings::isVoiceChatEnabled},
                        {"willVoiceChatMuteUnknownPlayers", &GameSettings::willVoiceChatMuteUnknownPlayers},
                        {"isVoiceChatRecordingPushToTalk", &GameSettings::isVoiceChatRecordingPushToTalk,
                         static_cast<int32_t>(GameInputId::PushToTalk)}})
{
    // The definition keys start in lower case, while the sections' own names start with a capital;
    // the two are separate strings and must each be kept.
    pageDef.AddObject("frontEndSectionPanel", frontEndSection.GetSectionDef());
    pageDef.AddObject("hudSectionPanel", hudSection.GetSectionDef());
    pageDef.AddObject("voiceChatSectionPanel", voiceChatSection.GetSectionDef());
    AddChild(frontEndSection);
    AddChild(hudSection);
    AddChild(voiceChatSection);
}

OptionsDialogCommunicationPanel::~OptionsDialogCommunicationPanel()
{
    // Sections are members of this page, so they are taken off it, last added first, before their
    // destructors run.
    RemoveChild(voiceChatSection);
    RemoveChild(hudSection);
    RemoveChild(frontEndSection);
}

void OptionsDialogCommunicationPanel::BindSettings()
{
    for (OptionsDialogSectionPanel* section : {&frontEndSection, &hudSection, &voiceChatSection})
        section->BindSettings();
}

void OptionsDialogCommunicationPanel::UnbindSettings()
{
    for (OptionsDialogSectionPanel* section : {&frontEndSection, &hudSection, &voiceChatSection})
        section->UnbindSettings();
}

void OptionsDialogCommunicationPanel::RestoreDefaults()
{
    for (OptionsDialogSectionPanel* section : {&frontEndSection, &hudSection, &voiceChatSection})
        section->RestoreDefaults();
}
