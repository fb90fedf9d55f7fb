// How many vertices a mesh resource keeps in memory after its file is read. The names are those the
// analysis report prints.
#pragma once

#include "Core/Type/EnumNames.h"

// OnlyVertexCount: none (the device side streams them from the file); ThinVertices: positions and
// bone weights, for skinning and ray tests on the processor; FullVertices: every attribute.
#define MESH_RESOURCE_VERTEX_CONTENT_VALUES(VALUE) \
    VALUE(OnlyVertexCount)                         \
    VALUE(ThinVertices)                            \
    VALUE(FullVertices)
DEFINE_LISTED_ENUM(MeshResourceVertexContent, kMeshResourceVertexContentCount, MESH_RESOURCE_VERTEX_CONTENT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
