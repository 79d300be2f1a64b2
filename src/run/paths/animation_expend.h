// Two small helpers for clip players, used by enemies and bosses.
#pragma once

#include <string>

class Animation;
template <class T>
class Type;

struct AnimationExpend {
    /// Stops what plays, then plays (or cross-fades to) `name`, looping or once.
    static void PlayAnimation(Animation& ani, const std::string& name, bool loop, bool isCrossFade);
};

/// A frame of a clip counted in frames.
struct AnimationKeyFrame {
    static void describe(Type<AnimationKeyFrame>& type);
    int keyFrame = 0;
    int totalFrame = 0;
    /// When frame `keyFrame` of `totalFrame` comes in a clip `time` seconds long; 0 without frames.
    float GetKeyFrameTime(float time) const {
        return totalFrame == 0 ? 0 : static_cast<float>(keyFrame) * time / static_cast<float>(totalFrame);
    }
};
