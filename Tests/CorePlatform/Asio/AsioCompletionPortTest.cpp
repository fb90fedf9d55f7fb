#include "CorePlatform/Asio/AsioCompletionPort.h"

#include "CorePlatform/Asio/AsioOperation.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
int CountOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
}

TEST(AsioCompletionPortTest, SetupRunsTwoWorkersThatTeardownWakesAndJoins)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    EXPECT_FALSE(port.IsSetup());

    port.Setup();
    EXPECT_TRUE(port.IsSetup());
    EXPECT_NE(port.Context(), nullptr);
    EXPECT_EQ(2, port.WorkerThreadCount());
    EXPECT_EQ(2, poolRegistry.Registry().Count());
    EXPECT_EQ(128u, port.SendOverlappedPool().MaxObjectCount());
    EXPECT_EQ(128u, port.SendDataPool().MaxObjectCount());
    EXPECT_EQ(256u, port.SendDataPool().ObjectSize());

    // Both workers idle: each takes one wake-up and ends.
    port.Teardown();
    EXPECT_FALSE(port.IsSetup());
    EXPECT_EQ(0, port.WorkerThreadCount());
    EXPECT_EQ(0, poolRegistry.Registry().Count());

    const std::vector<std::string>& prints = capture.Prints();
    ASSERT_FALSE(prints.empty());
    EXPECT_EQ("Creating 2 IOCP Worker Threads.\n", prints.front());
    EXPECT_EQ(2, CountOf(prints, "THREAD BEGIN > IOCompletionPort::WorkerThreadFunction.\n"));
    EXPECT_EQ(2, CountOf(prints, "THREAD END > IOCompletionPort::WorkerThreadFunction.\n"));
    EXPECT_TRUE(capture.IsClean());
}

TEST(AsioCompletionPortTest, SendRecordsCarryTheFrameHeaderAndUseThePoolsUpTo256Bytes)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    port.Setup();

    struct Case
    {
        int32_t payloadSize;
        bool isPooled;
    };
    const Case cases[] = {{0, true}, {251, true}, {252, false}, {70000, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.payloadSize);
        AsioOperation* record = port.AllocateSendRecord(c.payloadSize);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(AsioOperationUsage::Send, record->usage);
        EXPECT_EQ(static_cast<uint32_t>(c.payloadSize + 5), record->length);
        const uint32_t size = static_cast<uint32_t>(c.payloadSize);
        const uint8_t header[5] = {0, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                                   static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
        EXPECT_TRUE(std::equal(header, header + 5, record->data));
        EXPECT_EQ(1u, port.SendOverlappedPool().ObjectCount());
        EXPECT_EQ(c.isPooled, port.SendDataPool().IsPtrInPool(record->data));
        EXPECT_EQ(c.isPooled ? 1u : 0u, port.SendDataPool().ObjectCount());

        port.FreeSendRecord(record);
        EXPECT_EQ(0u, port.SendOverlappedPool().ObjectCount());
        EXPECT_EQ(0u, port.SendDataPool().ObjectCount());
    }
    port.Teardown();
    EXPECT_TRUE(capture.IsClean());
    // Read once the workers are joined: they log too.
    std::vector<std::string> warnings;
    for (const std::string& line : capture.Prints())
    {
        if (line.find("not pooled") != std::string::npos)
            warnings.push_back(line);
    }
    EXPECT_EQ((std::vector<std::string>{"Warning : IOCP send data not pooled. 257 > 256 bytes.\n",
                                        "Warning : IOCP send data not pooled. 70005 > 256 bytes.\n"}),
              warnings);
}

TEST(AsioCompletionPortTest, TeardownReportsSendRecordsStillOut)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    port.Setup();
    port.AllocateSendRecord(10);
    port.Teardown();
    EXPECT_EQ((std::vector<std::string>{"Pool:sendOverlappedPool has 1 unreleased objects.",
                                        "Pool:sendDataPool has 1 unreleased objects."}),
              capture.Errors());
}

TEST(AsioCompletionPortTest, BindingAHandleThatIsNoDescriptorFailsAndReportsIt)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    port.Setup();
    // Far above any descriptor the process has open.
    EXPECT_EQ(nullptr, port.BindSocket(999999, nullptr));
    EXPECT_EQ(0, port.SocketCount());
    port.Teardown();
    EXPECT_EQ(std::vector<std::string>{"IOCP failed bind socket: Bad file descriptor"}, capture.Errors());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST(AsioCompletionPortTest, MaximumMessageSizeIsAConfigurationValueWithinALimit)
{
    OutputCapture capture;
    AsioCompletionPort port;
    EXPECT_EQ(4u * 1024u * 1024u, port.MaxMessageSize());
    port.SetMaxMessageSize(1000);
    EXPECT_EQ(1000u, port.MaxMessageSize());
    port.SetMaxMessageSize(AsioCompletionPort::kMaxMessageSizeLimit);
    EXPECT_EQ(AsioCompletionPort::kMaxMessageSizeLimit, port.MaxMessageSize());
    EXPECT_TRUE(capture.IsClean());

    port.SetMaxMessageSize(AsioCompletionPort::kMaxMessageSizeLimit + 1);
    EXPECT_EQ(AsioCompletionPort::kMaxMessageSizeLimit, port.MaxMessageSize());
    EXPECT_EQ(std::vector<std::string>{"size <= kMaxMessageSizeLimit"}, capture.Asserts());
}
