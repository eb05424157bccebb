#pragma once

namespace Engine {

class VertexHelper;

// A component on a UI graphic's object that reworks the graphic's geometry each time
// it is built (after the default quad). Components implementing it tell the graphic
// when they come and go (Graphic::RefreshMeshModifiers).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;
};

}  // namespace Engine
