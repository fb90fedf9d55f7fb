/*
 * Binds one loopback connection to a completion port, lets the peer send the input's stream in
 * chunks, and compares the payloads handed to a recording listener with those FramesOf computes
 * from the same bytes. The callbacks come on worker threads, so the entry function waits on the
 * listener's condition variable before it checks anything. Resetting the peer then ends a socket
 * that is still open, and the recorded frames are compared after its deletion and before the
 * port's teardown.
 */
#include "Fuzz/FuzzAsioCompletionPortSocket.h"

#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortSocket.h"
#include "CorePlatform/Asio/AsioCompletionPortSocketListener.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzLoopbackPeer.h"
#include "Support/PoolRegistryScope.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Records the callbacks, which arrive on the port's workers.
class AsioCompletionPortSocketRecordingListener : public AsioCompletionPortSocketListener
{
public:
    void OnSocketDeleting(AsioCompletionPortSocket*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++deletingCount;
        changed.notify_all();
    }

    void OnSocketDataReceived(AsioCompletionPortSocket*, const uint8_t* payload, int32_t length) override
    {
        std::lock_guard<std::mutex> guard(lock);
        frames.emplace_back(payload, payload + length);
        changed.notify_all();
    }

    void OnSocketDataSent(AsioCompletionPortSocket*, int32_t) override {}

    bool WaitForFrames(size_t count)
    {
        // Wakes for enough frames or for a deletion, so a socket that ends early does not hold the
        // wait until its time limit. The second test tells the two apart: the result is true only
        // if the frames did arrive.
        return WaitUntil([&] { return frames.size() >= count || deletingCount > 0; }) && frames.size() >= count;
    }
    bool WaitForDeleting()
    {
        return WaitUntil([&] { return deletingCount > 0; });
    }
    std::vector<Bytes> Frames()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    }
    int DeletingCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return deletingCount;
    }

private:
    bool WaitUntil(const std::function<bool()>& predicate)
    {
        std::unique_lock<std::mutex> guard(lock);
        // wait_for evaluates the predicate with the mutex held, which is why the lambdas read the
        // fields directly. A predicate that called Frames() or DeletingCount() would lock the same
        // mutex twice.
        return changed.wait_for(guard, std::chrono::milliseconds(FuzzLoopbackPeer::kWaitMilliseconds), predicate);
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Bytes> frames;
    int deletingCount = 0;
};

}

void FuzzAsioCompletionPortSocket(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    // From 0 to 1020 bytes: a first byte of 3 allows payloads of up to 12 bytes.
    const uint32_t maxMessageSize = static_cast<uint32_t>(input.TakeByte()) * 4u;
    size_t chunkListSize = 0;
    const uint8_t* chunkList = input.TakeBytes(input.TakeByte(), chunkListSize);
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);
    const Bytes stream(streamBytes, streamBytes + streamSize);
    const FuzzLoopbackPeer::ExpectedFrames expected = FuzzLoopbackPeer::FramesOf(stream, maxMessageSize);

    PoolRegistryScope pools;
    AsioCompletionPort port;
    port.SetMaxMessageSize(maxMessageSize);
    port.Setup();
    if (!FUZZ_CHECK(port.IsSetup()))
        return;
    // Declared outside the peer's block, since the deletion may be reported after the peer is
    // gone.
    AsioCompletionPortSocketRecordingListener listener;
    {
        FuzzLoopbackPeer peer;
        const int handle = peer.Connect();
        if (FUZZ_CHECK(handle >= 0))
        {
            AsioCompletionPortSocket* socket = port.BindSocket(handle, &listener);
            if (FUZZ_CHECK(socket != nullptr))
            {
                socket->PostReceive();
                // A send fails once the socket has closed the connection, as it must after a long length.
                peer.SendInChunks(stream, chunkList, chunkListSize);
                if (expected.closes)
                {
                    FUZZ_CHECK(listener.WaitForDeleting());
                }
                else
                {
                    FUZZ_CHECK(listener.WaitForFrames(expected.payloads.size()));
                    // Has to be checked before the reset below, which ends the socket in this case
                    // too.
                    FUZZ_CHECK(listener.DeletingCount() == 0);
                }
            }
        }
        // Resetting the peer's end ends the socket, whatever state it is in.
        peer.Reset();
    }
    // Without a bound socket no deletion would ever be reported, and the wait would run to its
    // limit and fail.
    if (listener.DeletingCount() == 0 && port.SocketCount() > 0)
        FUZZ_CHECK(listener.WaitForDeleting());
    // WaitForFrames is content with more frames than expected; this comparison of the whole lists
    // also catches a surplus, a changed order or a wrong byte.
    FUZZ_CHECK(listener.Frames() == expected.payloads);
    port.Teardown();
    FUZZ_CHECK(port.SocketCount() == 0);
}
