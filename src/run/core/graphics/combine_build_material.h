// Merges the like pieces of a build group (the object's children, copies of
// one build template) into one mesh on the object's own renderer when a road
// piece is laid, and gives the pieces their own meshes back when it is put
// away. Each piece keeps its place in the light map through the merged second
// texture coordinates and the group's single light-map index.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class CombineBuildMaterial : public Component {
public:
    static void describe(Type<CombineBuildMaterial>& type);

    bool combinePrefab = false;  ///< merge as soon as the component is created

    /// Every piece must hold the same mesh: the merged arrays are sized from the first.
    void CombineWithLightMap();
    /// The own renderer takes the first child renderer's material.
    void GetChildMaterial();
    /// Each child gets the build template's mesh, material and light-map place again.
    void ResetChildMaterial();

private:
    void onCreated() override {
        if (combinePrefab) CombineWithLightMap();
    }
};
