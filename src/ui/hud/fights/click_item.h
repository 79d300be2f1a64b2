// A tap-target marker over a boss: it turns red after a third of its life,
// yellow after two thirds, and reports itself spent once its life is over.
// Nothing in the run places one yet.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class ClickItem : public Component {
public:
    static void describe(Type<ClickItem>& type);
    static constexpr std::string_view kRedSprite = "gq_bossdianjihong", kYellowSprite = "gq_bossdianjihuang";
    /// Seconds of game time before a tapped marker loses its component.
    static constexpr float kClickDestroyDelay = 1.2f;

    float startTime = 0;  ///< real seconds since start-up at creation
    float lifeTime = 3;   ///< seconds
    glm::vec3 position{0};
    float clickDistance = 0;
    bool isShow = true;  ///< false once its time is out
    int id = 0;

    void Updata();
    void SetSprite(std::string_view spriteName);
    void SetPosition(glm::vec3 setPosition);
    void Hide();
    void ClickDestroy();

private:
    void onCreated() override;
};
