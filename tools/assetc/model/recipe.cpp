/*
 * Parses a model recipe from XML into a Recipe. Reader::read first stores the top-level parameters
 * as raw text, then reads the model's own attributes and rig, then walks the elements in document
 * order, handing a Context of placement, colour, blend and bone down to children. Ellipsoids,
 * capsules, boxes and tori become shapes in a field, while lathes and extrudes become hard parts
 * or the far copy. Order counts: subtractions without a list and onto placements see only what
 * stands above them. Bad input throws SourceError with the path and line.
 */
#include "recipe.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <pugixml.hpp>

#include "source_error.h"
#include "text_util.h"

namespace assetc {

// An unknown kind is not an error: like scenery it gets 800.
int defaultBudget(const std::string& kind) {
    if (kind == "role") return 5000;
    if (kind == "obstacle") return 900;
    if (kind == "coin") return 150;
    return 800;  // scenery, props
}

namespace {

/// Euler degrees applied z, then x, then y.
glm::mat4 eulerMatrix(glm::vec3 deg) {
    glm::vec3 r = glm::radians(deg);
    // Each rotate multiplies on the right, so the last one written, z, acts on a point first.
    glm::mat4 m(1);
    m = glm::rotate(m, r.y, glm::vec3(0, 1, 0));
    m = glm::rotate(m, r.x, glm::vec3(1, 0, 0));
    m = glm::rotate(m, r.z, glm::vec3(0, 0, 1));
    return m;
}

const glm::mat4 kMirrorX = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));

/// What a group hands down to its children.
struct Context {
    glm::mat4 toModel{1};
    float scale = 1;
    std::string colour;
    float blend = 0.03f;
    std::string bone;
    // Passed on to children, so a mirrored group mirrors the shapes in it unless a child sets
    // mirror to none.
    bool mirror = false;
    bool subtract = false;
    std::vector<int> subtractFrom;  ///< Surfaces a subtraction carves; empty is all.
};

// Good for one read, since read moves the finished recipe out. It keeps a reference to the text,
// which must outlive it.
class Reader {
public:
    Reader(const std::string& text, const std::string& path, const std::string& root)
        : text_(text), path_(path), root_(root) {}

    Recipe read() {
        pugi::xml_document doc;
        pugi::xml_parse_result ok = doc.load_buffer(text_.data(), text_.size());
        if (!ok) throw SourceError(path_, lineOf(ok.offset), std::string("bad XML: ") + ok.description());
        pugi::xml_node model = doc.child("model");
        if (!model) throw SourceError(path_, 1, "the root element must be <model>");
        r_.file = path_;
        r_.name = model.attribute("name").as_string(stemOf(path_).c_str());
        // Parameters come first so that the attributes read below can use them, wherever they
        // stand at the top level. Colours are read second, so a colour wins over a param of the
        // same name.
        for (pugi::xml_node p : model.children("param")) readParam(p);
        for (pugi::xml_node p : model.children("colour")) readParam(p);
        r_.kind = text(model, "kind", "scenery");
        r_.budget = int(number(model, "budget", float(defaultBudget(r_.kind))));
        r_.cells = int(number(model, "cells", 48));
        if (r_.cells < 32 || r_.cells > 56) fail(model, "cells must be 32 to 56");
        std::string rig = text(model, "rig", "");
        if (!rig.empty()) {
            std::string rigPath = root_ + "/animation/" + rig + ".rig";
            if (!std::filesystem::exists(rigPath))
                fail(model, "no rig " + rig + " (animation/" + rig + ".rig)");
            r_.rig = loadRig(rigPath);
            r_.dependencies.push_back(rigPath);
        } else {
            // Without a rig there is still one bone, at the origin and named after the model, so
            // that bones[0] and boneFor work the same way.
            r_.rig.bones.push_back(Bone{r_.name, -1, glm::vec3(0)});
        }
        r_.clips = text(model, "clips", "");
        std::string skin = text(model, "skin", "smooth");
        if (skin != "smooth" && skin != "rigid") fail(model, "skin is smooth or rigid");
        r_.rigidSkin = skin == "rigid";
        if (!r_.clips.empty() && rig.empty()) fail(model, "clips need a rig");
        Context top;
        top.blend = number(model, "blend", 0.03f);
        top.bone = r_.rig.bones[0].name;
        top.colour = text(model, "colour", "#ffffff");
        readChildren(model, top);
        // A far copy alone does not count: the model itself needs a shape or a hard part.
        if (r_.field.shapes.empty() && r_.hard.empty()) fail(model, "the model has no shapes");
        r_.field.surfaceCount = int(r_.surfaceColours.size());
        r_.field.prepare();
        return std::move(r_);
    }

private:
    const std::string& text_;
    std::string path_, root_;
    Recipe r_;
    // Values as written, not evaluated: a numeric parameter can refer to another declared later.
    std::map<std::string, std::string> params_;
    std::map<std::string, int> surfaceOf_;
    bool inFar_ = false;  ///< Reading the far copy's parts.

