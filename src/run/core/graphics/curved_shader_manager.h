// The bend of the curved world. Road and scenery materials read two shader
// values: "_Offset" (x, y: the bend; z, w: 0) and "_Distance" (units from the
// camera where the bend starts to show; 100 when flat). Curve triggers on the
// road hand the manager a new bend, which it blends in along `animCurve` over
// the trigger's duration. The editing operations prepare materials: they
// switch shaders to the curved family and collect materials into the list.
// In the run the list is the materials of the whole scene, taken when a bend
// starts and again while it holds, so that road pieces laid later bend too.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "road/format/records/obstacle_placement_data.h"

class Material;
class World;
template <class T>
class Type;

class CurvedShaderManager : public Component {
public:
    static void describe(Type<CurvedShaderManager>& type);

    static constexpr const char* SHADER_UNLIT = "Vexo/Curved/Unlit";
    static constexpr const char* SHADER_TRANSPARENT = "Vexo/Curved/Unlit Transparent";
    static constexpr const char* SHADER_PARTICLES = "Vexo/Curved/Particles/Additive";

    /// The stored instance, else the component on "Managers/CurvedShaderManager"
    /// (stored for later); null when that object is missing.
    static CurvedShaderManager* Instance();
    static inline Ref<CurvedShaderManager> instance;

    bool isCurved = false;
    Curve animCurve = Curve::easeInOut(0, 0, 1, 1);  ///< blend over normalised time
    /// Receive the shader values; shared with the renderers, entries may be empty.
    std::vector<std::shared_ptr<Material>> materialList;
    ObstacleComponentCurvedVO curvedOld, curvedTarget, curvedTargetTest;
    float curvedCurrTime = 0;  ///< seconds into the blend
    glm::vec2 curvedCurrValue{0};
    float distanceCurrValue = 100;
    glm::vec4 curvedOffset{0};
    /// Roots whose descendants the editing operations visit; unset until set.
    std::unique_ptr<std::vector<Ref<SceneObject>>> shaderTransformList;

    void InitCurved();
    void SetCurved(const ObstacleComponentCurvedVO& curvedTargetVal);
    void UpdateCurved(float dt);
    void SetMaterialShader(float dis, glm::vec4 offset);
    void curvedTargetTestHandler() { SetCurved(curvedTargetTest); }

    void EditorObjHandler0() { EditorLoop(0); }
    void EditorObjHandler1() { EditorLoop(1); }
    void EditorObjHandler2() { EditorLoop(2); }
    void EditorObjHandler8() {}
    void EditorObjHandler9();
    /// 0 collects materials, 1 switches shaders to the curved ones, 2 only walks.
    void EditorLoop(int editorTypeInd);
    void EditorLoop(SceneObject& tr, int editorTypeInd);
    void EditorAddMaterialList(const std::shared_ptr<Material>& material);
    /// Adds the materials of every object of the scene, inactive ones too.
    void CollectSceneMaterials();

    /// Steps between two collections while the world is bent.
    static constexpr uint64_t kCollectSteps = 10;

private:
    void onCreated() override;
    void onUpdate() override;

    std::unordered_set<const Material*> listed_;  ///< what `materialList` holds, for quick look-up
    size_t listedSize_ = 0;
    uint64_t collectedStep_ = 0;
    World* collectedIn_ = nullptr;  ///< where the last collection took every renderer
};
