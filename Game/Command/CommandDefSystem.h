// The factories of the 22 command kinds, indexed by CommandId, and the one pool that all their
// commands share: 1000 slots of the largest kind, and the heap beyond that after the pool's
// one-time warning. Every creation, copy and destruction of a command goes through here.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/Pool.h"
#include "Core/Utility/SafePtr.h"
#include "Game/Command/CommandDef.h"
#include "Game/Command/CommandId.h"

#include <cstdint>

class CommandDefSystem
{
public:
    static constexpr uint32_t kPoolCapacity = 1000;

    // Creates the factories; the pool takes no memory before Setup.
    CommandDefSystem();
    // Teardown, when still set up.
    ~CommandDefSystem();
    CommandDefSystem(const CommandDefSystem&) = delete;
    CommandDefSystem& operator=(const CommandDefSystem&) = delete;

    // Sets the pool up with kPoolCapacity slots of the largest kind's size.
    void Setup();
    // Deletes the factories and tears the pool down, which reports commands still alive.
    void Teardown();

    // The factory of id; an id outside the kinds is reported and answered with null.
    CommandDef* GetDef(CommandId id);

    // Through the factory of id (null for an id outside the kinds, after the report).
    Command* CreateCommand(CommandId id);
    // Through the factory of source's own kind.
    Command* CloneCommand(const Command& source);
    void DestroyCommand(Command* command);

    const Pool& GetPool() const { return pool; }

private:
    Pool pool;
    FixedArray<SafePtr<CommandDef>, kCommandIdCount> defs;
    bool isTornDown = false;
};

extern CommandDefSystem* g_commandDefSystem;
// A new system, set up.
CommandDefSystem* CreateCommandDefSystem();