    int lineOf(ptrdiff_t offset) const {
        int line = 1;
        for (ptrdiff_t i = 0; i < offset && i < ptrdiff_t(text_.size()); ++i) line += text_[i] == '\n';
        return line;
    }
    int lineOf(pugi::xml_node n) const { return lineOf(n.offset_debug()); }
    [[noreturn]] void fail(pugi::xml_node n, const std::string& message) const {
        throw SourceError(path_, lineOf(n), message);
    }

    void readParam(pugi::xml_node p) {
        std::string name = p.attribute("name").as_string();
        if (name.empty() || !p.attribute("value"))
            fail(p, "<" + std::string(p.name()) + "> needs name and value");
        params_[name] = p.attribute("value").as_string();
    }

    // An attribute that is present but empty gives the empty text, not the fallback. A leading $
    // makes the rest of the value a parameter name, looked up once; arithmetic is left to Expr.
    std::string text(pugi::xml_node n, const char* attr, const std::string& fallback) const {
        pugi::xml_attribute a = n.attribute(attr);
        if (!a) return fallback;
        std::string v = a.as_string();
        if (!v.empty() && v[0] == '$') {
            auto it = params_.find(v.substr(1));
            if (it == params_.end()) fail(n, "unknown parameter " + v);
            return it->second;
        }
        return v;
    }

    // Numbers are small expressions: + - * / and parentheses over numbers and $parameters.
    struct Expr {
        // A recursive descent parser in which sum calls product, product calls unary, and i is the
        // shared cursor. With w = 4, 2+3*$w reads 2, then the product 3*4, and gives 14. Spaces
        // are not part of the grammar.
        const Reader& reader;
        pugi::xml_node node;
        const std::string& s;
        size_t i = 0;
        int depth = 0;
        float parse() {
            float v = sum();
            if (i != s.size()) reader.fail(node, "cannot read '" + s + "'");
            return v;
        }
        float sum() {
            float v = product();
            while (i < s.size() && (s[i] == '+' || s[i] == '-')) {
                char op = s[i++];
                float w = product();
                v = op == '+' ? v + w : v - w;
            }
            return v;
        }
        float product() {
            float v = unary();
            while (i < s.size() && (s[i] == '*' || s[i] == '/')) {
                char op = s[i++];
                float w = unary();
                v = op == '*' ? v * w : v / w;
            }
            return v;
        }
        float unary() {
            if (i < s.size() && s[i] == '-') return ++i, -unary();
            if (i < s.size() && s[i] == '(') {
                ++i;
                float v = sum();
                if (i >= s.size() || s[i] != ')') reader.fail(node, "missing ) in '" + s + "'");
                ++i;
                return v;
            }
            if (i < s.size() && s[i] == '$') {
                size_t start = ++i;
                while (i < s.size() && (std::isalnum(uint8_t(s[i])) || s[i] == '_')) ++i;
                std::string name = s.substr(start, i - start);
                auto it = reader.params_.find(name);
                if (it == reader.params_.end()) reader.fail(node, "unknown parameter $" + name);
                // Limits nesting to 16 parameters, so that one referring to itself ends in an
                // error instead of endless recursion. depth is handed to the inner parser and
                // taken back afterwards, so parameters side by side do not add up.
                if (++depth > 16) reader.fail(node, "parameters refer to each other in a loop");
                // The parameter's text is parsed on its own, as if in parentheses: with w = 1+2,
                // 2*$w is 6, not 4.
                Expr inner{reader, node, it->second, 0, depth};
                float v = inner.parse();
                --depth;
                return v;
            }
            size_t start = i;
            while (i < s.size() && (std::isdigit(uint8_t(s[i])) || s[i] == '.' || s[i] == 'e')) ++i;
            if (start == i) reader.fail(node, "cannot read '" + s + "'");
            return parseNumber(s.substr(start, i - start), reader.path_, reader.lineOf(node));
        }
    };

