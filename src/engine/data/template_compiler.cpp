// Compiling templates and scenes: parameters put in, templates used in
// place, fields read, and references and bindings found by name, so that every
// problem is reported before anything is built.
#include "engine/data/template_compiler.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_errors.h"
#include "engine/data/nearest_name.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"

namespace fs = std::filesystem;

namespace {

// The attributes an <Object> itself understands. Another name declares a parameter on a template's
// root, is an argument beside use, and is a problem on a plain object, so adding a name here takes
// it away from templates that use it as a parameter.
const std::vector<std::string_view> kObjectAttributes = {"name",     "id",    "use",    "at",  "position",
                                                         "rotation", "scale", "active", "tag", "layer"};

bool isObjectAttribute(std::string_view name) {
    return std::find(kObjectAttributes.begin(), kObjectAttributes.end(), name) != kObjectAttributes.end();
}

// Tells whether a value of this type can hold a reference or binding at some depth, such as a list
// of records with one in it. setField() asks this to decide which fields must wait for finish().
bool linksIn(const ValueType& type, std::unordered_set<const ValueType*>& visiting) {
    switch (type.kind) {
        case ValueKind::Reference:
        case ValueKind::Binding:
            return true;
        case ValueKind::List:
        case ValueKind::Map:
            return linksIn(type.element(), visiting);
        case ValueKind::Record: {
            // A record already met is still being searched or was found to have no links, so it
            // needs no second look; without this a record that lists its own type would recurse
            // without end.
            if (!visiting.insert(&type).second) return false;
            for (const FieldInfo* f : type.record().allFields())
                if (linksIn(*f->type, visiting)) return true;
            return false;
        }
        default:
            return false;
    }
}

// A parameter of a template, or an argument for one. The value keeps the scope and place it was
// written in beside its text, so that an "@id" handed down is still looked up in the file that
// wrote it.
struct Param {
    std::string name;
    CompiledTemplate::Value value;
};

// What names mean within one compiled file. Each use of a template gets its own, so two uses of a
// dialog can both hold an id "title" without a clash.
struct Scope {
    const XmlDocument* doc = nullptr;
    std::string templatePath;  ///< empty for scenes and code
    int root = -1;
    std::unordered_map<std::string, int> ids;
    std::vector<Param> params;
};

/// Where a child path "A/B" leads from a node: the node reached, or, when a
/// child is missing, its name, the node it was looked for under and the names
/// of the children there.
struct PathEnd {
    int node = -1;
    std::string_view missing;
    int parent = -1;
    std::vector<std::string_view> names;
};

// Walks one name per round: for "Panel/Title" it takes Panel among the children of at, then Title
// among Panel's. The first child of that name wins when siblings share it, and an empty path
// answers at itself.
PathEnd followPath(const CompiledTemplate& t, int at, std::string_view path) {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view piece = path.substr(0, slash);
        int found = -1;
        std::vector<std::string_view> names;
        for (int child : t.nodes[at].children) {
            if (t.nodes[child].name == piece) {
                found = child;
                break;
            }
            names.push_back(t.nodes[child].name);
        }
        if (found < 0) return {-1, piece, at, std::move(names)};
        at = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return {at, {}, -1, {}};
}

/// Resolves references and bindings by name while compiling, and records
/// where each one points so that building needs no names.
class LinkResolver : public XmlValueReader {
public:
    LinkResolver(ContentErrors& errors, CompiledTemplate& compiled)
        : XmlValueReader(errors, true), t_(compiled) {}
    int node = -1;
    const Scope* scope = nullptr;
    std::vector<CompiledTemplate::Link>* links = nullptr;

protected:
    bool readSpecial(const ValueType& type, std::string_view text, void*, XmlPlace place,
                     std::string_view what) override {
        text = text::trim(text);
        CompiledTemplate::Link link;
        bool ok = type.kind == ValueKind::Reference ? reference(type, text, place, what, link)
                                                    : binding(text, place, what, link);
        // Pushed even when the text is empty or wrong, so the links keep one entry for each value
        // met, in reading order.
        links->push_back(std::move(link));
        return ok;
    }

private:
    /// "@id" or "@id/Child/Path"; -1 after a problem.
    int target(std::string_view text, XmlPlace place) {
        if (!scope) {
            problem(place, fmt::format("{}: references cannot be given from code", text));
            return -1;
        }
        std::string_view name = text.substr(1);
        std::string_view path;
        // "@panel/Body/Title" gives the id "panel" and the path "Body/Title"; with no slash the
        // path stays empty and the object with the id is the target.
        if (size_t slash = name.find('/'); slash != std::string_view::npos) {
            path = name.substr(slash + 1);
            name = name.substr(0, slash);
        }
        auto it = scope->ids.find(std::string(name));
        if (it == scope->ids.end()) {
            std::vector<std::string_view> ids;
            for (auto& [id, n] : scope->ids) ids.push_back(id);
            std::string hint = didYouMean(name, ids);
            // Swaps the opening of didYouMean()'s hint, " (did you mean ", which is 15 characters
            // long, for one with an @, so that the suggested id can be copied as written. The
            // number must follow that wording.
            if (!hint.empty()) hint = " (did you mean @" + hint.substr(15);
            problem(place, fmt::format("no object with id {}{}", name, hint));
            return -1;
        }
        PathEnd end = followPath(t_, it->second, path);
        if (end.node < 0)
            problem(place, fmt::format("no child {} under @{}{}", end.missing, name,
                                       didYouMean(end.missing, end.names)));
        return end.node;
    }

