// The run-wide flag behind StringPrintWithVaList's single failure report.
#pragma once

#include <atomic>

// True until the first failed StringPrintWithVaList of the run clears it; nothing sets it
// again. Worker threads format too, so exactly one of them may take the report.
extern std::atomic<bool> g_printFailureNotReported;
