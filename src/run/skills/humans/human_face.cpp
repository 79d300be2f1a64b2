/*
 * Animates a face by choosing an eye entry and a mouth entry and putting their current pictures on
 * a material. HumanFaceAnim plays the head clips and writes EyeID and MouthID into HumanFace,
 * which turns them into textures on its own update. In return HumanFace reads the head's PlayID to
 * know when blinking is allowed. Picture loops and blinks are taken from the global clock rather
 * than from counters, so entries with equal timing stay in step.
 */
#include "run/skills/humans/human_face.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "run/track/scenery/animations.h"

void faceTex::describe(Type<faceTex>& type) {
    type.field("PingPong", &faceTex::PingPong);
    type.field("ID", &faceTex::ID);
}
RIPPLE_TYPE(faceTex);

// eyeID and mouseID are indices into HumanFace's Eye and Mouth lists; HumanFaceAnim::onUpdate
// copies them into EyeID and MouthID.
void FaceAnimConfig::describe(Type<FaceAnimConfig>& type) {
    type.field("startFrame", &FaceAnimConfig::startFrame);
    type.field("endFrame", &FaceAnimConfig::endFrame);
    type.field("eyeID", &FaceAnimConfig::eyeID);
    type.field("mouseID", &FaceAnimConfig::mouseID);
}
RIPPLE_TYPE(FaceAnimConfig);

// Mat, Eye_Close and each entry's texs2D are not registered here, so code has to supply them.
void HumanFace::describe(Type<HumanFace>& type) {
    type.field("EyeID", &HumanFace::EyeID);
    type.field("Eye", &HumanFace::Eye);
    type.field("CloseTimes", &HumanFace::CloseTimes);
    type.field("CloseTime", &HumanFace::CloseTime);
    type.field("MouthID", &HumanFace::MouthID);
    type.field("Mouth", &HumanFace::Mouth);
    type.field("Anim", &HumanFace::Anim);
    type.field("faceAnim", &HumanFace::faceAnim);
}
RIPPLE_TYPE(HumanFace);

int HumanFace::PlayTex(int, float time, int len) {
    // Guards the division and the modulo against zero. With 0.5 s a frame and 3 frames, a clock of
    // 2.2 s gives floor(4.4) = 4, and 4 % 3 = frame 1.
    if (time <= 0 || len <= 0) return 0;
    return static_cast<int>(std::floor(Time::now() / time)) % len;
}

void HumanFace::onStart() {
    if (!faceAnim) faceAnim = getComponent<HumanFaceAnim>();
}

void HumanFace::advance(faceTex& entry) {
    const int n = static_cast<int>(entry.texs2D.size());
    // An entry with a single picture keeps the ID it was configured with.
    if (n > 1) entry.ID = PlayTex(0, entry.PingPong, n);
}

void HumanFace::onUpdate() {
    Material* mat = Mat.get();
    const HumanFaceAnim* head = faceAnim.get();
    // With the defaults the eyes are shut at clock 6.1 s (remainder 0.1) and open at 6.2 s
    // (remainder 0.2). A CloseTimes of 0 makes the remainder NaN, the comparison fails and the
    // face never blinks.
    const bool blink = head && head->PlayID == HumanFaceAnim::kIdleOne &&
                       std::fmod(Time::now(), static_cast<double>(CloseTimes)) <= CloseTime;
    // The picture is set before the frame moves on: a new frame shows from the next update.
    if (blink) {
        // The eye frame is not advanced during a blink. As it comes from the clock it does not
        // fall behind, but the first update after the blink still shows the frame stored before
        // it.
        if (mat) mat->setTexture(kEyes, Eye_Close);
    } else if (EyeID >= 0 && EyeID < static_cast<int>(Eye.size())) {
        faceTex& eyes = Eye[static_cast<size_t>(EyeID)];
        TexID = eyes.ID;
        if (mat && eyes.ID >= 0 && eyes.ID < static_cast<int>(eyes.texs2D.size()))
            mat->setTexture(kEyes, eyes.texs2D[static_cast<size_t>(eyes.ID)]);
        advance(eyes);
    }
    if (MouthID >= 0 && MouthID < static_cast<int>(Mouth.size())) {
        faceTex& mouth = Mouth[static_cast<size_t>(MouthID)];
        if (mat && mouth.ID >= 0 && mouth.ID < static_cast<int>(mouth.texs2D.size()))
            mat->setTexture(kMouth, mouth.texs2D[static_cast<size_t>(mouth.ID)]);
        advance(mouth);
    }
    // Runs after the mouth is drawn, so the choice shows from the next update at the earliest.
    // HumanFaceAnim writes MouthID too, and the last write before the next draw wins. Other AnimID
    // values leave the mouth alone.
    if (const Animations* body = Anim.get()) {
        if (body->AnimID == 1) MouthID = 1;
        if (body->AnimID == 2) MouthID = 0;
    }
}

