#include "Fuzz/FuzzQorClientDispatch.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlot.h"
#include "Game/Qor/QorSlots.h"

#include <vector>

namespace
{
// Frames beyond this are no different in kind, only slower.
constexpr size_t kQorClientDispatchMaxFrameSize = 1 << 20;

// Watches the signals the handlers raise, so the fan-out runs for each of them.
class FuzzQorClientDispatchSlot : public QorSlot
{
public:
    void OnSignal(QorSignal&) override { ++signalCount; }

    int32_t signalCount = 0;
};
}

void FuzzQorClientDispatch(const uint8_t* data, size_t size)
{
    if (size > kQorClientDispatchMaxFrameSize)
        return;
    // An answer to a use of a good nobody is waiting for is reported by the good user and ignored,
    // and an accepted stream rating of a streamer never rated by the stream rater.
    FuzzOutputScope output({"_isWaitingForUseGoodResponse", "iter != _accountInfos.End()"});
    QorSlots slots;
    QorSlots* const previousSlots = g_qorSlots;
    g_qorSlots = &slots;
    {
        FuzzQorClientDispatchSlot slot;
        slot.WatchSignals({QorSignalType::ClientReset, QorSignalType::Disconnected, QorSignalType::LoggedOutByServer,
                           QorSignalType::CustomGamesChanged, QorSignalType::AddAccountFeedbackResponded,
                           QorSignalType::AddBugReportResponded, QorSignalType::SendFriendRecruitmentResponded,
                           QorSignalType::AccountChanged, QorSignalType::AccountWarningReceived,
                           QorSignalType::TradeReceived, QorSignalType::GameResultsApplied,
                           QorSignalType::TwitchStreamRewardReceived, QorSignalType::AppealAccountWarningResponded,
                           QorSignalType::UseGoodResponded, QorSignalType::HeroKitChanged,
                           QorSignalType::TwitchStreamRated});
        QorClient client;
        // A private copy of exactly the frame, so that a read past its end is caught.
        const std::vector<uint8_t> frame(data, data + size);
        client.OnData(frame.data(), static_cast<int32_t>(frame.size()));
        FUZZ_CHECK(!client.Login().IsLoggedIn());
        slots.DisconnectSlot(slot);
    }
    g_qorSlots = previousSlots;
}
