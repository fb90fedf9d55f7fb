// The chat channels' shipped definition, the "channelWindowDef" section of "Hud-Chat.window": it
// reads without a report, and every brush, font and text it names is shipped, the texts in all ten
// string tables.
#include "Game/Window/Hud/Chat/HudChatChannelWindowDef.h"

#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSystem.h"
#include "Game/Window/Hud/Chat/HudChatManagerDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Each entry is the stem of a file in the data folder's String directory. English is the reference
// for the others and also comes first, so an id missing there stops the test before English is
// asked for its parameters.
const std::string kChatLanguages[] = {"en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"};

// The chat's definition, whose channel section is the one looked at.
class ChatChannelWindowFileDef : public HudChatManagerDef
{
public:
    // Refers to the inherited section, so what is loaded into the whole definition shows up here
    // without a copy.
    HudChatChannelWindowDef& def = channelWindowDef;
};

// The data system over the shipped data folder.
struct ShippedDataFolder
{
    // ScopedDataFolder has already set up a provider of its own, which is torn down before the
    // data system is pointed at the shipped folder.
    ShippedDataFolder()
    {
        folder.GetDataSystem().TeardownProvider();
        folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
};

// Reads the shipped file through the window definitions; answers the reports it printed.
std::vector<std::string> ReadShippedChatChannelDefinition(ChatChannelWindowFileDef& file)
{
    // Outlives the definition system below, which needs the folder while it loads. The capture
    // starts after this setup, so the answer holds only what is reported from there on.
    const ShippedDataFolder data;
    OutputCapture capture;
    WindowDefSystem defs;
    defs.RegisterDef(&file, HudChatManagerDef::kSetName);
    defs.LoadAllDefs();
    // The definition belongs to the caller and lives on after this function, so it is taken out
    // before the local system is torn down. Its loaded values stay in it.
    defs.UnregisterDef(&file);
    defs.Teardown();
    return capture.Reports();
}

// The quoted text after each occurrence of label in text.
std::vector<std::string> ChatQuotedAfter(const std::string& text, const std::string& label)
{
    std::vector<std::string> values;
    // The label ends with the opening quote, so the value starts right after it and runs to the
    // next quote. With the label id ", the text id "Chat_Stamped" gives Chat_Stamped. An empty
    // value is kept as an empty string, so it still holds its place in the list.
    for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
    {
        const size_t begin = at + label.size();
        values.push_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return values;
}

// Each id of one string table and its value.
std::map<std::string, std::string> ChatStringTable(const std::string& language)
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/String/" + language + ".string");
    // Ids and values are collected separately and paired by position, so each entry must have
    // both, in the same order. The leading tab in the labels keeps them from matching inside a
    // longer key that merely ends in id or value.
    const std::vector<std::string> ids = ChatQuotedAfter(text, "\tid \"");
    const std::vector<std::string> values = ChatQuotedAfter(text, "\tvalue \"");
    std::map<std::string, std::string> table;
    // Stops at the shorter list, and an id that occurs twice keeps its last value.
    for (size_t i = 0; i < ids.size() && i < values.size(); ++i)
        table[ids[i]] = values[i];
    return table;
}

// Gathers pointers into def, which must outlive the answer. The list is written out by hand: a
// text added to the definition is checked against the string tables only once it is named here.
std::vector<const StringId*> ChatNamedTexts(const HudChatChannelWindowDef& def)
{
    std::vector<const StringId*> texts;
    for (int32_t i = 0; i < kHudChatChannelTypeCount; ++i)
        texts.push_back(&def.titles[i]);
    for (const StringId* text : {&def.receiveListBoxDef.messageWithTimestampFormat,
                                 &def.chatBlockedByChatLimiterMessage,
                                 &def.chatBlockedByCrossTeamChatDisabled,
                                 &def.generalHelpMessage,
                                 &def.twitchHelpMessage,
                                 &def.steamHelpMessage,
                                 &def.giveTwitchRewardErrorMessage,
                                 &def.twitchUserNameRequiredErrorMessage,
                                 &def.invalidActionParsedMessage,
                                 &def.messageFromPlayerToAllFormat,
                                 &def.messageFromPlayerToTeamFormat,
                                 &def.surrenderVoteStartedFormat,
                                 &def.surrenderVoteSucceededFormat,
                                 &def.enemySurrenderVoteSucceededFormat,
                                 &def.surrenderVoteFailedFormat,
                                 &def.twitchMessageFormat,
                                 &def.notLoggedIntoTwitchMessage,
                                 &def.qorGlobalMessageFormat,
                                 &def.steamFriendMessageToFriendFormat,
                                 &def.steamFriendMessageFromFriendFormat,
                                 &def.playerNameNotFoundMessage,
                                 &def.twitchStreamRatedMessage,
                                 &def.lastHitChallengeSelfScorePassedMessage,
                                 &def.lastHitChallengeFriendScorePassedMessage,
                                 &def.combatLogDisabledMessage,
                                 &def.teamChatDisabledMessage,
                                 &def.twitchMessageTooLongMessage})
        texts.push_back(text);
    // The combat log has a nested definition of its own, so its texts are gathered separately.
    const HudChatCombatLogDef& log = def.combatLog;
    for (const StringId* text :
         {&log.unitDamagedActivePlayer, &log.unitDamagedOtherPlayer, &log.unitHealedActivePlayer,
          &log.unitHealedOtherPlayer, &log.unitMadeDeadActivePlayer, &log.unitMadeDeadOtherPlayer,
          &log.positiveBuffAppliedToActivePlayer, &log.positiveBuffAppliedToOtherPlayer,
          &log.negativeBuffAppliedToActivePlayer, &log.negativeBuffAppliedToOtherPlayer, &log.challengePointsEarned,
          &log.challengeMultiKillEarned, &log.challengeAttackChainEarned, &log.challengeFirstBloodEarned,
          &log.challengeKillUnderTowerEarned})
        texts.push_back(text);
    return texts;
}
} // namespace

