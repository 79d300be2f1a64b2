// A step guide on a screen: a blocking shelter with a finger, and steps that
// each lift some of the screen's objects above the shelter and place the
// finger. Lifted objects are not put back.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

struct GuidStep {
    static void describe(Type<GuidStep>& type);
    glm::vec3 vec3Finger{0};  ///< Finger's local position, design units.
    Ref<SceneObject> transformParentFinger;
    Ref<SceneObject> transformParnetHighLight;  ///< Takes the shelter and the lifted objects.
    std::vector<Ref<SceneObject>> listHighLight;
};

class GuidManager : public Component {
public:
    static void describe(Type<GuidManager>& type);

    Ref<UiImage> spFinger;             ///< May be empty.
    Ref<SceneObject> m_objectShelter;  ///< Active while a guide is in progress.
    std::vector<GuidStep> steps;
    int curStep = 0;  ///< The next step to show.

    /// Shows step `curStep` and advances; false (and `Hide`) after the last.
    bool ShowNextStep();
    bool ShowStep(int step);
    void Hide();
    /// Stops showing without finishing; `ShowNextStep` resumes.
    void SetEnd();
    bool isGuidFinished() const { return curStep >= static_cast<int>(steps.size()); }
    bool isCurStep(int step) const { return step == curStep; }
    bool isGuiding() const;

private:
    void fingerHome();
};