void HumanFaceAnim::describe(Type<HumanFaceAnim>& type) {
    type.field("Hello", &HumanFaceAnim::Hello);
    type.field("Hello_value", &HumanFaceAnim::Hello_value);
    type.field("idle_01", &HumanFaceAnim::idle_01);
    type.field("idle_01_value", &HumanFaceAnim::idle_01_value);
    type.field("idle_02", &HumanFaceAnim::idle_02);
    type.field("idle_02_value", &HumanFaceAnim::idle_02_value);
    type.field("IdleEyeID", &HumanFaceAnim::IdleEyeID);
    type.field("IdleMouthID", &HumanFaceAnim::IdleMouthID);
    type.field("totalFrame", &HumanFaceAnim::totalFrame);
    type.field("configs", &HumanFaceAnim::configs);
    type.method("PlayHello", &HumanFaceAnim::PlayHello);
    type.method("DeActive", &HumanFaceAnim::DeActive);
}
RIPPLE_TYPE(HumanFaceAnim);

void HumanFaceAnim::onStart() {
    if (!Self) Self = getComponent<Animation>();
    if (!huamnFace) huamnFace = getComponent<HumanFace>();
    if (Animation* anim = Self.get()) {
        // Hello takes only the speed from its value; the two idles go through applyAnimValue.
        if (AnimationState* hello = Hello.empty() ? nullptr : anim->state(Hello))
            hello->speed = Hello_value.speed;
        applyAnimValue(*anim, idle_01, idle_01_value);
        applyAnimValue(*anim, idle_02, idle_02_value);
    }
}

void HumanFaceAnim::idleFace() {
    if (HumanFace* face = huamnFace.get()) {
        face->EyeID = IdleEyeID;
        face->MouthID = IdleMouthID;
    }
}

// The resting face is set first because HumanFace keeps drawing the last IDs after this component
// stops. Enabling it again restarts from kIdleTwo.
void HumanFaceAnim::DeActive() {
    idleFace();
    setEnabled(false);
}

void HumanFaceAnim::idleOne() {
    if (Animation* anim = Self.get(); anim && !idle_01.empty()) anim->crossFade(idle_01, 0.3f);
    // Only an update landing in the first 0.01 s of each 8 s of clock time switches: 16.005 s
    // does, 16.02 s does not. The second idle then starts on a later update, as this one still
    // sets the resting face.
    if (std::fmod(Time::now(), 8.0) <= 0.01) PlayID = kIdleTwo;
    idleFace();
    frame = 0;
}

void HumanFaceAnim::onUpdate() {
    Animation* anim = Self.get();
    if (!anim) return;
    // Tested before PlayID, so a finished greeting leads to the first idle whatever state was
    // asked for.
    if (!Hello.empty() && clipProgress(*anim, Hello) >= 1) {
        PlayID = kIdleOne;
        idleOne();
    } else if (PlayID == kHello) {
        if (!Hello.empty()) anim->play(Hello);
        idleFace();
    } else if (PlayID == kIdleTwo) {
        if (!idle_02.empty()) anim->crossFade(idle_02, 0.3f);
        if (!configs.empty()) {
            // Clip progress becomes a frame number offset by the first range's start: progress
            // 0.25 with totalFrame 40 and startFrame 10 gives 20.
            frame =
                static_cast<int>(std::floor(clipProgress(*anim, idle_02) * static_cast<float>(totalFrame))) +
                configs.front().startFrame;
            const FaceAnimConfig* shown = &configs.front();
            for (const FaceAnimConfig& c : configs)
                if (frame >= c.startFrame && frame <= c.endFrame) {
                    shown = &c;
                    break;
                }
            if (HumanFace* face = huamnFace.get()) {
                face->EyeID = shown->eyeID;
                face->MouthID = shown->mouseID;
            }
        }
    } else if (PlayID == kIdleOne) {
        idleOne();
    }
    // Checked after whichever branch ran, so a second idle that has played through hands back to
    // the first on the next update.
    if (!idle_02.empty() && clipProgress(*anim, idle_02) >= 1) PlayID = kIdleOne;
}