TEST(HudChatChannelWindowDefTest, TheShippedDefinitionReadsWithoutAReportAndReadsBackTheSame)
{
    ChatChannelWindowFileDef file;
    HudChatChannelWindowDef& def = file.def;
    const std::vector<std::string> reports = ReadShippedChatChannelDefinition(file);
    EXPECT_TRUE(reports.empty()) << testing::PrintToString(reports);
    // Every kind has its icon's and colour's entry, and the lines fade after they are read.
    for (int32_t i = 0; i < kHudChatChannelReceiveListBoxIconTypeCount; ++i)
        EXPECT_NE(*def.receiveListBoxDef.icons[i].GetName(), 0) << i;
    // A set keeps each colour once, so its size is the number of different colours. Some kinds may
    // share one, as long as more than ten remain.
    std::set<uint32_t> colours;
    for (int32_t i = 0; i < kHudChatChannelReceiveListBoxTextColorTypeCount; ++i)
        colours.insert(Color::ToArgb32(def.receiveListBoxDef.textColors[i].foreGround));
    EXPECT_GT(colours.size(), 10u) << "the kinds of line are told apart by their colours";
    EXPECT_GT(def.receiveListBoxDef.beginFadeTime, 0.0f);
    EXPECT_GT(def.receiveListBoxDef.endFadeTime, def.receiveListBoxDef.beginFadeTime);
    EXPECT_TRUE(def.receiveListBoxLayout.isValid && def.entryBoxLayout.isValid);
    // The definition is written in each archive form and read into a fresh object. Both objects
    // are then compared as text, whichever form carried them, so a field lost or changed on the
    // way shows up as a difference in that text.
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        HudChatChannelWindowDef again;
        ASSERT_TRUE(RoundTrip::Read(form, RoundTrip::Write(form, def), again).IsClean()) << RoundTrip::FormName(form);
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, again), RoundTrip::Write(RoundTrip::Form::Text, def))
            << RoundTrip::FormName(form);
    }
}

