/*
 * Plays short clips on a small object tree and checks the pose, time and playing state that
 * result. Most tests go the same way: play, crossFade or playQueued chooses an AnimationState,
 * then update advances it by given seconds or world.run by fixed steps of 0.02 s, and x() reads
 * where the box ended up. Because the slide clips move the box 10 units in one second, a position
 * doubles as a reading of clip time. The last tests load clip sets from a JSON side file and a
 * model instead of building them in code.
 */
#include "engine/animation/animation.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "animation_fixture.h"
#include "engine/math/math.h"
#include "engine/render/models/model_asset.h"

namespace {

// Shared stage for the tests: an Animation on the root whose clips move its child, the box. Slide
// and Loop carry x from 0 to 10 in one second, so x is ten times the clip time; Back goes to -10,
// which lets a blend show how much each clip contributes.
struct ClipPlayerTest : AnimationTest {
    void SetUp() override {
        // The base fixture is set up first, before objects are created in its world.
        AnimationTest::SetUp();
        root = &SceneObject::create("Player");
        box = &SceneObject::create("Box", root);
        anim = &root->addComponent<Animation>();
        anim->addClip(slideClip("Slide", 1, 10, false));
        anim->addClip(slideClip("Loop", 1, 10, true));
        auto back = slideClip("Back", 1, -10, false);
        anim->addClip(back);
    }
    float x() const { return box->localPosition().x; }
    SceneObject* root = nullptr;
    SceneObject* box = nullptr;
    Animation* anim = nullptr;
};

TEST_F(ClipPlayerTest, PlaysInTheAnimatorsPhaseAndStopsAtTheEndOfAOnceClip) {
    EXPECT_TRUE(anim->play("Slide"));
    // 25 steps of 0.02 s are 0.5 s, half of the slide.
    world.run(25);
    EXPECT_NEAR(x(), 5, 1e-4);
    // Playing what plays keeps its time.
    anim->play("Slide");
    // One more step adds 0.2. Had the second play call rewound the clip, x would be 0.2 here
    // instead of 5.2.
    world.run(1);
    EXPECT_NEAR(x(), 5.2f, 1e-4);
    world.run(24);  // exactly 1 s: the end pose, then it stops
    EXPECT_NEAR(x(), 10, 1e-4);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->isPlaying("Slide"));
    EXPECT_FLOAT_EQ(anim->length("Slide"), 1);
    // An unknown clip name is reported by the return value and does not throw.
    EXPECT_FALSE(anim->play("Nothing"));
}

TEST_F(ClipPlayerTest, WrapModesAndNegativeSpeed) {
    // One row per wrap mode and direction: the clip is advanced by seconds in a single update,
    // then x and the playing flag are compared.
    struct Case {
        WrapMode wrap;
        float speed;
        float seconds;
        float x;
        bool playing;
    };
    // At 1.3 s Loop wraps to 0.3 s and gives 3, PingPong is on its way back at 0.7 s and gives 7,
    // and both clamping modes hold 10, though only Once stops playing. At -0.3 s Loop wraps to 0.7
    // s, while PingPong mirrors to 0.3 s.
    const Case cases[] = {
        {WrapMode::Loop, 1, 1.3f, 3, true},          {WrapMode::PingPong, 1, 1.3f, 7, true},
        {WrapMode::ClampForever, 1, 1.3f, 10, true}, {WrapMode::Once, 1, 1.3f, 10, false},
        {WrapMode::Loop, -1, 0.3f, 7, true},  // backwards from 0 wraps to the end
        {WrapMode::PingPong, -1, 0.3f, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.wrap) * 10 + int(c.speed));
        // The rows share one state, so the previous row's playback has to end before its mode and
        // speed are changed.
        anim->stop();
        AnimationState& s = *anim->state("Slide");
        s.wrapMode = c.wrap;
        s.speed = c.speed;
        anim->play("Slide");
        // The time is set after play because play may move a backwards clip to its end; the
        // negative rows are meant to start from 0.
        s.time = 0;
        anim->update(c.seconds);
        EXPECT_NEAR(x(), c.x, 1e-3);
        EXPECT_EQ(anim->isPlaying(), c.playing);
    }
}

