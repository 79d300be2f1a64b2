// A one-shot preparation of road scenery: single-material meshes under a root
// are sorted into groups by object name, and every group of two or more gets
// a mesh combiner, which merges it into one mesh and removes itself.
#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class CombineMeshes : public Component {
public:
    static void describe(Type<CombineMeshes>& type);

    bool isCombined = false;

    /// Like the build groups' material step, then a debug line.
    void GetChildMaterial();
    /// Merges the children's meshes; each merged piece's object goes.
    void CombineWithLightMap();
    /// The plain merge: every piece's mesh joins the group's own, placed as it stands, and the
    /// pieces are switched off. Light maps are not carried over.
    void combineMesh();
    void disableThis() { setEnabled(false); }
    void ableThis() { setEnabled(true); }

private:
    // On start rather than at once, so that the material step sent right after
    // adding still finds the pieces.
    void onStart() override;
    void onEnabled() override;
    /// The merged mesh needs a renderer of the group's own.
    void onCreated() override;
};

class CombineRoadMeshMaterialUtils : public Component {
public:
    static void describe(Type<CombineRoadMeshMaterialUtils>& type);

    std::map<std::string, Ref<SceneObject>> childDic;  ///< group name -> group
    Ref<SceneObject> rootTrans;
    std::string nameTag;  ///< suffix of this pass's group names

    /// The whole pass; the tool then removes itself.
    void resetRoadChilds();
    void getAllChildName(SceneObject& p);
    void addCombineScript();
};
