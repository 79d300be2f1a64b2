// The face of a legacy human model, drawn by swapping the eye and mouth
// pictures of its face material: looping picture frames, a blink every few
// seconds while the head plays its first idle, and a head animation
// (`HumanFaceAnim`) that picks the eyes and mouth frame by frame from a table.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/skills/humans/humans_anims.h"

class Animations;
class HumanFaceAnim;
class Material;
class Texture;

/// One eye or mouth entry: its frames, looped `PingPong` seconds apiece. The frames are set by code.
struct faceTex {
    static void describe(Type<faceTex>& type);
    float PingPong = 0.5f;
    std::vector<std::shared_ptr<Texture>> texs2D;
    int ID = 0;  ///< the current frame
};

class HumanFace : public Component {
public:
    static void describe(Type<HumanFace>& type);
    static constexpr const char* kEyes = "_DecalTex1";
    static constexpr const char* kMouth = "_DecalTex2";

    std::shared_ptr<Material> Mat;  ///< set by code; without it nothing is drawn
    int EyeID = 0;
    std::vector<faceTex> Eye;
    std::shared_ptr<Texture> Eye_Close;
    float CloseTimes = 3;     ///< s between blinks
    float CloseTime = 0.15f;  ///< s of a blink
    int MouthID = 0;
    std::vector<faceTex> Mouth;
    Ref<Animations> Anim;
    Ref<HumanFaceAnim> faceAnim;
    int TexID = 0;

    /// The frame of a `len`-frame loop at `time` seconds a frame, now.
    static int PlayTex(int i, float time, int len);

private:
    void onStart() override;
    void onUpdate() override;
    static void advance(faceTex& entry);
};

/// One range of the second idle's frames and the eyes and mouth it shows.
struct FaceAnimConfig {
    static void describe(Type<FaceAnimConfig>& type);
    int startFrame = 0, endFrame = 0;
    int eyeID = 0, mouseID = 0;
};

class HumanFaceAnim : public Component {
public:
    static void describe(Type<HumanFaceAnim>& type);
    static constexpr int kIdleOne = 1, kIdleTwo = 2, kHello = 3;

    std::string Hello, idle_01, idle_02;
    animValue Hello_value, idle_01_value, idle_02_value;
    int IdleEyeID = 0, IdleMouthID = 1;
    int PlayID = kIdleTwo;
    Ref<Animation> Self;
    Ref<HumanFace> huamnFace;
    int frame = 0;
    int totalFrame = 1;
    std::vector<FaceAnimConfig> configs;

    void PlayHello() { PlayID = kHello; }
    void DeActive();

private:
    void onStart() override;
    void onEnabled() override { PlayID = kIdleTwo; }
    void onUpdate() override;
    void idleOne();
    void idleFace();
};