    float evaluate(pugi::xml_node n, const std::string& s) const {
        Expr e{*this, n, s};
        return e.parse();
    }

    std::vector<float> numbers(pugi::xml_node n, const char* attr) const {
        std::vector<float> out;
        for (const std::string& w : words(n.attribute(attr).as_string())) out.push_back(evaluate(n, w));
        return out;
    }

    float number(pugi::xml_node n, const char* attr, float fallback) const {
        if (!n.attribute(attr)) return fallback;
        std::vector<float> v = numbers(n, attr);
        if (v.size() != 1) fail(n, std::string(attr) + " takes one number");
        return v[0];
    }

    glm::vec3 vec3(pugi::xml_node n, const char* attr, glm::vec3 fallback) const {
        if (!n.attribute(attr)) return fallback;
        std::vector<float> v = numbers(n, attr);
        // One number fills all three axes, so a size of 0.2 means 0.2 each way.
        if (v.size() == 1) return glm::vec3(v[0]);
        if (v.size() != 3) fail(n, std::string(attr) + " takes one or three numbers");
        return glm::vec3(v[0], v[1], v[2]);
    }

    std::vector<glm::vec2> points(pugi::xml_node n, const char* attr) const {
        std::vector<glm::vec2> out;
        for (const std::string& w : words(n.attribute(attr).as_string())) {
            std::vector<std::string> xy = split(w, ',');
            if (xy.size() != 2) fail(n, std::string(attr) + " points are written x,y");
            out.emplace_back(evaluate(n, xy[0]), evaluate(n, xy[1]));
        }
        return out;
    }

    glm::vec3 colour(pugi::xml_node n, const std::string& hex) const {
        auto digit = [&](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = char(std::tolower(uint8_t(c)));
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            fail(n, "colours are written #rrggbb, not " + hex);
        };
        if (hex.size() != 7 || hex[0] != '#') fail(n, "colours are written #rrggbb, not " + hex);
        glm::vec3 c;
        // Two hex digits per channel, starting at 1, 3 and 5: #80ff00 gives 128/255 = 0.502, 1 and
        // 0.
        for (int i = 0; i < 3; ++i) c[i] = float(digit(hex[1 + 2 * i]) * 16 + digit(hex[2 + 2 * i])) / 255.0f;
        return c;
    }

    // Finds or creates the surface of a colour, numbering them in order of first use. Upper and
    // lower case spellings share one surface. surfaceOf_ and surfaceColours must grow together, as
    // the index is a position in the latter.
    int surfaceFor(pugi::xml_node n, const std::string& hex) {
        glm::vec3 c = colour(n, hex);
        std::string key = hex;
        for (char& ch : key) ch = char(std::tolower(uint8_t(ch)));
        auto it = surfaceOf_.find(key);
        if (it != surfaceOf_.end()) return it->second;
        int s = int(r_.surfaceColours.size());
        r_.surfaceColours.push_back(c);
        surfaceOf_[key] = s;
        return s;
    }

    // Index of the bone a part follows. A mirrored part looks up the bone's mirrored name, which
    // must exist in the rig as well.
    int boneFor(pugi::xml_node n, const std::string& name, bool mirrored) const {
        std::string wanted = mirrored ? mirroredBoneName(name) : name;
        int b = r_.rig.find(wanted);
        if (b < 0) fail(n, "no bone " + wanted + " in rig " + r_.rig.name);
        return b;
    }

    // Makes the Context of an element: what it does not set is taken from the outer one, which
    // stays unchanged for the siblings.
    Context enter(pugi::xml_node n, const Context& outer) {
        Context c = outer;
        // With onto, at has two numbers, which vec3 would reject; placeOnto reads it itself.
        glm::vec3 at = n.attribute("onto") ? glm::vec3(0) : vec3(n, "at", glm::vec3(0));
        // A repeat's rotate is its step, not its placement.
        glm::vec3 rotate = std::string(n.name()) == "repeat" ? glm::vec3(0) : vec3(n, "rotate", glm::vec3(0));
        glm::mat4 local = glm::translate(glm::mat4(1), at) * eulerMatrix(rotate);
        float s = number(n, "scale", 1);
        if (s <= 0) fail(n, "scale must be above zero");
        // Read from the right: scale, rotate, move by at, then the outer placement. Scale is one
        // number, not one per axis, so that a single factor in c.scale describes it: 2 outside and
        // 0.5 here give 1.
        c.toModel = outer.toModel * local * glm::scale(glm::mat4(1), glm::vec3(s));
        c.scale = outer.scale * s;
        c.colour = text(n, "colour", outer.colour);
        c.blend = number(n, "blend", outer.blend);
        c.bone = text(n, "bone", outer.bone);
        if (n.attribute("mirror")) {
            std::string m = n.attribute("mirror").as_string();
            if (m != "x" && m != "none") fail(n, "mirror is x or none");
            c.mirror = m == "x";
        }
        return c;
    }

