#include "Fuzz/FuzzQorMessageReader.h"

#include "Fuzz/FuzzCheck.h"
#include "Game/Qor/Generated/Message.h"
#include "Game/Qor/QorMessageReader.h"
#include "Game/Qor/QorMessageWriter.h"

#include <memory>
#include <vector>

namespace
{
// Frames beyond this are no different in kind, only slower.
constexpr size_t kQorFuzzMaxFrameSize = 1 << 20;

std::vector<uint8_t> QorFuzzWritten(Qor::Message& message)
{
    QorMessageWriter writer;
    writer.Write(message);
    return std::vector<uint8_t>(writer.Buffer(), writer.Buffer() + writer.BufferSize());
}
}

void FuzzQorMessageReader(const uint8_t* data, size_t size)
{
    if (size > kQorFuzzMaxFrameSize)
        return;
    FuzzOutputScope output;
    // A private copy of exactly the frame, so that a read past its end is caught.
    const std::vector<uint8_t> frame(data, data + size);
    const std::unique_ptr<Qor::Message> message(
        QorMessageReader::Read(frame.data(), static_cast<int32_t>(frame.size())));
    if (message == nullptr)
        return;
    // A bool byte other than 1 and a text cut at a zero byte read as what they mean, so the bytes
    // written back may differ from the frame; written again they must not change.
    const std::vector<uint8_t> written = QorFuzzWritten(*message);
    const std::unique_ptr<Qor::Message> again(
        QorMessageReader::Read(written.data(), static_cast<int32_t>(written.size())));
    if (!FUZZ_CHECK(again != nullptr))
        return;
    FUZZ_CHECK(again->Id() == message->Id());
    FUZZ_CHECK(QorFuzzWritten(*again) == written);
}
