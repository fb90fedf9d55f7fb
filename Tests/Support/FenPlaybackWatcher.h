// A watching client that plays back a recording of the Fen match: the host (FenMatch's server)
// records its match in a temporary user folder, and a double of the program's client on the other
// world starts playing the file. The playback is reset before the worlds go.
#pragma once

#include "Core/File/FileSystem.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/WorldClient/WorldClientSetupType.h"
#include "Support/FakeMatchClient.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class FenPlaybackWatcher : public FenMatch
{
protected:
    ~FenPlaybackWatcher() override
    {
        watcher.GetRecordPlaybacker().Reset();
        client.SetWorldClient(nullptr, nullptr);
    }

    // Records tickCount ticks of the host's match, then starts playing the recording on the
    // watcher, which sends no game signals.
    void StartWatching(int32_t tickCount = 400)
    {
        StartServerMatch();
        OutputCapture capture;
        ASSERT_TRUE(server.StartRecording("inputs.record", "1.0"));
        for (int32_t tick = 0; tick < tickCount; ++tick)
        {
            server.SetTick(server.GetTick() + 1);
            server.ExecuteTick();
        }
        server.GetRecorder().StopRecording();
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
        watcher.world = &client;
        watcher.shouldSendGameSignals = false;
        client.SetWorldClient(&watcher, nullptr);
        watcher.isSetup = true;
        watcher.setupParams.SetupType = WorldClientSetupType::WatchRecordedGame;
        ASSERT_TRUE(
            watcher.GetRecordPlaybacker().StartPlayback((std::string(folder.GetBuffer()) + "/inputs.record").c_str()));
    }

    ScopedTempFolder userFolder{true};
    FakeMatchClient watcher;
};
