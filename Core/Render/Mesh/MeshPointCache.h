// The table from attachment-point names to a mesh's points, kept in each mesh resource.
#pragma once

class MeshResource;

class MeshPointCache
{
public:
    // Maps each MeshPointId to the resource's point of that name. A name outside the list is
    // reported with the mesh's path and left without an entry; a name given twice is asserted and
    // the later point wins.
    static void BuildPointCache(MeshResource& resource);
};