    bool reference(const ValueType& type, std::string_view text, XmlPlace place, std::string_view what,
                   CompiledTemplate::Link& link) {
        if (text.empty()) return true;  // stays empty
        if (text.front() != '@') {
            problem(place, fmt::format("{} is a reference: write @id, not \"{}\"", what, text));
            return false;
        }
        link.node = target(text, place);
        if (link.node < 0) return false;
        if (type.targetsObject) return true;
        const TypeInfo* wanted = type.target();
        if (!wanted) {
            problem(place, fmt::format("{} refers to a class that is not described", what));
            return false;
        }
        const auto& components = t_.nodes[link.node].components;
        std::vector<std::string_view> have;
        for (size_t i = 0; i < components.size(); ++i) {
            // isA() lets a derived component satisfy a field of a base type; with several that
            // fit, the first on the object is taken.
            if (components[i].type->isA(*wanted)) {
                link.component = static_cast<int>(i);
                return true;
            }
            have.push_back(components[i].type->name);
        }
        problem(place, fmt::format("{}: {} has no {} component", what, text, wanted->name));
        return false;
    }

    bool binding(std::string_view text, XmlPlace place, std::string_view what, CompiledTemplate::Link& link) {
        if (text.empty()) return true;  // unbound
        // Without an @ the search starts at the object that owns the field and climbs; with one it
        // stays on the named object.
        int at = node;
        bool searchUp = true;
        if (text.front() == '@') {
            size_t dot = text.rfind('.');
            if (dot == std::string_view::npos) {
                problem(place, fmt::format("{} binds a method: write @id.Method, not \"{}\"", what, text));
                return false;
            }
            at = target(text.substr(0, dot), place);
            if (at < 0) return false;
            text = text.substr(dot + 1);
            searchUp = false;
        }
        std::string_view method = text;
        if (size_t open = text.find('('); open != std::string_view::npos) {
            if (text.back() != ')') {
                problem(place, fmt::format("{}: \"{}\" lacks its closing parenthesis", what, text));
                return false;
            }
            method = text.substr(0, open);
            // For "SetLevel(3)" open is 8 and the size 11, so one character, "3", is cut out.
            // "Close()" gives an empty argument that still counts as given.
            link.argument = std::string(text.substr(open + 1, text.size() - open - 2));
            link.hasArgument = true;
        }
        link.method = std::string(method);
        // The nearest component, up the hierarchy, that has the method.
        const TypeInfo* nearType = nullptr;
        std::string nearMethod;
        // Climbing ends at a root, whose parent is -1; when the object was named, n becomes -1
        // after one round. Within an object the components are tried in order.
        for (int n = at; n >= 0; n = searchUp ? t_.nodes[n].parent : -1) {
            const auto& components = t_.nodes[n].components;
            for (size_t i = 0; i < components.size(); ++i) {
                const TypeInfo& type = *components[i].type;
                if (type.findMethod(method)) {
                    link.node = n;
                    link.component = static_cast<int>(i);
                    return true;
                }
                std::string_view near = nearestName(method, type.methodNames());
                if (!near.empty() && !nearType) {
                    nearType = &type;
                    nearMethod = std::string(near);
                }
            }
        }
        if (nearType) {
            problem(place,
                    fmt::format("no method {} on {} (did you mean {}?)", method, nearType->name, nearMethod));
        } else {
            const CompiledTemplate::Node& owner = t_.nodes[at];
            problem(place, fmt::format("no method {} on {}{}", method, owner.name,
                                       searchUp ? " or its parents" : ""));
        }
        return false;
    }

