// The sea report: a 3D hall that shows a card's creature through a sequence
// of camera shots, under an overlay screen that covers the others. Each shot
// lasts until its animator's current state has played once; after the last
// the hall hides and the report's end action runs.
//
// The hall is made once, with the start-up scene, and kept across loads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;
class Material;
class MeshRenderer;

/// One camera shot of the hall.
struct CameraAni {
    static void describe(Type<CameraAni>& type);

    Ref<Animator> roleAni;       ///< its state's length is the shot's; may be empty: the shot ends at once
    Ref<SceneObject> cameraAni;  ///< the shot's camera
};

class SeaReportScene : public Component {
public:
    static void describe(Type<SeaReportScene>& type);

    static inline Ref<SeaReportScene> Instance;

    Ref<SceneObject> seaHallObj;
    Ref<SceneObject> seaCamera;     ///< may be empty
    Ref<MeshRenderer> seaCardMesh;  ///< the board that shows the card; may be empty
    /// Card materials made with the hall (asset names under "materials/"), each kept under its own
    /// name.
    std::vector<std::string> materialList;
    /// Materials by a card picture's name; a picture without one keeps null. It only grows.
    std::map<std::string, std::shared_ptr<Material>> seaCardMatList;
    static constexpr const char* kMaterialFolder = "SeaCardMat/";
    std::vector<CameraAni> cameraAniList;
    int cameraStep = 0;
    Ref<Animator> roleAni;            ///< the current shot's; empty between reports
    std::function<void()> endAction;  ///< may be empty

    /// Shows the hall for the card, its board in the material of the card's picture, and plays
    /// the shots from the first.
    void SetSeaHall(int itemId, std::function<void()> _endAC);
    void SetCamera(int step);
    void HideCamera();
    void HideHall();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    bool playing = false;
};

/// The overlay over the hall.
class SeaReportScenePanel : public Component {
public:
    static void describe(Type<SeaReportScenePanel>& type);

    static inline Ref<SeaReportScenePanel> Instance;
    static constexpr const char* c_name = "SeaReportScenePanel";

    /// Plays the card's report with the music stopped, then calls `back` when given.
    static void Show(int itemId, std::function<void()> back);

private:
    void onCreated() override;
    void onDestroyed() override;
};