TEST(HudChatChannelWindowDefTest, EveryTextItNamesIsInAllTenStringTablesWithItsParameters)
{
    ChatChannelWindowFileDef file;
    HudChatChannelWindowDef& def = file.def;
    // Stops here when the file does not read cleanly, since the ids checked below would not be the
    // shipped ones.
    ASSERT_TRUE(ReadShippedChatChannelDefinition(file).empty());
    const std::vector<const StringId*> texts = ChatNamedTexts(def);
    std::set<std::string> distinct;
    for (const StringId* text : texts)
        distinct.insert(text->GetId());
    // A repeated id would make the set smaller than the list, so equal sizes mean that each text
    // has an id of its own.
    EXPECT_EQ(distinct.size(), texts.size()) << "no text stands for two";
    const std::map<std::string, std::string> english = ChatStringTable("en");
    for (const std::string& language : kChatLanguages)
    {
        const std::map<std::string, std::string> table = ChatStringTable(language);
        for (const StringId* text : texts)
        {
            // Each parameter must be in both the translation and the English text or in neither:
            // if English has {0} and {1}, the translation needs both and may not use {2}. Their
            // order and how often they occur are free.
            const auto found = table.find(text->GetId());
            ASSERT_NE(found, table.end()) << language << " " << text->GetId();
            EXPECT_FALSE(found->second.empty()) << language << " " << text->GetId();
            // A translation fills the same parameters as the English text.
            for (const char* parameter : {"{0}", "{1}", "{2}"})
                EXPECT_EQ(found->second.find(parameter) == std::string::npos,
                          english.at(text->GetId()).find(parameter) == std::string::npos)
                    << language << " " << text->GetId() << " " << parameter;
        }
    }
    // The formats fill what the channel gives them.
    const std::string timestamp = english.at(def.receiveListBoxDef.messageWithTimestampFormat.GetId());
    // The timestamp format needs both the time and the line, or one of them would be missing from
    // what is shown.
    EXPECT_NE(timestamp.find("{0}"), std::string::npos);
    EXPECT_NE(timestamp.find("{1}"), std::string::npos);
    EXPECT_NE(english.at(def.combatLog.unitDamagedOtherPlayer.GetId()).find("{2}"), std::string::npos);
}

TEST(HudChatChannelWindowDefTest, EveryBrushAndFontItNamesIsShipped)
{
    ChatChannelWindowFileDef file;
    HudChatChannelWindowDef& def = file.def;
    ASSERT_TRUE(ReadShippedChatChannelDefinition(file).empty());
    // The folder used for reading the definition was local to that call and is gone, so the
    // brushes need one of their own.
    const ShippedDataFolder data;
    FakeTextureSystem textures;
    BrushSystem brushes;
    // Points the global at the local brush system for this scope. It is in place before Setup and
    // stays until after the brushes have been looked up.
    const ScopedGlobal<BrushSystem> brushSystemGlobal(g_brushSystem, &brushes);
    OutputCapture capture;
    brushes.Setup();
    const HudChatChannelReceiveListBoxDef& list = def.receiveListBoxDef;
    // Written out by hand, like the texts: a brush added to the definition is checked only if it
    // is listed here. The icons are added by the loop below.
    std::vector<const BrushId*> named = {&list.scrollBarUnderlay, &list.scrollBarThumbUnderlay,
                                         &list.scrollBarThumbIcon, &def.entryBoxDef.underlay};
    for (int32_t i = 0; i < kHudChatChannelReceiveListBoxIconTypeCount; ++i)
        named.push_back(&list.icons[i]);
    for (const BrushId* brush : named)
        EXPECT_NE(brush->GetBrush(), nullptr) << brush->GetName();

    // Font ids are taken from the text of the .fontSet files directly in the Font folder, so no
    // font system has to run. Other files there are skipped.
    std::set<std::string> fonts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Font"))
    {
        if (entry.path().extension() == ".fontSet")
        {
            for (const std::string& id : ChatQuotedAfter(ReadWholeFile(entry.path().string()), "\tid \""))
                fonts.insert(id);
        }
    }
    // The cast gives both entries the same pointer type, which a braced list in a range loop
    // needs. The set holds an id at most once, so a count of 1 means that it is shipped.
    for (const FontRef* font : {&list.itemFont, static_cast<const FontRef*>(&def.entryBoxDef.font)})
        EXPECT_EQ(fonts.count(font->fontId.GetName()), 1u) << font->fontId.GetName();
    // Torn down before the last check, so that anything reported during teardown counts as well.
    brushes.Teardown();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}