    CompiledTemplate& t_;
};

// Builds a CompiledTemplate in two steps. compileTemplate() or compileScene() first lays out the
// nodes, templates within templates included, and reads the fields that hold no links; finish()
// then resolves the links, checks required fields and lets documents go. finish() must come last
// and once, because it clears the scopes that links are looked up in.
class Compiler {
public:
    Compiler(CompiledTemplate& out, ContentErrors& errors)
        : t_(out), errors_(errors), reader_(errors, true) {}

    /// Compiles template `path` under node `parent`; the root node, or -1.
    int compileTemplate(std::string_view path, int parent, std::vector<Param> args, XmlPlace usedAt) {
        // Checked before the path becomes a file name, since a ".." in it could lead out of the
        // templates folder.
        if (!content::safePath(path)) {
            problem(usedAt, fmt::format("template path {} leaves the content folder", path));
            return -1;
        }
        // stack_ holds the templates now being compiled, not those already done. Dialog may thus
        // use Button twice, but a Button that uses Dialog inside Dialog is stopped here, where it
        // would otherwise recurse without end.
        if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
            problem(usedAt, fmt::format("template {} uses itself", path));
            return -1;
        }
        const XmlDocument* doc = load(fmt::format("templates/{}.xml", path), usedAt, path);
        if (!doc) return -1;
        pugi::xml_node root = doc->root();
        if (std::string_view(root.name()) != "Object") {
            problem({doc, doc->lineOf(root)},
                    fmt::format("a template's root is <Object>, not <{}>", root.name()));
            return -1;
        }
        Scope& scope = newScope(doc, std::string(path));
        for (pugi::xml_attribute a : root.attributes()) {
            if (isObjectAttribute(a.name())) continue;
            // The default keeps its text as written, and value() doesn't scan a parameter's text
            // again, so a "$" in a default stays a plain character.
            scope.params.push_back({a.name(), {a.value(), &scope, {doc, doc->lineOf(root, a)}}});
        }
        for (Param& arg : args) {
            auto it = std::find_if(scope.params.begin(), scope.params.end(),
                                   [&](const Param& p) { return p.name == arg.name; });
            if (it == scope.params.end()) {
                std::vector<std::string_view> names;
                for (const Param& p : scope.params) names.push_back(p.name);
                problem(arg.value.place,
                        fmt::format("no parameter {} on {}{}", arg.name, path, didYouMean(arg.name, names)));
                continue;
            }
            // The whole value is replaced, scope and place too, so a problem found later points at
            // the line that passed the argument and not at the default.
            it->value = std::move(arg.value);
        }
        stack_.emplace_back(path);
        int node = compileObject(*doc, root, parent, scope, true);
        stack_.pop_back();
        // Without a name of its own a template's root takes the last part of the path:
        // "Kit/Dialog" becomes "Dialog". A name on the element that uses the template is applied
        // later and wins.
        if (node >= 0 && !root.attribute("name")) t_.nodes[node].name = fs::path(path).filename().string();
        return node;
    }