    void readChildren(pugi::xml_node parent, const Context& c) {
        for (pugi::xml_node n : parent.children()) {
            if (n.type() != pugi::node_element) continue;
            std::string tag = n.name();
            if (tag == "param" || tag == "colour") {
                // read has stored these already, so only their position is checked: the parent
                // must be the root element.
                if (parent.parent().type() != pugi::node_document)
                    fail(n, "<" + tag + "> belongs at the top");
            } else if (tag == "bone") {
                readBone(n);
            } else if (tag == "group") {
                readChildren(n, enter(n, c));
            } else if (tag == "repeat") {
                readRepeat(n, c);
            } else if (tag == "subtract") {
                readSubtract(n, c);
            } else if (tag == "ellipsoid" || tag == "capsule" || tag == "box" || tag == "torus") {
                readShape(n, tag, c);
            } else if (tag == "lathe" || tag == "extrude") {
                readHard(n, tag, c);
            } else if (tag == "far") {
                readFar(n, c);
            } else {
                fail(n, "unknown element <" + tag + ">");
            }
        }
    }

    // Moves the head of a rig bone for this model. It takes no Context, so at is used as written
    // and an enclosing group has no effect on it; without at the head stays where the rig put it.
    void readBone(pugi::xml_node n) {
        std::string name = n.attribute("name").as_string();
        int b = r_.rig.find(name);
        if (b < 0) fail(n, "no bone " + name + " in rig " + r_.rig.name);
        glm::vec3 at = vec3(n, "at", r_.rig.bones[b].head);
        r_.rig.bones[b].head = at;
        if (n.attribute("mirror").as_string() == std::string("x")) {
            int m = r_.rig.find(mirroredBoneName(name));
            // A bone that mirrors to itself keeps the position just set, and a missing counterpart
            // is no error.
            if (m >= 0 && m != b) r_.rig.bones[m].head = glm::vec3(-at.x, at.y, at.z);
        }
    }

    void readRepeat(pugi::xml_node n, const Context& c) {
        int count = int(number(n, "count", 1));
        if (count < 1 || count > 64) fail(n, "count must be 1 to 64");
        glm::mat4 step = glm::translate(glm::mat4(1), vec3(n, "offset", glm::vec3(0))) *
                         eulerMatrix(vec3(n, "rotate", glm::vec3(0)));
        float grow = number(n, "grow", 1);
        Context each = enter(n, c);
        for (int i = 0; i < count; ++i) {
            readChildren(n, each);
            // The first copy stands at the repeat's own placement. The step is multiplied on the
            // right, so it is measured in the frame of the copy before, turned and grown: offset 1
            // with grow 0.5 puts copies at 0, 1, 1.5 and 1.75.
            each.toModel = each.toModel * step * glm::scale(glm::mat4(1), glm::vec3(grow));
            each.scale *= grow;
        }
    }

    void readSubtract(pugi::xml_node n, const Context& c) {
        Context inner = enter(n, c);
        inner.subtract = true;
        for (const std::string& hex : words(text(n, "from", ""))) {
            std::string h = hex;
            if (h[0] == '$') {
                auto it = params_.find(h.substr(1));
                if (it == params_.end()) fail(n, "unknown parameter " + h);
                h = it->second;
            }
            // surfaceFor also numbers a colour not seen before, so from can name one that is used
            // only further down.
            inner.subtractFrom.push_back(surfaceFor(n, h));
        }
        readChildren(n, inner);
    }

