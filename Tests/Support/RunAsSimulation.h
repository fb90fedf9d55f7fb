// Runs a piece of test code as the simulation runs a command: inside the world's guard, so that it
// may draw from the world's random stream as the simulation's own code does.
#pragma once

#include "Game/Command/Command.h"
#include "Game/World/World.h"

#include <functional>
#include <utility>

class SimulationCodeCommand : public Command
{
public:
    explicit SimulationCodeCommand(std::function<void()> code)
        : Command(CommandId::HeroStop)
        , code(std::move(code))
    {
    }
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void Execute(World&, int32_t) override { code(); }

private:
    std::function<void()> code;
};

// The world needs a running match.
inline void RunAsSimulation(World& world, std::function<void()> code)
{
    SimulationCodeCommand command(std::move(code));
    world.ExecuteCommand(command, -1);
}