    /// Compiles a scene file: each <Object> child of <Scene> becomes a root.
    void compileScene(std::string_view file) {
        const XmlDocument* doc = load(std::string(file), {}, {});
        if (!doc) return;
        pugi::xml_node root = doc->root();
        Scope& scope = newScope(doc, {});
        // A file with a lone <Object> serves as a scene with one root. It isn't compiled as a
        // template root, so extra attributes on it declare no parameters.
        if (std::string_view(root.name()) == "Object") {
            compileObject(*doc, root, -1, scope, false);
            return;
        }
        if (std::string_view(root.name()) != "Scene") {
            problem({doc, doc->lineOf(root)},
                    fmt::format("a scene's root is <Scene>, not <{}>", root.name()));
            return;
        }
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) != "Object") {
                problem({doc, doc->lineOf(child)},
                        fmt::format("a scene holds <Object>s, not <{}>", child.name()));
                continue;
            }
            compileObject(*doc, child, -1, scope, false);
        }
    }

    /// Resolves every reference and binding, and checks required fields.
    void finish() {
        // Links wait until here because a reference may name an object further down the file, and
        // a binding may need a component that an Override or the user of a template adds later. By
        // now the nodes, components and ids are complete.
        LinkResolver resolver(errors_, t_);
        for (size_t node = 0; node < t_.nodes.size(); ++node) {
            for (CompiledTemplate::Component& component : t_.nodes[node].components) {
                for (CompiledTemplate::FieldSet& set : component.fields) {
                    if (!set.linked) continue;
                    resolver.node = static_cast<int>(node);
                    resolver.scope = static_cast<const Scope*>(set.scope);
                    resolver.links = &set.links;
                    set.links.clear();
                    const ValueType& type = *set.field->type;
                    // The value is read only to make the reader walk it and call readSpecial() for
                    // its links, then thrown away. The links are the result, and problems reach
                    // errors_ by themselves.
                    std::shared_ptr<void> scratch(type.create(), type.destroy);
                    std::string what = fmt::format("{}.{}", component.type->name, set.field->name);
                    if (set.element) {
                        resolver.readElement(type, *set.place.document, set.element, scratch.get(), what);
                    } else {
                        resolver.readText(type, set.text, scratch.get(), set.place, what);
                    }
                }
            }
        }
        // Checked over finished components, so a required field may be left open by a template and
        // set by the object that uses it. The problem points at the place where the component was
        // first written.
        for (const CompiledTemplate::Node& node : t_.nodes) {
            for (const CompiledTemplate::Component& c : node.components) {
                for (const FieldInfo* f : c.type->allFields()) {
                    if (!f->required) continue;
                    bool set = std::any_of(c.fields.begin(), c.fields.end(),
                                           [&](const CompiledTemplate::FieldSet& s) { return s.field == f; });
                    if (!set) problem(c.place, fmt::format("{} needs {}", c.type->name, f->name));
                }
            }
        }
        keepReadDocuments();
    }

