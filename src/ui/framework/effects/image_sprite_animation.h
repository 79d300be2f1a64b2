// A frame animation on an image: the cached sprites whose names start with
// `imagePrefix`, at `m_fps` pictures a game second, at most one per frame.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class ImageSpriteAnimation : public Component {
public:
    static void describe(Type<ImageSpriteAnimation>& type);

    std::string imagePrefix = "finger";
    int m_curIndex = 0;
    float m_delta = 0;  ///< Seconds gathered towards the next picture.
    int m_fps = 5;
    Ref<UiImage> m_image;
    bool m_loop = true;
    bool m_play = false;
    std::vector<std::string> m_spriteList;

private:
    void onCreated() override;
    void onUpdate() override;
};