TEST_F(ClipPlayerTest, BackwardsFromTheEndOfAOnceClipStopsAtItsStart) {
    AnimationState& s = *anim->state("Slide");
    s.speed = -1;
    anim->play("Slide");
    EXPECT_DOUBLE_EQ(s.time, 1);  // a backwards clip starts at its end
    // From 1 s back to 0.75 s, which is x = 7.5.
    anim->update(0.25f);
    EXPECT_NEAR(x(), 7.5f, 1e-4);
    EXPECT_NEAR(s.normalizedTime(), 0.75f, 1e-6);
    // 0.75 - 0.8 falls below zero: the time is held at the start, the start pose is still written,
    // and the clip stops.
    anim->update(0.8f);
    EXPECT_NEAR(x(), 0, 1e-4);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipPlayerTest, CrossFadeBlendsByWeightThenStopsTheOldClip) {
    anim->play("Slide");
    anim->update(0.5f);  // Slide at x = 5
    anim->crossFade("Back", 0.2f);
    // Half of the 0.2 s fade has passed, so the weights meet at 0.5. Both clips keep advancing
    // during the fade.
    anim->update(0.1f);
    AnimationState& slide = *anim->state("Slide");
    AnimationState& back = *anim->state("Back");
    EXPECT_NEAR(slide.weight, 0.5f, 1e-5);
    EXPECT_NEAR(back.weight, 0.5f, 1e-5);
    // Slide at 0.6 s gives 6, Back at 0.1 s gives -1: halfway is 2.5.
    EXPECT_NEAR(x(), 2.5f, 1e-4);
    // The fade is complete: the old state is switched off, and Back alone at 0.2 s gives -2.
    anim->update(0.1f);
    EXPECT_FALSE(slide.enabled);
    EXPECT_TRUE(back.enabled);
    EXPECT_NEAR(x(), -2, 1e-4);
}

TEST_F(ClipPlayerTest, QueuedClipStartsWhenTheOthersEnd) {
    anim->play("Slide");
    anim->playQueued("Back");
    // Slide is at 0.9 s and still playing, so the queued clip has to wait.
    anim->update(0.9f);
    EXPECT_FALSE(anim->isPlaying("Back"));
    anim->update(0.2f);  // Slide ends
    EXPECT_TRUE(anim->isPlaying("Back"));
    // Back gives -5 after exactly 0.5 s, so it began at time 0 in the update that ended Slide; the
    // 0.1 s by which Slide overran is not carried over, or x would be -6.
    anim->update(0.5f);
    EXPECT_NEAR(x(), -5, 1e-4);
}

TEST_F(ClipPlayerTest, PlayStartsWhereCodeSetTheTime) {
    AnimationState& s = *anim->state("Loop");
    s.setNormalizedTime(0.37f);  // a loop started at a random point
    anim->play("Loop");
    // 0.37 + 0.03 = 0.40 s, so x is 4. If play reset the time, x would be 0.3.
    anim->update(0.03f);
    EXPECT_NEAR(x(), 4, 1e-4);
}

TEST_F(ClipPlayerTest, SampleAndStopPoseWithoutPlaying) {
    AnimationState& s = *anim->state("Slide");
    anim->play("Slide");
    s.time = 0.4;
    // sample writes the pose for the time just set without advancing it. The stop after it rewinds
    // the time to 0 but leaves the box at 4, and later steps do not touch it.
    anim->sample();
    anim->stop();
    EXPECT_NEAR(x(), 4, 1e-4);
    world.run(5);
    EXPECT_NEAR(x(), 4, 1e-4);
    EXPECT_DOUBLE_EQ(s.time, 0);
}

