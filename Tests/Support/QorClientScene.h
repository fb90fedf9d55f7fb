// A QorClient over a real message connection to a FakeQorService, with Steam set up over a fake
// platform, the program clock driven by hand, the log and every raised signal recorded. Frames
// are pumped on the test's thread until a condition holds, each pump bounded in time.
#pragma once

#include "Core/Network/IpAddress.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlot.h"
#include "Game/Qor/QorSlots.h"
#include "Support/FakeQorService.h"
#include "Support/FakeSteamScope.h"
#include "Support/PoolRegistryScope.h"
#include "Support/WaitUntil.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// Watches every signal type and keeps a copy of each raised signal.
class RecordingQorSlot : public QorSlot
{
public:
    void OnSignal(QorSignal& signal) override { signals.push_back(signal); }

    std::vector<QorSignalType> Types() const
    {
        std::vector<QorSignalType> types;
        for (const QorSignal& signal : signals)
            types.push_back(signal.Type());
        return types;
    }
    // The last raised signal of the type; null when none was.
    const QorSignal* Last(QorSignalType type) const
    {
        for (auto i = signals.rbegin(); i != signals.rend(); ++i)
        {
            if (i->Type() == type)
                return &*i;
        }
        return nullptr;
    }

    std::vector<QorSignal> signals;
};

class QorClientScene
{
public:
    static constexpr int64_t kFakeSteamUserId = 76561198000004242LL;

    QorClientScene()
        : previousSlots(g_qorSlots)
    {
        g_qorSlots = &slots;
        recorder.WatchSignals({QorSignalType::ClientReset, QorSignalType::Disconnected, QorSignalType::ConnectFailed,
                               QorSignalType::LoginSucceeded, QorSignalType::LoginFailed,
                               QorSignalType::LoggedOutByServer, QorSignalType::CustomGamesChanged,
                               QorSignalType::AddAccountFeedbackResponded, QorSignalType::AddBugReportResponded,
                               QorSignalType::SendFriendRecruitmentResponded});
        steam.platform.personaName = "Ferra of the Moor";
        steam.GetSteam().SetupUser("", "");
        port.Setup();
        client.CreateConnection(port);
    }

    ~QorClientScene()
    {
        // A logged-in client would wait for its logout to leave: the service ends it first.
        if (client.Login().IsLoggedIn())
        {
            service.CloseConnection();
            PumpUntil([this] { return !client.Login().IsLoggedIn(); });
        }
        client.Shutdown();
        slots.DisconnectSlot(recorder);
        g_qorSlots = previousSlots;
        port.Teardown();
    }

    QorClientScene(const QorClientScene&) = delete;
    QorClientScene& operator=(const QorClientScene&) = delete;

    IpAddressAndPort ServiceEndPoint() const
    {
        return IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), service.Port());
    }

    // Client frames until the condition holds; false when it did not within the time.
    template <typename Condition>
    bool PumpUntil(Condition&& condition, std::chrono::milliseconds deadline = std::chrono::seconds(10))
    {
        return WaitUntil(
            [&] {
                client.Update();
                return condition();
            },
            deadline);
    }

    // Logs in with the fake Steam user id; true once logged in.
    bool LogIn()
    {
        client.Login().SetFakeSteamUserId(kFakeSteamUserId);
        client.Login().Start(ServiceEndPoint());
        return PumpUntil([this] { return client.Login().IsLoggedIn(); });
    }

    // The connection's threads log too: the record is read under its lock.
    bool HasLine(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(steam.output.Hook().recordLock);
        const std::vector<std::string> lines = steam.output.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> Errors()
    {
        std::lock_guard<std::mutex> guard(steam.output.Hook().recordLock);
        return steam.output.Errors();
    }
    std::vector<std::string> Asserts()
    {
        std::lock_guard<std::mutex> guard(steam.output.Hook().recordLock);
        return steam.output.Asserts();
    }
    // The signals from the first of the given type on.
    std::vector<QorSignalType> TypesFrom(QorSignalType first) const
    {
        std::vector<QorSignalType> types = recorder.Types();
        const auto found = std::find(types.begin(), types.end(), first);
        return std::vector<QorSignalType>(found, types.end());
    }

    FakeSteamScope steam;
    PoolRegistryScope pools;
    AsioCompletionPort port;
    FakeQorService service;
    QorSlots slots;
    RecordingQorSlot recorder;
    QorClient client;

private:
    QorSlots* previousSlots;
};
