#include "Fuzz/FuzzTargetList.h"

#include "Fuzz/FuzzBitStreamReader.h"
#include "Fuzz/FuzzSocketDataBuffer.h"

const FuzzTarget kFuzzTargets[] = {
    {"BitStreamReader", FuzzBitStreamReader},
    {"SocketDataBuffer", FuzzSocketDataBuffer},
};

const int32_t kFuzzTargetCount = static_cast<int32_t>(sizeof(kFuzzTargets) / sizeof(kFuzzTargets[0]));