TEST_F(ClipPlayerTest, EventsFireOncePerLoopWhateverTheStep) {
    auto& probe = root->addComponent<EventProbe>();
    auto clip = slideClip("Beat", 0.1f, 1, true);
    // Two events inside a 0.1 s loop, one of them with an argument, which the probe records after
    // a colon.
    clip->events = {{0.05f, "OnStep", ""}, {0.08f, "OnShout", "hey"}};
    anim->addClip(clip);
    anim->play("Beat");
    // OnStep is passed at 0.05, 0.15 and 0.25 s and OnShout at 0.08, 0.18 and 0.28 s. The fourth
    // of each lies beyond 0.34 s, hence three and three.
    anim->update(0.34f);  // three and a half loops in one go
    EXPECT_EQ(probe.count("Step"), 3);
    EXPECT_EQ(probe.count("Shout:hey"), 3);
    probe.steps.clear();
    // From 0.34 s to 1.34 s OnStep is passed at 0.35, 0.45 and so on up to 1.25 s, ten times.
    world.run(50);  // one second in steps: ten loops
    EXPECT_EQ(probe.count("Step"), 10);
    EXPECT_EQ(probe.count("Shout:hey"), 10);
    // Backwards they fire as they are passed, too.
    probe.steps.clear();
    anim->state("Beat")->speed = -1;
    // On the way back the step events at 1.25 s and 1.15 s are crossed.
    anim->update(0.2f);  // 1.34 s back to 1.14 s
    EXPECT_EQ(probe.count("Step"), 2);
}

TEST_F(ClipPlayerTest, PropertyTracksKeyActiveColourAndFields) {
    SceneObject& lamp = SceneObject::create("Lamp", box);
    auto& tint = lamp.addComponent<TintProbe>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Blink";
    clip->length = 1;
    // Builds a track with keys at 0 s and 1 s. Values are stored as vec4 whatever the property,
    // and width says how many of the components count: 1 for a flag or a number, 4 for a colour.
    auto track = [](std::string path, std::string property, bool step, std::vector<glm::vec4> values,
                    int width) {
        PropertyTrack t;
        t.path = std::move(path);
        t.property = std::move(property);
        t.step = step;
        t.times = {0, 1};
        t.values = std::move(values);
        t.width = width;
        return t;
    };
    // This track names the lamp by its full path below the root, the next two by its bare name;
    // both forms have to reach the same object.
    clip->properties.push_back(track("Box/Lamp", "active", true, {glm::vec4(1), glm::vec4(0)}, 1));
    clip->properties.push_back(
        track("Lamp", "color", false, {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0)}, 4));
    clip->properties.push_back(track("Lamp", "glow", false, {glm::vec4(0), glm::vec4(8)}, 1));
    anim->addClip(clip);
    anim->play("Blink");
    // Halfway, the step track still holds its first key, so the lamp stays active, while the
    // linear tracks blend: red and blue meet at 0.5, alpha is 0.5 and glow is 4.
    anim->update(0.5f);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_TRUE(math::approx(tint.rgba, glm::vec4(0.5f, 0, 0.5f, 0.5f)));
    EXPECT_NEAR(tint.glow, 4, 1e-5);
    // At 1 s the last key is reached and the step track switches the lamp off.
    anim->update(0.5f);
    EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(ClipPlayerTest, AdvancesOnlyWhileActiveAndAtGameSpeed) {
    anim->play("Loop");
    root->setActive(false);
    // Ten steps on an inactive object leave the clip time at 0.
    world.run(10);
    root->setActive(true);
    EXPECT_DOUBLE_EQ(anim->state("Loop")->time, 0);
    Time::setScale(0.5f);
    // 10 steps x 0.02 s x 0.5 = 0.1 s.
    world.run(10);
    EXPECT_NEAR(anim->state("Loop")->time, 0.1, 1e-6);
    anim->unscaledTime = true;
    // The scale is still 0.5 but no longer applies, so the full 0.2 s is added to the 0.1 s.
    world.run(10);
    EXPECT_NEAR(anim->state("Loop")->time, 0.3, 1e-6);
}