    // A shape with onto="COLOUR" sits on that surface: its "at" gives x and y (in the group's frame),
    // and a ray from the front (facing="back": from behind, "up": from above, where "at" gives x and z)
    // finds the surface so far. The shape's local z then follows the surface normal, sunk by "sink".
    Context placeOnto(pugi::xml_node n, const Context& outer) {
        Context c = enter(n, outer);
        std::string hex = text(n, "onto", "");
        std::vector<float> at = numbers(n, "at");
        if (at.size() != 2) fail(n, "a shape placed onto a surface takes two numbers in at");
        auto it = surfaceOf_.find(lower(hex));
        if (it == surfaceOf_.end()) fail(n, "no shapes of colour " + hex + " above to sit on");
        // A copy is prepared, so the real field can go on growing; the ray meets only shapes read
        // before this one.
        Field sofar = r_.field;
        sofar.prepare();
        std::string facing = text(n, "facing", "front");
        glm::vec3 origin, dir;
        if (facing == "front")
            origin = {at[0], at[1], 4}, dir = {0, 0, -1};
        else if (facing == "back")
            origin = {at[0], at[1], -4}, dir = {0, 0, 1};
        else if (facing == "up")
            origin = {at[0], 4, at[1]}, dir = {0, -1, 0};
        else
            fail(n, "facing is front, back or up");
        // w = 1 moves the origin with the group, while w = 0 only turns and scales the direction,
        // which is then normalised so that t measures model distance.
        origin = glm::vec3(outer.toModel * glm::vec4(origin, 1));
        dir = glm::normalize(glm::vec3(outer.toModel * glm::vec4(dir, 0)));
        float t = 0;
        bool hit = false;
        // Sphere tracing: each step goes nine tenths of the distance the field reports, 0.45 for
        // 0.5, which leaves a margin against overshooting, and at least 0.001 so that it cannot
        // stall. The search gives up after 400 steps or a distance of 8.
        for (int i = 0; i < 400 && t < 8; ++i) {
            float d = sofar.surface(it->second, origin + dir * t);
            if (d < 1e-4f) {
                hit = true;
                break;
            }
            t += std::max(d * 0.9f, 1e-3f);
        }
        if (!hit) fail(n, "the ray misses the " + hex + " surface");
        glm::vec3 p = origin + dir * t;
        glm::vec3 z = sofar.normal(it->second, p);
        // An x axis at right angles to the normal z. Crossing with the y axis breaks down when z
        // is nearly vertical, since the product shrinks to zero, so above 0.9 the z axis serves
        // instead. A normal of (0,0,1) gives x = (1,0,0) and y = (0,1,0).
        glm::vec3 x = std::fabs(z.y) > 0.9f ? glm::normalize(glm::cross(z, glm::vec3(0, 0, 1)))
                                            : glm::normalize(glm::cross(glm::vec3(0, 1, 0), z));
        glm::vec3 y = glm::cross(z, x);
        // The columns are the new axes and the origin, which moves against the normal by sink, so
        // a positive sink presses the shape into the surface.
        glm::mat4 basis(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0),
                        glm::vec4(p - z * number(n, "sink", 0), 1));
        float s = number(n, "scale", 1);
        c.toModel =
            basis * eulerMatrix(vec3(n, "rotate", glm::vec3(0))) * glm::scale(glm::mat4(1), glm::vec3(s));
        c.scale = outer.scale * s;
        return c;
    }

    static std::string lower(std::string s) {
        for (char& ch : s) ch = char(std::tolower(uint8_t(ch)));
        return s;
    }

    void readShape(pugi::xml_node n, const std::string& tag, const Context& outer) {
        if (inFar_) fail(n, "a far copy holds lathes and extrudes only");
        Context c = n.attribute("onto") ? placeOnto(n, outer) : enter(n, outer);
        Shape s;
        s.line = lineOf(n);
        s.blend = c.blend;
        if (tag == "ellipsoid") {
            s.kind = ShapeKind::Ellipsoid;
            // The size field holds half extents: radius is used as given and wins over the size
            // attribute, which is halved, 0.4 becoming 0.2.
            s.size = n.attribute("radius") ? vec3(n, "radius", glm::vec3(0.1f))
                                           : vec3(n, "size", glm::vec3(0.2f)) * 0.5f;
        } else if (tag == "capsule") {
            s.kind = ShapeKind::Capsule;
            s.a = vec3(n, "from", glm::vec3(0));
            s.b = vec3(n, "to", glm::vec3(0, 0.2f, 0));
            std::vector<float> r = numbers(n, "radius");
            if (r.empty() || r.size() > 2) fail(n, "capsule radius is one or two numbers");
            s.ra = r[0];
            s.rb = r.size() > 1 ? r[1] : r[0];
        } else if (tag == "box") {
            s.kind = ShapeKind::Box;
            s.size = vec3(n, "size", glm::vec3(0.2f)) * 0.5f;
            s.round = number(n, "round", 0.02f);
        } else {
            s.kind = ShapeKind::Torus;
            std::vector<float> r = numbers(n, "radius");
            if (r.size() != 2) fail(n, "torus radius is ring and tube");
            s.major = r[0];
            s.minor = r[1];
        }
        // Tests the fields of all kinds at once, so the defaults of Shape must pass for the fields
        // a kind leaves unset. A capsule end may have radius 0.
        if (glm::any(glm::lessThanEqual(s.size, glm::vec3(0))) || s.ra < 0 || s.rb < 0 || s.minor <= 0)
            fail(n, "sizes must be above zero");
        emit(n, s, c, false);
        if (c.mirror) emit(n, s, c, true);
    }

    // Adds a placed copy of a shape to the field. A subtraction carries one surface number, so it
    // is added once per target: three targets give three shapes, six with mirror.
    void emit(pugi::xml_node n, Shape s, const Context& c, bool mirrored) {
        // The mirror image of a field at p is the field at p mirrored.
        s.toLocal = mirrored ? glm::inverse(c.toModel) * kMirrorX : glm::inverse(c.toModel);
        s.scale = c.scale;
        s.bone = boneFor(n, c.bone, mirrored);
        s.subtract = c.subtract;
        if (!c.subtract) {
            s.surface = surfaceFor(n, c.colour);
            r_.field.shapes.push_back(s);
            return;
        }
        std::vector<int> targets = c.subtractFrom;
        // No list means the surfaces known so far; colours that first appear further down are not
        // carved.
        if (targets.empty())
            for (int i = 0; i < int(r_.surfaceColours.size()); ++i) targets.push_back(i);
        for (int t : targets) {
            s.surface = t;
            r_.field.shapes.push_back(s);
        }
    }

    // The far copy: lathes and extrudes only, drawn instead of the model once it
    // strays from it by less than a couple of pixels.
    void readFar(pugi::xml_node n, const Context& c) {
        if (inFar_ || n.parent().parent().type() != pugi::node_document) fail(n, "<far> belongs at the top");
        if (!r_.far.empty()) fail(n, "a model has one far copy");
        r_.farError = number(n, "error", 0);
        if (r_.farError <= 0) fail(n, "a far copy needs its error above zero, metres");
        // While this is set, readHard files its parts under far, and readShape and a nested far
        // refuse. It is cleared again so that later siblings go to the model itself.
        inFar_ = true;
        readChildren(n, enter(n, c));
        inFar_ = false;
        if (r_.far.empty()) fail(n, "the far copy has no lathes or extrudes");
    }

    void readHard(pugi::xml_node n, const std::string& tag, const Context& outer) {
        Context c = enter(n, outer);
        HardPart h;
        h.line = lineOf(n);
        h.colour = colour(n, c.colour);
        if (tag == "lathe") {
            h.kind = HardPart::Kind::Lathe;
            h.points = points(n, "profile");
            h.segments = int(number(n, "segments", 16));
            if (h.points.size() < 2) fail(n, "a lathe profile needs two points or more");
            if (h.segments < 3 || h.segments > 128) fail(n, "segments must be 3 to 128");
            for (glm::vec2 p : h.points)
                if (p.x < 0) fail(n, "lathe radii cannot be negative");
        } else {
            h.kind = HardPart::Kind::Extrude;
            h.points = points(n, "outline");
            h.depth = number(n, "depth", 0.1f);
            if (h.points.size() < 3) fail(n, "an outline needs three points or more");
            if (h.depth <= 0) fail(n, "depth must be above zero");
        }
        h.toModel = c.toModel;
        h.bone = boneFor(n, c.bone, false);
        (inFar_ ? r_.far : r_.hard).push_back(h);
        if (c.mirror) {
            // This matrix maps to model space, so the mirror goes on the left; emit holds the
            // inverse, where it goes on the right. The reflection flips the sign of the
            // determinant, which reverses triangle winding.
            h.toModel = kMirrorX * c.toModel;
            h.bone = boneFor(n, c.bone, true);
            (inFar_ ? r_.far : r_.hard).push_back(h);
        }
    }
};

}  // namespace

// path is not opened here: it serves for messages, the recorded file name and the fallback model
// name. contentRoot is the folder under which animation holds the rigs.
Recipe parseRecipe(const std::string& text, const std::string& path, const std::string& contentRoot) {
    return Reader(text, path, contentRoot).read();
}

Recipe loadRecipe(const std::string& path, const std::string& contentRoot) {
    return parseRecipe(readFile(path), path, contentRoot);
}

}  // namespace assetc
