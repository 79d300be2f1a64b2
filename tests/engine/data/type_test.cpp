/*
 * Checks the type descriptions on which the data code rests: lookup of fields and methods by name,
 * calls with converted arguments, and parsing of values from text. Special derives from Reward so
 * that inherited fields and aliases are covered as well. The scalar tests hold the rule that text
 * is read as a whole or refused.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/data/type.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace {

enum class Kind { Rock, Gold, Obstacle = 54 };

void describe(Enum<Kind>& e) {
    // The sequence names 0 and 1. Obstacle is 54, outside that run, so it is named by itself. The
    // alias is accepted on reading and is not used for writing.
    e.sequence({"Rock", "Gold"}).value("障碍物", Kind::Obstacle).alias("Stone", Kind::Rock);
}

struct Reward {
    static void describe(Type<Reward>& type) {
        type.field("id", &Reward::id).required();
        type.field("count", &Reward::count).alias("num");
    }
    int id = 0;
    int count = 1;
};

struct Special : Reward {
    static void describe(Type<Special>& type) {
        // Without this line the fields id and count could not be found through Special.
        type.base<Reward>();
        type.field("kind", &Special::kind);
        type.method("Add", &Special::add);
        type.method("Reset", &Special::reset);
        type.method("Shout", &Special::shout);
        type.order(-5);
    }
    void add(int n) { count += n; }
    void reset() { count = 0; }
    // Static, so it can be called by name without an object; it leaves its text in lastShout for
    // the test to read.
    static void shout(const std::string& text) { lastShout = text; }
    Kind kind = Kind::Rock;
    static inline std::string lastShout;
};

}  // namespace

RIPPLE_TYPE(Special);

TEST(Type, FieldsAndBasesAreFoundByNameAndAlias) {
    const TypeInfo& info = typeOf<Special>();
    EXPECT_EQ(info.name, "Special");
    EXPECT_EQ(info.order, -5);
    ASSERT_NE(info.findField("num"), nullptr);
    // Looking up the alias gives the field itself, under its main name.
    EXPECT_EQ(info.findField("num")->name, "count");
    EXPECT_TRUE(info.findField("id")->required);
    EXPECT_EQ(info.findField("nothing"), nullptr);
    // Two fields from Reward (id and count) and one of its own (kind).
    EXPECT_EQ(info.allFields().size(), 3u);
    EXPECT_TRUE(info.isA(typeOf<Reward>()));

    Special s;
    const FieldInfo* count = info.findField("count");
    // The field belongs to Reward, so the pointer to Special is first turned into a pointer to the
    // owner, and the field is then located inside that. Leaving out the upcast would be wrong
    // wherever the base does not sit at the start of the object.
    void* field = count->in(info.upcast(&s, *count->owner));
    ASSERT_TRUE(count->type->parse("7", field));
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(TypeRegistry::find("Special"), &info);
    // Two swapped letters still lead to the registered name; this lookup gives a suggestion and
    // not a match.
    EXPECT_EQ(TypeRegistry::nearest("Specail"), "Special");
}

TEST(Type, MethodsTakeNothingOrOneConvertedArgument) {
    const TypeInfo& info = typeOf<Special>();
    Special s;
    s.count = 1;
    int three = 3;
    // One method takes an int, text and a float in turn: 1 + 3 = 4, then "5" makes 9, then 2.0
    // makes 11.
    info.findMethod("Add")->invoke(&s, MethodArg::of(three));
    EXPECT_EQ(s.count, 4);
    std::string text = "5";
    info.findMethod("Add")->invoke(&s, MethodArg::of(text));
    EXPECT_EQ(s.count, 9);
    float half = 2.0f;
    info.findMethod("Add")->invoke(&s, MethodArg::of(half));
    EXPECT_EQ(s.count, 11);
    info.findMethod("Add")->invoke(&s);  // a missing argument passes its default
    EXPECT_EQ(s.count, 11);
    info.findMethod("Reset")->invoke(&s, MethodArg::of(three));  // an extra argument is dropped
    EXPECT_EQ(s.count, 0);
    // Text that is not wholly a number throws, where parseValue would return false.
    std::string bad = "5x";
    EXPECT_THROW(info.findMethod("Add")->invoke(&s, MethodArg::of(bad)), std::invalid_argument);
    // No object is needed for a static method, so null is passed.
    info.findMethod("Shout")->invoke(nullptr, MethodArg::text("hi"));
    EXPECT_EQ(Special::lastShout, "hi");
    std::any message = std::string("4");  // what a message by name carries
    info.findMethod("Add")->invoke(&s, MethodArg::fromAny(message));
    EXPECT_EQ(s.count, 4);
    // An empty any counts as no argument.
    std::any none;
    info.findMethod("Reset")->invoke(&s, MethodArg::fromAny(none));
    EXPECT_EQ(s.count, 0);
}

TEST(Type, EnumsReadNamesAndAliasesAndWriteTheFirstName) {
    Kind k = Kind::Gold;
    EXPECT_TRUE(parseValue("障碍物", k));
    EXPECT_EQ(k, Kind::Obstacle);
    EXPECT_TRUE(parseValue("Stone", k));
    EXPECT_EQ(k, Kind::Rock);
    // Names are matched with their case: "rock" is not "Rock".
    EXPECT_FALSE(parseValue("rock", k));
    EXPECT_EQ(formatValue(Kind::Rock), "Rock");
    EXPECT_EQ(formatValue(Kind::Obstacle), "障碍物");
}

TEST(Type, ScalarsParseTheWholeTextOnly) {
    struct Case {
        const char* text;
        bool ok;
    };
    int i = 42;
    // Spaces around the number and a plus sign are accepted. Trailing letters, empty text, a
    // fraction and a number too large for an int are refused.
    for (auto [text, ok] : {Case{"12", true}, Case{" -3 ", true}, Case{"12x", false}, Case{"", false},
                            Case{"1.5", false}, Case{"+7", true}, Case{"99999999999", false}}) {
        int before = i;
        EXPECT_EQ(parseValue(text, i), ok) << text;
        if (!ok) {
            EXPECT_EQ(i, before) << "a failed read changes nothing: " << text;
        }
    }
    float f = 0;
    EXPECT_TRUE(parseValue("1.5", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_FALSE(parseValue("1,5", f));
    bool b = false;
    EXPECT_TRUE(parseValue("true", b));
    EXPECT_FALSE(parseValue("yes", b));
    glm::vec3 v;
    // Spaces and commas both separate the parts, but the number of parts has to match the vector
    // exactly.
    EXPECT_TRUE(parseValue("1 2, 3", v));
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
    EXPECT_FALSE(parseValue("1 2", v));
    EXPECT_FALSE(parseValue("1 2 3 4", v));
    glm::vec4 colour;
    // The last pair of digits is alpha: hex 80 is 128, hence 128 / 255.
    EXPECT_TRUE(parseValue("#FF000080", colour));
    EXPECT_NEAR(colour.w, 128 / 255.0f, 1e-6);
    EXPECT_EQ(colour.x, 1.0f);
    glm::quat q;
    EXPECT_TRUE(parseValue("0 90 0", q));
    EXPECT_TRUE(math::approx(q, math::euler(0, 90, 0)));
    Curve c;
    // Two wrap modes come first, for before and after, then the keys as time and value with
    // optional tangents, divided by semicolons. In the failing text below, the second key has a
    // time but no value.
    EXPECT_TRUE(parseValue("Loop Clamp: 0 0; 1 2 0 0", c));
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.before, CurveWrap::Loop);
    EXPECT_EQ(c.evaluate(1), 2.0f);
    EXPECT_FALSE(parseValue("0 0; 1", c));
}
