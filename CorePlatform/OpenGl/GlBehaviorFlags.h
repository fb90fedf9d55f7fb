// The device-creation behaviour flags (stand in for D3DCREATE_*). OpenGL has
// no such switches: the device settings keep them for the device log and for
// telling whether a change needs a new context.
#pragma once

#include <cstdint>

constexpr uint32_t kGlCreateAdapterGroupDevice = 1u << 0;
constexpr uint32_t kGlCreateDisableDriverManagement = 1u << 1;
constexpr uint32_t kGlCreateDisableDriverManagementEx = 1u << 2;
constexpr uint32_t kGlCreateFpuPreserve = 1u << 3;
constexpr uint32_t kGlCreateHardwareVertexProcessing = 1u << 4;
constexpr uint32_t kGlCreateMixedVertexProcessing = 1u << 5;
constexpr uint32_t kGlCreateMultithreaded = 1u << 6;
constexpr uint32_t kGlCreateNoWindowChanges = 1u << 7;
constexpr uint32_t kGlCreatePureDevice = 1u << 8;
constexpr uint32_t kGlCreateSoftwareVertexProcessing = 1u << 9;
