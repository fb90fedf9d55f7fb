/*
 * Loads the shipped feedback definition through a WindowDefSystem and checks it against the id
 * enum: each id needs an entry with a string id built from its name, the right context, a sound
 * name and a text in ten language tables. The entries are read after the system has been torn
 * down, so the def has to hold its data by itself.
 */
#include "Game/Input/Feedback/InputFeedbackDef.h"

#include "Core/Window/WindowDefSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"};

bool IsShopFeedback(const std::string& name)
{
    // With position 0, rfind matches at the start of the name and nowhere else, so this is a
    // prefix test. The undo entry lacks the prefix and is compared whole.
    return name.rfind("Purchase", 0) == 0 || name == "UndoLastShopTransactionFailed";
}
} // namespace

TEST(InputFeedbackDefTest, TheShippedDefinitionHasEveryEntryWithItsTextInEveryLanguage)
{
    OutputCapture capture;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    const std::string shipped = std::string(TestPaths::DataDir()) + "/Window/InputFeedback.window";
    data.Write("Window/InputFeedback.window", ReadWholeFile(shipped));
    WindowDefSystem defs;
    InputFeedbackDef def;
    defs.RegisterDef(&def, InputFeedbackDef::kSetName);
    defs.LoadAllDefs();
    defs.UnregisterDef(&def);
    defs.Teardown();
    EXPECT_TRUE(capture.IsClean());

    std::string tables[std::size(kLanguages)];
    for (size_t i = 0; i < std::size(kLanguages); ++i)
        tables[i] = ReadWholeFile(std::string(TestPaths::DataDir()) + "/String/" + kLanguages[i] + ".string");
    for (int32_t i = 0; i < kInputFeedbackIdCount; ++i)
    {
        const InputFeedbackId id = static_cast<InputFeedbackId>(i);
        const std::string name = ToString(id);
        SCOPED_TRACE(name);
        const InputFeedbackEntry& entry = *def.GetEntry(id);
        EXPECT_EQ("InputFeedback_" + name, entry.string.GetId());
        EXPECT_EQ(IsShopFeedback(name) ? InputFeedbackContextType::Shop : InputFeedbackContextType::Game,
                  entry.context);
        EXPECT_STRNE("", entry.sound.GetName());
        // The tab, the closing quote and the line end are part of the search, so an id that merely
        // begins with this name does not count as a match.
        for (size_t language = 0; language < std::size(kLanguages); ++language)
            EXPECT_NE(std::string::npos, tables[language].find("\tid \"InputFeedback_" + name + "\"\r\n"))
                << kLanguages[language];
    }
    EXPECT_EQ(UnitDialogType::UseAbilityFailedNotEnoughMana,
              def.GetEntry(InputFeedbackId::UseAbilityFailedNotEnoughMana)->unitDialogType);
    EXPECT_EQ(UnitDialogType::Invalid, def.GetEntry(InputFeedbackId::DropItemsFailed)->unitDialogType);
}
