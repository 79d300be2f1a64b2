// Small components for the data tests: a label, a button and a panel with a
// reference, a binding target and a list of references.
#pragma once

#include <string>
#include <vector>

#include "engine/data/method_binding.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class ProbeLabel : public Component {
public:
    static void describe(Type<ProbeLabel>& type);
    void setText(const std::string& value) { text = value; }
    /// "on", then "off" a step later.
    Routine blink();

    std::string text;
    glm::vec4 colour{1};
    int size = 32;
    AssetPath font;
};

/// Inherits the label's fields and methods.
class ProbeFancyLabel : public ProbeLabel {
public:
    static void describe(Type<ProbeFancyLabel>& type);
    float glow = 0;
};

class ProbeButton : public Component {
public:
    static void describe(Type<ProbeButton>& type);
    MethodBinding click;
    std::vector<MethodBinding> extra;
};

class ProbePausePanel : public Component {
public:
    static void describe(Type<ProbePausePanel>& type);
    void onClickResume() { ++resumed; }
    void add(int n) { count += n; }

    Ref<ProbeLabel> scoreText;
    Ref<SceneObject> outside;
    std::vector<Ref<SceneObject>> marks;
    TemplateRef spawn;
    int count = 0;
    int resumed = 0;
    bool scoreSetWhenCreated = false;

private:
    void onCreated() override { scoreSetWhenCreated = static_cast<bool>(scoreText); }
};

struct ProbeReward {
    static void describe(Type<ProbeReward>& type);
    int id = 0;
    int count = 1;
};

/// The content folder of these tests.
std::string fixtureFolder();
