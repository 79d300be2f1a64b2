/*
 * Checks how objects compose their poses through parents, how the hierarchy is edited, and how
 * objects and components are found. Most tests change something and read it back at once, with no
 * step between, since poses, parents and names must be right immediately. A step is run just where
 * a destroyed object has to be freed before its name is looked up. The later tests turn to
 * repeated component searches over many classes, to the version that tells of changed world
 * matrices, and to a child's matrix compared byte by byte.
 */
#include "scene_fixture.h"

#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/component_kinds.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {
// The tolerance leaves room for float rounding in rotations and in scales that are divided out
// again.
bool near(const glm::vec3& a, const glm::vec3& b) { return math::approx(a, b, 1e-4f); }
}  // namespace

// On failure a is evaluated again for the message, so pass an expression without side effects.
// Write the expected value as glm::vec3(...): the commas of a bare braced list would split it into
// several macro arguments.
#define EXPECT_VEC(a, b) EXPECT_TRUE(near(a, b)) << #a << " = " << (a).x << " " << (a).y << " " << (a).z

TEST_F(SceneTest, WorldPoseComposesParentsTranslationRotationAndScale) {
    SceneObject& parent = SceneObject::create("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});  // +z turns into +x
    parent.setLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::create("child", &parent);
    child.setLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves by 10 to x = 12.
    EXPECT_VEC(child.position(), glm::vec3(12, 0, 0));
    EXPECT_VEC(child.forward(), glm::vec3(1, 0, 0));
    EXPECT_VEC(child.lossyScale(), glm::vec3(2));

    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), which the turn about y
    // leaves alone and the scale of 2 halves to (0, 2, 0).
    child.setPosition({10, 4, 0});
    EXPECT_VEC(child.localPosition(), glm::vec3(0, 2, 0));
    // The distance is not scaled by the object's own scale: x goes from 10 to 11, not to 12.
    parent.translate({0, 0, 1});  // along its own forward, which is +x
    EXPECT_VEC(parent.position(), glm::vec3(11, 0, 0));
    EXPECT_VEC(child.position(), glm::vec3(11, 4, 0)) << "a parent's move reaches its children";
    EXPECT_VEC(child.inverseTransformPoint(child.position()), glm::vec3(0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    SceneObject& a = SceneObject::create("a");
    a.setLocalPosition({5, 0, 0});
    a.setLocalEulerAngles({0, 90, 0});
    a.setLocalScale({2, 2, 2});
    SceneObject& o = SceneObject::create("o");
    o.setLocalPosition({1, 2, 3});

    // Keeping the world pose means rewriting the local one. (1, 2, 3) less (5, 0, 0) is (-4, 2,
    // 3), turned back it is (-3, 2, -4), and halved it gives a local position of (-1.5, 1, -2).
    o.setParent(&a);
    EXPECT_VEC(o.position(), glm::vec3(1, 2, 3));
    EXPECT_VEC(o.lossyScale(), glm::vec3(1));
    EXPECT_TRUE(math::approx(o.rotation(), glm::quat(1, 0, 0, 0)));

    const glm::vec3 local = o.localPosition();
    SceneObject& b = SceneObject::create("b");
    b.setLocalPosition({0, 100, 0});
    // With false the local values stay and the world pose follows from them, here (-1.5, 101, -2).
    o.setParent(&b, false);
    EXPECT_VEC(o.localPosition(), local);
    EXPECT_VEC(o.position(), local + glm::vec3(0, 100, 0));
}

TEST_F(SceneTest, AZeroScaleBreaksNothing) {
    SceneObject& flat = SceneObject::create("flat");
    flat.setLocalScale({0, 1, 1});
    SceneObject& o = SceneObject::create("o");
    o.setLocalPosition({3, 4, 5});
    // To keep the world position, x would have to be divided by 0. An infinite local x would turn
    // into NaN when multiplied by the zero scale again, so x must stay finite; the world x is then
    // 0 whatever its value.
    o.setParent(&flat);
    EXPECT_VEC(o.position(), glm::vec3(0, 4, 5)) << "squashed on x, exact on the others";
    EXPECT_FALSE(std::isnan(o.localPosition().y));
}

TEST_F(SceneTest, ChildOrderIsStableAndCanBeChanged) {
    SceneObject& p = SceneObject::create("p");
    for (const char* n : {"a", "b", "c"}) SceneObject::create(n, &p);
    SceneObject& b = *p.findChild("b");
    // Leaving for the root and coming back loses the old place: b is added again behind c.
    b.setParent(nullptr);
    b.setParent(&p);
    auto names = [&] {
        std::string s;
        for (SceneObject* c : p.children()) s += c->name();
        return s;
    };
    EXPECT_EQ(names(), "acb") << "a moved child goes last";
    b.setSiblingIndex(0);
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(p.child(2)->siblingIndex(), 2);
}

TEST_F(SceneTest, AnObjectCannotMoveUnderItsOwnDescendant) {
    LogCapture log;
    SceneObject& a = SceneObject::create("a");
    SceneObject& b = SceneObject::create("b", &a);
    // Carrying this out would make a loop of parents, so the call is refused with a log line and a
    // remains a root.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(log.contains("inside it"));
}

TEST_F(SceneTest, LookupByNameFollowsRenamesAndObjectsThatShareOrLeaveAName) {
    SceneObject& first = SceneObject::create("Twin");
    SceneObject& second = SceneObject::create("Twin");
    SceneObject& other = SceneObject::create("Other");
    destroy(first);
    world.step();  // the first is freed: its twin still bears the name
    EXPECT_EQ(SceneObject::find("Twin"), &second);
    // For a moment two objects bear the name "Twin". When second gives it up on the next line,
    // just its own entry may go, or other would no longer be found.
    other.setName("Twin");
    second.setName("Renamed");
    EXPECT_EQ(SceneObject::find("Twin"), &other);
    EXPECT_EQ(SceneObject::find("Renamed"), &second);
    EXPECT_EQ(SceneObject::find("Other"), nullptr);
    // Takes back a name that was left earlier, and leaves "Twin" with no bearer.
    other.setName("Other");
    EXPECT_EQ(SceneObject::find("Twin"), nullptr);
    EXPECT_EQ(SceneObject::find("Other"), &other);
}

TEST_F(SceneTest, LookupByNamePathTagAndComponent) {
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject& spawn = SceneObject::create("SpawnManager", &managers);
    spawn.setTag("Pool");
    SceneObject& hidden = SceneObject::create("Hidden", &spawn);
    hidden.setActive(false);
    hidden.addComponent<Quiet>();

    struct Case {
        const char* query;
        SceneObject* found;
    };
    // A leading slash makes no difference, a bare name matches at any depth, case counts, and an
    // inactive object is not found by path or by name.
    for (auto [query, found] : {Case{"Managers/SpawnManager", &spawn}, Case{"/Managers/SpawnManager", &spawn},
                                Case{"SpawnManager", &spawn}, Case{"Managers/SpawnManager/Hidden", nullptr},
                                Case{"Hidden", nullptr}, Case{"managers", nullptr}, Case{"", nullptr}})
        EXPECT_EQ(SceneObject::find(query), found) << query;
    // Unlike find(), findChild() takes a path from the object and returns inactive children too.
    EXPECT_EQ(managers.findChild("SpawnManager/Hidden"), &hidden);
    EXPECT_EQ(SceneObject::findWithTag("Pool"), &spawn);
    EXPECT_EQ(spawn.path(), "Managers/SpawnManager");

    EXPECT_EQ(managers.getComponentInChildren<Quiet>(), nullptr);
    EXPECT_NE(managers.getComponentInChildren<Quiet>(Inactive::Include), nullptr);
    // The search upwards begins at the object itself: hidden bears the Quiet, but is inactive, so
    // it is passed over unless inactive objects are included.
    EXPECT_EQ(hidden.getComponentInParent<Quiet>(), nullptr);
    EXPECT_NE(hidden.getComponentInParent<Quiet>(Inactive::Include), nullptr);
    EXPECT_NE(hidden.getComponent<Component>(), nullptr) << "by base type";
    EXPECT_EQ(findComponent<Quiet>(), nullptr);
    Quiet& top = managers.addComponent<Quiet>();
    // getComponent() finds the Quiet on the inactive object. The search from there passes over
    // hidden, finds none on SpawnManager and ends at the one on Managers.
    EXPECT_EQ(hidden.getComponent<Quiet>()->getComponentInParent<Quiet>(), &top) << "from a component too";
}

TEST_F(SceneTest, TheTransformVersionMovesOnlyWhenAWorldMatrixChanges) {
    SceneObject& parent = SceneObject::create("parent");
    SceneObject& child = SceneObject::create("child", &parent);
    child.setLocalPosition({0, 0, 1});
    // Versions are compared just for equal or not equal; by how much they move is not part of the
    // test.
    const uint32_t parentAt = parent.transformVersion(), childAt = child.transformVersion();

    parent.setLocalPosition(parent.localPosition());
    parent.setLocalRotation(parent.localRotation());
    parent.setLocalScale(parent.localScale());
    EXPECT_EQ(parent.transformVersion(), parentAt) << "setting what is there already changes nothing";
    EXPECT_EQ(child.transformVersion(), childAt);

    parent.setLocalEulerAngles({0, 90, 0});
    EXPECT_NE(child.transformVersion(), childAt) << "a parent's turn reaches its children";
    EXPECT_VEC(child.position(), glm::vec3(1, 0, 0));
    const uint32_t turned = child.transformVersion();
    // The world position stays at (1, 0, 0), yet the version has to move: the local values are
    // rewritten and the chain of parents is another one.
    child.setParent(nullptr);
    EXPECT_NE(child.transformVersion(), turned) << "a move out of a parent counts as a change";
    EXPECT_VEC(child.position(), glm::vec3(1, 0, 0));
}

namespace {
// Not a Component, so a search for it has to work out from the object's real class whether it is
// there and at what address.
struct Sized {
    virtual ~Sized() = default;
    virtual int size() const = 0;
};
/// A component whose second base lies away from the start of the object.
class Crate : public Component, public Sized {
public:
    int size() const override { return 3; }
};
class Barrel : public Component, public Sized {
public:
    int size() const override { return 5; }
};
// Each N makes a class of its own, which is a cheap way to get many component classes.
template <int N>
class Filler : public Component {};
// The fold over the comma operator adds them from left to right, so on an empty object Filler<N>
// ends up at components()[N]. The tests rely on that index.
template <int... N>
void addFillers(SceneObject& o, std::integer_sequence<int, N...>) {
    (o.addComponent<Filler<N>>(), ...);
}
}  // namespace

TEST_F(SceneTest, ComponentSearchesFindEveryClassByItsBasesAgainAndAgain) {
    // More classes than a search keeps in mind, before and between the ones it looks for.
    SceneObject& a = SceneObject::create("a");
    addFillers(a, std::make_integer_sequence<int, 80>{});
    Crate& crate = a.addComponent<Crate>();
    SceneObject& b = SceneObject::create("b");
    Barrel& barrel = b.addComponent<Barrel>();
    // The first round meets the classes for the first time; the later ones ask again after many
    // other classes have been searched, and must get the same answers.
    for (int round = 0; round < 3; ++round) {
        // The cast moves the pointer to the Sized part, so returning the start of the object would
        // fail here. It is an ASSERT because the next line calls through the result.
        ASSERT_EQ(a.getComponent<Sized>(), static_cast<Sized*>(&crate));
        EXPECT_EQ(a.getComponent<Sized>()->size(), 3);
        ASSERT_EQ(b.getComponent<Sized>(), static_cast<Sized*>(&barrel));
        EXPECT_EQ(b.getComponent<Sized>()->size(), 5);
        EXPECT_EQ(a.getComponent<Barrel>(), nullptr);
        // 80 fillers and the crate.
        EXPECT_EQ(a.getComponents<Component>().size(), 81u);
        EXPECT_EQ(a.getComponent<Filler<79>>(), a.components()[79]);
    }
    destroyImmediate(crate);
    EXPECT_EQ(a.getComponent<Sized>(), nullptr) << "a destroyed component is not found";
}

TEST_F(SceneTest, ASearchForSeveralKindsAtOnceFindsWhatEachSearchAloneWould) {
    // Past more classes than the searches keep in mind: a second base away from the object's
    // start, two of one kind (the first counts), and a destroyed one, which is skipped.
    SceneObject& a = SceneObject::create("a");
    addFillers(a, std::make_integer_sequence<int, 80>{});
    Barrel& first = a.addComponent<Barrel>();
    a.addComponent<Barrel>();
    Crate& crate = a.addComponent<Crate>();
    SceneObject& empty = SceneObject::create("empty");
    for (int round = 0; round < 3; ++round) {
        // Results come in the order of the types asked for, whatever the order of the components
        // on the object.
        const auto [sized, barrel, crated, filler] = componentsOf<Sized, Barrel, Crate, Filler<40>>(a);
        EXPECT_EQ(sized, a.getComponent<Sized>());
        // The first barrel sits at index 80, ahead of the second barrel and the crate, which are
        // Sized as well, so it is the one that counts.
        EXPECT_EQ(sized, static_cast<Sized*>(&first));
        EXPECT_EQ(barrel, &first);
        EXPECT_EQ(crated, &crate);
        EXPECT_EQ(filler, a.components()[40]);
        EXPECT_EQ(componentsOf<Sized>(empty), std::tuple<Sized*>(nullptr));
    }
    destroyImmediate(first);
    const auto [sized, barrel] = componentsOf<Sized, Barrel>(a);
    EXPECT_EQ(barrel, a.getComponent<Barrel>()) << "the second barrel, once the first is gone";
    // Needed beside the comparisons around it, which would hold as well if both searches found
    // nothing.
    EXPECT_NE(barrel, nullptr);
    EXPECT_EQ(sized, static_cast<Sized*>(barrel));
}

TEST_F(SceneTest, AChildThatAddsNothingHasItsParentsMatrixTimesTheIdentityBitForBit) {
    // -0 entries and a parent that is not finite are where a plain copy would differ.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        glm::vec3 position, degrees, scale;
    };
    for (const Case& c :
         {Case{{1, 2, 3}, {0, 30, 0}, {1, 1, 1}}, Case{{-0.0f, 0, -0.0f}, {0, 0, 0}, {1, 1, 1}},
          Case{{0, 0, 0}, {0, 180, 0}, {-1, 1, 1}}, Case{{inf, 0, 0}, {0, 0, 0}, {1, 1, 1}}}) {
        SceneObject& parent = SceneObject::create("parent");
        parent.setLocalPosition(c.position);
        parent.setLocalEulerAngles(c.degrees);
        parent.setLocalScale(c.scale);
        SceneObject& child = SceneObject::create("child", &parent);
        // The full product is not the same as a copy. Adding the zero products turns a -0 entry
        // into +0, and an infinite translation times 0 gives NaN in the columns before it.
        const glm::mat4 expected = parent.localToWorld() * glm::mat4(1);
        // Compares bytes because == would take -0 for +0 and would call a NaN different from
        // itself.
        EXPECT_EQ(std::memcmp(&child.localToWorld(), &expected, sizeof(glm::mat4)), 0)
            << c.position.x << " " << c.degrees.y << " " << c.scale.x;
    }
}