// The process id in the file name keeps test processes running at the same time from overwriting
// each other's file.
TEST_F(ClipPlayerTest, TheSideFileAddsLoopsEventsAndPropertyTracks) {
    std::string file =
        (std::filesystem::temp_directory_path() / fmt::format("ripple_clips_{}.json", ::getpid())).string();
    {
        // The inner block closes the stream, so the text is fully written before loadFiles reads
        // it.
        std::ofstream out(file);
        out << R"({"rig": "runner", "clips": [{"name": "Wave", "length": 0.5, "loop": true,
          "events": [{"time": 0.25, "name": "OnShout", "argument": "hi"}],
          "tracks": [{"path": "Box/Cloak", "property": "active", "interpolation": "step",
                      "keys": [[0, 1], [0.3, 0]]}]}]})";
    }
    auto set = ClipSet::loadFiles("", file);
    std::filesystem::remove(file);
    auto wave = set->find("Wave");
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->loop);
    EXPECT_FLOAT_EQ(wave->length, 0.5f);
    SceneObject& cloak = SceneObject::create("Cloak", box);
    auto& probe = root->addComponent<EventProbe>();
    anim->setClips(set);
    anim->play("Wave");
    anim->update(0.2f);
    EXPECT_TRUE(cloak.activeSelf());
    // At 0.4 s both the event at 0.25 s and the key at 0.3 s have been passed.
    anim->update(0.2f);
    EXPECT_FALSE(cloak.activeSelf());
    EXPECT_EQ(probe.count("Shout:hi"), 1);
    anim->update(0.2f);  // 0.6 s: the second loop shows it again
    EXPECT_TRUE(cloak.activeSelf());
    // The file was removed above, so a missing side file is an exception, not an empty set.
    EXPECT_THROW(ClipSet::loadFiles("", file), std::runtime_error);
}

TEST_F(ClipPlayerTest, ClipsLoadFromTheModelAndItsSideFile) {
    SceneObject& box3d = buildModelTree(content::root() + "/models/treasure_box.glb");
    auto& a = box3d.addComponent<Animation>();
    a.setClips(ClipSet::load("models/treasure_box.glb", "box"));
    ASSERT_TRUE(a.state("open"));
    EXPECT_GT(a.length("open"), 0);
    EXPECT_FALSE(a.state("open")->clip().loop);
    EXPECT_FALSE(a.state("open")->clip().transforms.empty());
    EXPECT_THROW(ClipSet::load("models/treasure_box.glb", "../secrets"), std::runtime_error);
}

TEST_F(ClipPlayerTest, AModelAlreadyPlacedGivesTheClipsItsFileGives) {
    const std::string root = content::root();
    // The clips read straight from the two files are the reference; the set loaded while the
    // placed model is held must match them.
    auto fromFile = ClipSet::loadFiles(root + "/models/treasure_box.glb", root + "/animation/box.clips.json");
    auto placed = ModelAsset::load("models/treasure_box.glb");
    auto fromPlaced = ClipSet::load("models/treasure_box.glb", "box");
    ASSERT_EQ(fromPlaced->clips().size(), fromFile->clips().size());
    // Without this check two empty sets would compare equal and the loop would test nothing.
    ASSERT_FALSE(fromFile->clips().empty());
    for (size_t i = 0; i < fromFile->clips().size(); ++i) {
        const AnimationClip& a = *fromFile->clips()[i];
        const AnimationClip& b = *fromPlaced->clips()[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.length, a.length);
        EXPECT_EQ(b.loop, a.loop);
        // Sizes are asserted, not just expected, because the loop below indexes both lists with
        // the same t.
        ASSERT_EQ(b.transforms.size(), a.transforms.size()) << a.name;
        for (size_t t = 0; t < a.transforms.size(); ++t) {
            EXPECT_EQ(b.transforms[t].path, a.transforms[t].path);
            EXPECT_EQ(b.transforms[t].key, a.transforms[t].key);
            EXPECT_EQ(b.transforms[t].times, a.transforms[t].times);
            EXPECT_EQ(b.transforms[t].values, a.transforms[t].values);
        }
    }
    // The placed model keeps what its renderers need and the clips read, not a second copy of its meshes.
    EXPECT_TRUE(placed->data().meshes.empty());
    EXPECT_FALSE(placed->meshes().empty());
    EXPECT_FALSE(placed->data().animations.empty());
}

}  // namespace
