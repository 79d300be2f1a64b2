// A pet model with one variant per evolution level: it shows the variant of
// the pet's level (or of the next one) and keeps a growth value for that
// level, which grows or shrinks towards its goal frame by frame and shows as
// the size of the body, its first child.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

class PetModelCtrl : public Component {
public:
    static void describe(Type<PetModelCtrl>& type);

    static inline int MaxPetLevel = 5;  ///< variants `AutoFit` collects

    int petID = 0;                              ///< the pet's item id
    std::vector<Ref<SceneObject>> LevelModels;  ///< entry i for level i + 1
    bool isShowNext = false;
    float curScale = 0;
    float destScale = 0;
    float growTime = 0.5f;  ///< growth value per second
    bool update = false;

    void UpdatePetModel() { UpdatePetModel(true); }
    void UpdatePetModel(bool quick);
    void ShowNextModel();
    void UpdatePetModelNext(bool quick);
    void UpdateSkin(int level) { UpdateToLevel(level, false); }
    void UpdateToLevel(int level, bool quick);
    void AutoFit();
    /// 1 − 0.15 × (4 − level): 0.55 at level 1, 1 at level 4.
    static float scaleOf(int level) { return 1.0f - 0.15f * static_cast<float>(4 - level); }

protected:
    void onUpdate() override;

private:
    /// Shows exactly the variant of `level`, clamped to the variants there are.
    void showVariant(int level);
    void setScale(float scale, bool quick);
    /// Puts the growth value on the body (the first child) once there is one.
    void showGrowth();
    /// The pet's evolution level; nothing without the pet manager or the pet.
    bool evoLevel(int& level) const;
};
