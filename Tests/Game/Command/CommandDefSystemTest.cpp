/*
 * Checks the factories that make commands and the single pool they share, sized by the largest
 * kind and holding 1000 slots. Factories are reached through the system by command id, and the
 * pool's object count shows whether what was created has also been destroyed. The fixture supplies
 * a system that is ready for use, while the teardown test sets up and tears down one of its own.
 */
#include "Game/Command/CommandDefSystem.h"

#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class CommandDefSystemTest : public testing::Test
{
protected:
    CommandDefSystem& Defs() { return systems.Defs(); }

    ScopedCommandSystems systems;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}

TEST_F(CommandDefSystemTest, OnePoolOfAThousandSlotsOfTheLargestKindServesEveryKind)
{
    uint32_t largest = 0;
    for (int32_t i = 0; i < kCommandIdCount; ++i)
    {
        CommandDef* def = Defs().GetDef(static_cast<CommandId>(i));
        ASSERT_NE(nullptr, def);
        largest = std::max(largest, def->GetCommandSize());
        // Each factory makes its own kind.
        Command* command = def->CreateCommand();
        EXPECT_EQ(static_cast<CommandId>(i), command->GetCommandId());
        EXPECT_TRUE(Defs().GetPool().IsPtrInPool(command));
        def->DestroyCommand(command);
    }
    // When another kind outgrows this one, the slots grow with it and this line has to name the
    // new largest kind.
    EXPECT_EQ(sizeof(ExecuteDebugActionCommand), largest);
    EXPECT_STREQ("CommandDefSystem", Defs().GetPool().Name());
    EXPECT_EQ(largest, Defs().GetPool().ObjectSize());
    EXPECT_EQ(1000u, Defs().GetPool().MaxObjectCount());
    EXPECT_EQ(0u, Defs().GetPool().ObjectCount());
}

TEST_F(CommandDefSystemTest, TheThousandAndFirstLiveCommandComesFromTheHeapAndIsDestroyedThere)
{
    OutputCapture capture;
    std::vector<Command*> commands;
    // The remainder cycles through the ids, so the full pool holds a mixture of kinds.
    for (int32_t i = 0; i < 1000; ++i)
        commands.push_back(Defs().CreateCommand(static_cast<CommandId>(i % kCommandIdCount)));
    EXPECT_TRUE(capture.Prints().empty());

    Command* overflow = Defs().CreateCommand(CommandId::HeroStop);
    ASSERT_NE(nullptr, overflow);
    EXPECT_FALSE(Defs().GetPool().IsPtrInPool(overflow));
    // The count includes commands from the heap, so it can exceed the 1000 slots. Going over is
    // announced by one print, not by an assert.
    EXPECT_EQ(1001u, Defs().GetPool().ObjectCount());
    EXPECT_EQ(1u, capture.Prints().size());

    // Any factory destroys any kind.
    Defs().GetDef(CommandId::Ping)->DestroyCommand(overflow);
    EXPECT_EQ(1000u, Defs().GetPool().ObjectCount());
    for (Command* command : commands)
        Defs().DestroyCommand(command);
    EXPECT_EQ(0u, Defs().GetPool().ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CommandDefSystemTest, AnIdOutsideTheKindsHasNoFactoryAndMakesNoCommand)
{
    OutputCapture capture;
    // One below the range, the first id past it and one far beyond.
    for (int32_t id : {-1, kCommandIdCount, 1000000})
    {
        EXPECT_EQ(nullptr, Defs().GetDef(static_cast<CommandId>(id)));
        EXPECT_EQ(nullptr, Defs().CreateCommand(static_cast<CommandId>(id)));
    }
    // Three ids with two calls each make six asserts.
    EXPECT_EQ(std::vector<std::string>(6, "IsIndexValid(i)"), capture.Asserts());
    EXPECT_EQ(0u, Defs().GetPool().ObjectCount());
}

TEST_F(CommandDefSystemTest, AFactoryClonesOnlyItsOwnKind)
{
    HeroStopCommand stop;
    OutputCapture capture;
    // The refusal comes with one assert and leaves no object behind in the pool.
    EXPECT_EQ(nullptr, Defs().GetDef(CommandId::Ping)->CloneCommand(stop));
    EXPECT_EQ(1u, capture.Asserts().size());
    EXPECT_EQ(0u, Defs().GetPool().ObjectCount());
}

TEST_F(CommandDefSystemTest, CommandsStillAliveAtTeardownAreReported)
{
    OutputCapture capture;
    // A separate system, since this one is torn down with a command still alive.
    CommandDefSystem system;
    system.Setup();
    Command* leaked = system.CreateCommand(CommandId::SellItem);
    ASSERT_NE(nullptr, leaked);
    system.Teardown();
    const std::vector<std::string>& errors = capture.Errors();
    EXPECT_TRUE(Contains(errors, "Pool:CommandDefSystem has 1 unreleased objects.")) << testing::PrintToString(errors);
    // A second teardown finds every factory gone.
    system.Teardown();
    // One assert for each kind's missing factory. As the whole list is compared, this also shows
    // that the first teardown raised no assert.
    EXPECT_EQ(std::vector<std::string>(kCommandIdCount, "ptr != NULL"), capture.Asserts());
}
