// The worlds of AbilityUnitWorld with a fake client on the client world, as the program's client
// world has its client: the units the client world creates are presented (meshes, potentially
// visible units). The client world's state goes before the client does.
#pragma once

#include "Support/AbilityUnitWorld.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"

#include <string>
#include <vector>

class ClientAbilityUnitWorld : public AbilityUnitWorld
{
protected:
    explicit ClientAbilityUnitWorld(const std::vector<std::string>& extraEntities = {})
        : AbilityUnitWorld(extraEntities)
    {
        fake.world = &client;
        client.SetWorldClient(&fake, nullptr);
    }
    ~ClientAbilityUnitWorld() override
    {
        OutputCapture capture;
        client.SetUnitRenderClock(nullptr);
        if (client.IsStateValid())
            client.TeardownState();
        client.SetWorldClient(nullptr, nullptr);
    }

    FakeWorldClient fake;
};