private:
    void problem(XmlPlace place, std::string message) {
        errors_.add(place.document ? place.document->file() : std::string(), place.line, std::move(message));
    }

    /// Keeps only the documents that builds read again (element-form values with links); the
    /// rest of the parsed files go, and the places that pointed into them keep their lines alone.
    void keepReadDocuments() {
        std::unordered_set<const XmlDocument*> read;
        for (const CompiledTemplate::Node& node : t_.nodes)
            for (const CompiledTemplate::Component& c : node.components)
                for (const CompiledTemplate::FieldSet& set : c.fields)
                    if (set.linked && set.element) read.insert(set.place.document);
        auto forget = [&](XmlPlace& place) {
            if (!read.contains(place.document)) place.document = nullptr;
        };
        for (CompiledTemplate::Node& node : t_.nodes)
            for (CompiledTemplate::Component& c : node.components) {
                forget(c.place);
                for (CompiledTemplate::FieldSet& set : c.fields) {
                    forget(set.place);
                    // The scopes belong to this Compiler and end with it, while the compiled
                    // template lives on.
                    set.scope = nullptr;
                    if (!set.linked) set.element = {};
                }
            }
        std::erase_if(t_.documents, [&](const auto& doc) { return !read.contains(doc.get()); });
    }

    Scope& newScope(const XmlDocument* doc, std::string path) {
        // Values and fields keep plain pointers to scopes, so each is allocated on its own:
        // growing scopes_ moves the owners and leaves the Scope where it is.
        auto scope = std::make_unique<Scope>();
        scope->doc = doc;
        scope->templatePath = std::move(path);
        Scope& ref = *scope;
        scopes_.push_back(std::move(scope));
        return ref;
    }

    const XmlDocument* load(const std::string& file, XmlPlace usedAt, std::string_view templatePath) {
        std::string text;
        if (!content::readText(file, text)) {
            if (!templatePath.empty()) {
                std::string near = content::nearestTemplate(templatePath);
                problem(usedAt, fmt::format("no template {}{}", templatePath,
                                            near.empty() ? "" : " (did you mean " + near + "?)"));
            } else {
                problem(usedAt, fmt::format("no file {} in {}", file, content::root()));
            }
            return nullptr;
        }
        auto doc = std::make_shared<XmlDocument>();
        if (!doc->parse(std::move(text), file, errors_)) return nullptr;
        // The document must outlive this call, since elements and places point into it; finish()
        // later drops those that builds don't read again.
        t_.documents.push_back(doc);
        return doc.get();
    }

    /// An attribute's value with parameters put in.
    CompiledTemplate::Value value(const XmlDocument& doc, pugi::xml_node node, pugi::xml_attribute a,
                                  Scope& scope) {
        XmlPlace place{&doc, doc.lineOf(node, a)};
        std::string_view text = a.value();
        // A value that is one "$name" takes the parameter whole, with its own scope, so an "@id"
        // passed down still works. The rest of the text is the name: "$5 off" asks for a parameter
        // "5 off", and "$$5 off" is how to write the text. A lone "$" stays as it is.
        if (text.size() > 1 && text[0] == '$' && text[1] != '$' && text[1] != '{') {
            std::string_view name = text.substr(1);
            for (const Param& p : scope.params)
                if (p.name == name) return p.value;
            unknownParam(name, scope, place);
            return {"", &scope, place};
        }
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '$') {
                out += '$';
                ++i;
            } else if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
                size_t end = text.find('}', i);
                if (end == std::string_view::npos) {
                    problem(place, "${ without its closing }");
                    break;
                }
                // In "Hi ${title}!" i is 3 and end is 10, so the name has 10 - 3 - 2 = 5
                // characters; i then jumps to the brace and the loop goes on after it.
                std::string_view name = text.substr(i + 2, end - i - 2);
                auto it = std::find_if(scope.params.begin(), scope.params.end(),
                                       [&](const Param& p) { return p.name == name; });
                if (it == scope.params.end()) {
                    unknownParam(name, scope, place);
                } else {
                    // Only the text is taken: the joined result belongs to this scope, so "@${id}"
                    // is looked up among the ids of this file.
                    out += it->value.text;
                }
                i = end;
            } else {
                out += text[i];
            }
        }
        return {std::move(out), &scope, place};
    }

    void unknownParam(std::string_view name, const Scope& scope, XmlPlace place) {
        std::vector<std::string_view> names;
        for (const Param& p : scope.params) names.push_back(p.name);
        problem(place, fmt::format("no parameter {} in {}{}", name,
                                   scope.templatePath.empty() ? std::string("this file") : scope.templatePath,
                                   didYouMean(name, names)));
    }

    int addNode(int parent) {
        // Nodes are known by index because t_.nodes may move its elements when it grows; don't
        // hold a Node reference across this call. A parent is added before its children, so its
        // index is the lower one.
        int index = static_cast<int>(t_.nodes.size());
        t_.nodes.emplace_back();
        t_.nodes.back().parent = parent;
        if (parent >= 0) t_.nodes[parent].children.push_back(index);
        return index;
    }

    int compileObject(const XmlDocument& doc, pugi::xml_node element, int parent, Scope& scope,
                      bool fileRoot) {
        int node = -1;
        // The used template is built first, as this object's own node, and the attributes and
        // children of this element are laid over it afterwards. That order is what lets the user
        // of a template override it.
        if (pugi::xml_attribute use = element.attribute("use")) {
            CompiledTemplate::Value path = value(doc, element, use, scope);
            std::vector<Param> args;
            std::vector<std::string> declared = declaredParams(path.text);
            for (pugi::xml_attribute a : element.attributes()) {
                if (isObjectAttribute(a.name())) continue;
                if (!fileRoot) {
                    // Read in the scope of this file, so "$title" here means the parameter of the
                    // file that holds the element, not of the template it uses.
                    args.push_back({a.name(), value(doc, element, a, scope)});
                    continue;
                }
                // A template's root declares its own parameters and passes on,
                // with their current values, those the used template declares.
                if (std::find(declared.begin(), declared.end(), a.name()) == declared.end()) continue;
                // Say the template has size="1" on its root and was used with size="2":
                // scope.params holds 2 by now, so 2 is passed on, not the attribute's own text.
                for (const Param& p : scope.params)
                    if (p.name == a.name()) args.push_back(p);
            }
            node = compileTemplate(path.text, parent, std::move(args), path.place);
        }
        // After a failed use an empty node takes its place, so the attributes and children written
        // here are still checked.
        if (node < 0) node = addNode(parent);
        if (fileRoot) scope.root = node;
        applyObjectAttributes(doc, element, node, scope, fileRoot);
        compileChildren(doc, element, node, scope);
        return node;
    }

    std::vector<std::string> declaredParams(const std::string& path) {
        std::vector<std::string> names;
        std::string text;
        // Failures give an empty list in silence, because compileTemplate() reads the same path
        // next and reports them.
        if (!content::safePath(path) || !content::readText("templates/" + path + ".xml", text)) return names;
        pugi::xml_document doc;
        if (!doc.load_string(text.c_str())) return names;
        for (pugi::xml_attribute a : doc.document_element().attributes())
            if (!isObjectAttribute(a.name())) names.emplace_back(a.name());
        return names;
    }

    void applyObjectAttributes(const XmlDocument& doc, pugi::xml_node element, int node, Scope& scope,
                               bool fileRoot) {
        bool hasUse = element.attribute("use");
        for (pugi::xml_attribute a : element.attributes()) {
            std::string_view name = a.name();
            if (!isObjectAttribute(name)) {
                if (!fileRoot && !hasUse)
                    problem({&doc, doc.lineOf(element, a)}, fmt::format("no attribute {} on Object{}", name,
                                                                        didYouMean(name, kObjectAttributes)));
                continue;
            }
            if (name == "use") continue;
            CompiledTemplate::Value v = value(doc, element, a, scope);
            CompiledTemplate::Node& n = t_.nodes[node];
            auto read = [&](auto& target, std::string_view what) {
                using V = std::remove_reference_t<decltype(target)>;
                if (!reader_.readText(valueTypeOf<V>(), v.text, &target, v.place, what)) return false;
                return true;
            };
            if (name == "name") {
                n.name = v.text;
            } else if (name == "id") {
                // The first object keeps the id. Ids go into the scope of the file that writes
                // them, so a template's root can have one id inside its template and another where
                // it is used.
                if (!scope.ids.emplace(v.text, node).second)
                    problem(v.place, fmt::format("id {} is given twice", v.text));
            } else if (name == "at" || name == "position") {
                glm::vec3 p{0};
                glm::vec2 p2{0};
                // Two numbers are tried first: they set x and y and keep the z that a used
                // template may have given. When that fails, the text is read as three numbers, and
                // that second try reports the problem.
                if (parseValue(v.text, p2)) {
                    n.position = glm::vec3(p2, n.position.z);
                } else if (read(p, "position")) {
                    n.position = p;
                }
            } else if (name == "rotation") {
                read(n.rotation, "rotation");
            } else if (name == "scale") {
                float uniform = 1;
                // One number scales the three axes alike, so "2" becomes (2, 2, 2).
                if (parseValue(v.text, uniform)) {
                    n.scale = glm::vec3(uniform);
                } else {
                    read(n.scale, "scale");
                }
            } else if (name == "active") {
                read(n.active, "active");
            } else if (name == "tag") {
                n.tag = v.text;
            } else if (name == "layer") {
                if (read(n.layer, "layer") && (n.layer < 0 || n.layer > 31)) {
                    problem(v.place, fmt::format("layer {} is outside 0 to 31", n.layer));
                    n.layer = -1;
                }
            }
        }
    }

    void compileChildren(const XmlDocument& doc, pugi::xml_node element, int node, Scope& scope) {
        // A component element sets the fields of the object's component of its type (one a used
        // template brought, say); the same type written again in this element is a second one.
        std::vector<std::string_view> written;
        // Children are taken in the order written, so an Override can reach objects of the used
        // template and those written before it, but not ones written after it.
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "Object") {
                compileObject(doc, child, node, scope, false);
            } else if (name == "Override") {
                compileOverride(doc, child, node, scope);
            } else {
                const bool again = std::find(written.begin(), written.end(), name) != written.end();
                written.push_back(name);
                compileComponent(doc, child, node, scope, again);
            }
        }
    }

    void compileOverride(const XmlDocument& doc, pugi::xml_node element, int node, Scope& scope) {
        XmlPlace place{&doc, doc.lineOf(element)};
        // Without a path attribute this is empty, and the Override then applies to the enclosing
        // object itself.
        std::string_view path = element.attribute("path").value();
        PathEnd end = followPath(t_, node, path);
        if (end.node < 0) {
            problem(place, fmt::format("no child {} under {}{}", end.missing, t_.nodes[end.parent].name,
                                       didYouMean(end.missing, end.names)));
            return;
        }
        const int at = end.node;
        for (pugi::xml_attribute a : element.attributes()) {
            if (std::string_view(a.name()) == "path") continue;
            if (std::string_view(a.name()) == "use" || std::string_view(a.name()) == "id") {
                problem({&doc, doc.lineOf(element, a)}, fmt::format("an Override cannot set {}", a.name()));
            }
        }
        applyObjectAttributes(doc, element, at, scope, true);
        compileChildren(doc, element, at, scope);
    }

    void compileComponent(const XmlDocument& doc, pugi::xml_node element, int node, Scope& scope,
                          bool another) {
        XmlPlace place{&doc, doc.lineOf(element)};
        std::string_view name = element.name();
        const TypeInfo* type = TypeRegistry::find(name);
        if (!type || !type->isComponent) {
            std::string_view near = TypeRegistry::nearest(name, true);
            problem(place, fmt::format("no component type {}{}", name,
                                       near.empty() ? "" : fmt::format(" (did you mean {}?)", near)));
            return;
        }
        if (!type->create) {
            problem(
                place,
                fmt::format("{} is abstract or has no default constructor, so content cannot add it", name));
            return;
        }
        auto& components = t_.nodes[node].components;
        // Types are compared for equality, so a derived component isn't mistaken for its base.
        // When a type is written a second time in an element, a new component is added even if the
        // used template brought two: the first mention changes the template's first, the next adds
        // a third.
        auto it = another
                      ? components.end()
                      : std::find_if(components.begin(), components.end(),
                                     [&](const CompiledTemplate::Component& c) { return c.type == type; });
        if (it == components.end()) {
            components.push_back({type, {}, true, place});
            it = components.end() - 1;
        }
        int componentIndex = static_cast<int>(it - components.begin());
        for (pugi::xml_attribute a : element.attributes()) {
            std::string_view fieldName = a.name();
            CompiledTemplate::Value v = value(doc, element, a, scope);
            // Taken before the lookup of fields, so as an attribute this word means the
            // component's own switch, even if the type has a field of that name.
            if (fieldName == "enabled") {
                reader_.readText(valueTypeOf<bool>(), v.text,
                                 &t_.nodes[node].components[componentIndex].enabled, v.place, "enabled");
                continue;
            }
            const FieldInfo* field = type->findField(fieldName);
            if (!field) {
                problem(v.place, fmt::format("no field {} on {}{}", fieldName, type->name,
                                             didYouMean(fieldName, type->fieldNames())));
                continue;
            }
            // The scope comes from the value and not from this function, since a parameter taken
            // whole brings the scope of the file that passed it.
            setField(node, componentIndex, *field, v.text, {}, static_cast<Scope*>(v.scope), v.place);
        }
        // Elements come after attributes, so a field written both ways keeps the element. value()
        // puts parameters into the attributes above; an element goes to the reader as written.
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const FieldInfo* field = type->findField(child.name());
            XmlPlace at{&doc, doc.lineOf(child)};
            if (!field) {
                problem(at, fmt::format("no field {} on {}{}", child.name(), type->name,
                                        didYouMean(child.name(), type->fieldNames())));
                continue;
            }
            setField(node, componentIndex, *field, {}, child, &scope, at);
        }
    }

    void setField(int node, int component, const FieldInfo& field, std::string text, pugi::xml_node element,
                  Scope* scope, XmlPlace place) {
        auto& fields = t_.nodes[node].components[component].fields;
        // The last setting wins: one from the user of a template replaces the template's, value
        // and place together. A list is replaced as a whole, not added to.
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [&](const CompiledTemplate::FieldSet& s) { return s.field == &field; }),
                     fields.end());
        CompiledTemplate::FieldSet set;
        set.field = &field;
        set.place = place;
        std::unordered_set<const ValueType*> visiting;
        // Kept unread, as the ids it names may not be known yet. An element is kept as a handle
        // into its document.
        if (linksIn(*field.type, visiting)) {
            set.linked = true;
            set.text = std::move(text);
            set.element = element;
            set.scope = scope;
            fields.push_back(std::move(set));
            return;
        }
        const ValueType& type = *field.type;
        std::shared_ptr<void> value(type.create(), type.destroy);
        std::string what = fmt::format("{}.{}", t_.nodes[node].components[component].type->name, field.name);
        bool ok = element ? reader_.readElement(type, *place.document, element, value.get(), what)
                          : reader_.readText(type, text, value.get(), place, what);
        if (ok) {
            checkPaths(type, value.get(), place, what);
            set.value = std::move(value);
        }
        fields.push_back(std::move(set));  // set, though unread: "needs" would only repeat the problem
    }

    /// Asset and template paths must name something that exists.
    void checkPaths(const ValueType& type, void* value, XmlPlace place, std::string_view what) {
        // Goes down through lists, maps and records to the scalars that are paths. It needs no
        // guard against types that contain themselves, as linksIn() does, because it follows the
        // entries of a value, which come to an end.
        switch (type.kind) {
            case ValueKind::Scalar: {
                if (type.path == PathKind::None) return;
                std::string path;
                type.format(value, path);
                if (path.empty()) return;
                if (type.path == PathKind::Template && !content::templateExists(path)) {
                    std::string near = content::nearestTemplate(path);
                    problem(place, fmt::format("{}: no template {}{}", what, path,
                                               near.empty() ? "" : " (did you mean " + near + "?)"));
                } else if (type.path == PathKind::Asset && !content::assetExists(path)) {
                    std::string near = content::nearestAsset(path);
                    problem(place, fmt::format("{}: no asset {}{}", what, path,
                                               near.empty() ? "" : " (did you mean " + near + "?)"));
                }
                return;
            }
            case ValueKind::List:
            case ValueKind::Map: {
                size_t n = type.size(value);
                for (size_t i = 0; i < n; ++i) checkPaths(type.element(), type.at(value, i), place, what);
                return;
            }
            case ValueKind::Record: {
                const TypeInfo& info = type.record();
                for (const FieldInfo* f : info.allFields())
                    checkPaths(*f->type, info.address(value, *f), place, what);
                return;
            }
            default:
                return;
        }
    }

    CompiledTemplate& t_;
    ContentErrors& errors_;
    XmlValueReader reader_;
    // Owns the scopes that values and unresolved links point to until finish() has run.
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<std::string> stack_;
};

}  // namespace

void content::compileTemplate(std::string_view path, const Params& params, CompiledTemplate& out,
                              ContentErrors& errors) {
    Compiler compiler(out, errors);
    std::vector<Param> args;
    // A null scope marks text from code, which target() turns down when it holds a reference; with
    // an empty place its problems name no file.
    for (const auto& [name, text] : params) args.push_back({name, {text, nullptr, {}}});
    compiler.compileTemplate(path, -1, std::move(args), {});
    compiler.finish();
}

void content::compileScene(std::string_view file, CompiledTemplate& out, ContentErrors& errors) {
    Compiler compiler(out, errors);
    // A scene takes no parameters, so a "$name" written in it is reported as unknown.
    compiler.compileScene(file);
    compiler.finish();
}
