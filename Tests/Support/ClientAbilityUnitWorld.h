// The worlds of AbilityUnitWorld with a fake client on the client world, as the program's client
// world has its client: the units the client world creates are presented (meshes, potentially
// visible units). The client world's state goes before the client does. A test may play a few of
// the host's ticks back on the client world, as a recording.
#pragma once

#include "Core/File/FileSystem.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/FakeMatchClient.h"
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

    // The host's first tickCount ticks, recorded under fileName in the user folder (which the test
    // provides), start to play back on the client world, which the playback loads itself: the
    // client's own state goes first. The test resets the playbacker before its end.
    bool StartPlaybackOfHostTicks(const char* fileName, int32_t tickCount)
    {
        if (!server.StartRecording(fileName, "1.0"))
            return false;
        for (int32_t tick = 1; tick <= tickCount; ++tick)
        {
            server.SetTick(tick);
            RunTick(server);
        }
        server.GetRecorder().StopRecording();
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
        client.TeardownState();
        client.Teardown();
        return fake.GetRecordPlaybacker().StartPlayback((std::string(folder.GetBuffer()) + "/" + fileName).c_str());
    }

    FakeMatchClient fake;
};
