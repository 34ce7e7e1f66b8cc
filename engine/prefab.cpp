// Templates and scenes: JSON parsing and validation (Prefab), field and reference reading (PrefabReader)
// and building the object tree (PrefabBuilder, used by World::Instantiate / World::LoadScene).
#include "engine/prefab.h"

#include <fstream>
#include <limits>
#include <span>
#include <sstream>

#include "engine/application.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/json_reader.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/text_quote.h"
#include "engine/type_registry.h"
#include "engine/world.h"

namespace engine {

using nlohmann::json;

namespace {

// Turns JSON into validated node trees and those into live objects. Parsing checks structure,
// component types and reference paths before a Prefab is handed out. Instantiate and LoadScene
// then drive a PrefabBuilder in a fixed order: Build creates the objects and components,
// ReadFields fills in the fields once each possible reference target exists, and Finish activates
// the tree and starts the hooks. Faults are thrown as exceptions on the way and become Failure
// results in FromJson, Instantiate and LoadScene, the latter two abandoning what was built.
[[noreturn]] void Throw(const std::string& message) { throw PrefabError(message); }

// A root gets no leading slash: "" and "Ship" give "Ship", then "Ship" and "Gun" give "Ship/Gun".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

float Number(const json& v, const std::string& what) {
    if (!v.is_number()) Throw(what + ": expected a number");
    return v.get<float>();
}

// [x, y] or [x, y, z]; a missing z takes `defaultZ`.
Vector3 ReadVector3(const json& v, const std::string& what, float defaultZ) {
    // The size is checked before any indexing, because reading past the end of a const json array
    // is undefined. Callers pass 0 as the missing z of a position and 1 for a scale, so [2, 3]
    // scales to (2, 3, 1).
    if (!v.is_array() || v.size() < 2 || v.size() > 3) Throw(what + ": expected [x, y] or [x, y, z]");
    return {Number(v[0], what), Number(v[1], what), v.size() == 3 ? Number(v[2], what) : defaultZ};
}

// The form is told by type and length: 90 turns about z, three numbers are Euler angles, four are
// a quaternion. The last is normalised, so [0, 0, 0, 2] becomes (0, 0, 0, 1).
Quaternion ReadRotation(const json& v, const std::string& what) {
    if (v.is_number()) return Quaternion::Euler(0.0f, 0.0f, v.get<float>());
    if (v.is_array() && v.size() == 3)
        return Quaternion::Euler(Number(v[0], what), Number(v[1], what), Number(v[2], what));
    if (v.is_array() && v.size() == 4)
        return Quaternion(Number(v[0], what), Number(v[1], what), Number(v[2], what), Number(v[3], what)).Normalized();
    Throw(what + ": expected a z angle, [x, y, z] Euler degrees or [x, y, z, w]");
}

// The empty test guards front(), which is undefined on an empty string. An empty key is therefore
// no comment and gets reported as unknown.
bool IsComment(const std::string& key) { return !key.empty() && key.front() == '_'; }

// Fills a node that the caller has already placed in its tree. The first fault throws and leaves
// the node half filled, which does no harm as FromJson then drops the whole prefab.
void ParseNode(const json& j, const std::string& parentPath, int depth, Prefab::Node& node) {
    if (!j.is_object()) Throw("node under " + Quote(parentPath) + ": expected an object");
    // Roots have depth 1. The check precedes the descent into children, so it bounds the recursion
    // here and also in the later walks over the parsed tree, such as FindNode, Count and Build.
    if (depth > Prefab::kMaxNodeDepth)
        Throw("node under " + Quote(parentPath) + ": nested " + std::to_string(depth) + " levels deep, more than " +
              std::to_string(Prefab::kMaxNodeDepth));
    // The name is fetched ahead of the loop because json objects iterate in key order: "active",
    // "children" and "components" come before "name", yet their errors and child paths need it.
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) Throw("node under " + Quote(parentPath) + ": missing \"name\" text");
    node.name = name->get<std::string>();
    const std::string path = JoinPath(parentPath, node.name);
    const std::string where = "node " + Quote(path);

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "name" || IsComment(key)) continue;
        if (key == "active") {
            if (!v.is_boolean()) Throw(where + ": \"active\" must be true or false");
            node.active = v.get<bool>();
        } else if (key == "transform") {
            if (!v.is_object()) Throw(where + ": \"transform\" must be an object");
            for (auto t = v.begin(); t != v.end(); ++t) {
                if (t.key() == "position")
                    node.position = ReadVector3(t.value(), where + " position", 0.0f);
                else if (t.key() == "rotation")
                    node.rotation = ReadRotation(t.value(), where + " rotation");
                else if (t.key() == "scale")
                    node.scale = ReadVector3(t.value(), where + " scale", 1.0f);
                else if (!IsComment(t.key()))
                    Throw(where + ": unknown transform key " + Quote(t.key()));
            }
        } else if (key == "rectTransform") {
            if (!v.is_object()) Throw(where + ": \"rectTransform\" must be an object");
            node.rectTransform = RectTransform::TemplateBlock(v);
        } else if (key == "components") {
            if (!v.is_array()) Throw(where + ": \"components\" must be an array");
            for (const json& c : v) {
                if (!c.is_object()) Throw(where + ": each component must be an object");
                Prefab::ComponentSpec spec;
                auto type = c.find("type");
                if (type == c.end() || !type->is_string()) Throw(where + ": component without a \"type\" text");
                spec.type = type->get<std::string>();
                // Checking the type here reports an unknown one at load time. Build looks the type
                // up again, since the registry may differ by then.
                if (!ComponentRegistry::Instance().Contains(spec.type))
                    Throw(where + ": unknown component type " + Quote(spec.type));
                for (auto f = c.begin(); f != c.end(); ++f) {
                    if (f.key() == "type" || IsComment(f.key())) continue;
                    if (f.key() == "enabled") {
                        if (!f->is_boolean())
                            Throw(where + ", component " + Quote(spec.type) + ": \"enabled\" must be true or false");
                        spec.enabled = f->get<bool>();
                    } else if (f.key() == "fields") {
                        if (!f->is_object())
                            Throw(where + ", component " + Quote(spec.type) + ": \"fields\" must be an object");
                        // The fields are stored as they are. Only their references are checked
                        // during parsing; the component judges the rest in its own ReadFields when
                        // an instance is built.
                        spec.fields = *f;
                    } else {
                        Throw(where + ", component " + Quote(spec.type) + ": unknown key " + Quote(f.key()));
                    }
                }
                node.components.push_back(std::move(spec));
            }
        } else if (key == "children") {
            if (!v.is_array()) Throw(where + ": \"children\" must be an array");
            for (const json& child : v) {
                node.children.emplace_back();
                // The reference to back() holds during the call, because the recursion adds to the
                // child's own vectors and this one grows only after it returns.
                ParseNode(child, path, depth + 1, node.children.back());
            }
        } else {
            Throw(where + ": unknown key " + Quote(key));
        }
    }
}

// Path lookup over parsed nodes, with the same rules as Transform::Find (first match, backtracking).
const Prefab::Node* FindNode(const std::vector<Prefab::Node>& nodes, const std::vector<std::string_view>& parts,
                             std::size_t i) {
    // The index must be below parts.size(), so callers handle an empty path themselves.
    for (const Prefab::Node& n : nodes) {
        if (n.name != parts[i]) continue;
        if (i + 1 == parts.size()) return &n;
        // A failed descent goes on to the next sibling of the same name. With two nodes "A" of
        // which only the second has a child "B", the path "A/B" finds the second one's child.
        if (const Prefab::Node* found = FindNode(n.children, parts, i + 1)) return found;
    }
    return nullptr;
}

// Is the reference path valid in this template / scene?
bool Resolves(const std::vector<Prefab::Node>& roots, bool isScene, std::string_view path) {
    const std::vector<std::string_view> parts = detail::SplitPath(path);
    if (parts.empty()) return !isScene;  // "" = the template root
    // Scene paths begin with a root's name, template paths below the root: in a template "Ship"
    // with a child "Gun" the path is "Gun". PrefabReader::Resolve follows the same rule and has to
    // stay in step with this.
    return FindNode(isScene ? roots : roots.front().children, parts, 0) != nullptr;
}

// Every {"ref": ...} inside a component's fields must name an object of the template.
void CheckRefs(const json& v, const std::vector<Prefab::Node>& roots, bool isScene, const std::string& where) {
    if (v.is_object()) {
        // An object with a "ref" key counts as a reference as a whole, so its other keys are not
        // searched.
        auto ref = v.find("ref");
        if (ref != v.end()) {  // read as a reference by PrefabReader::ReadRef
            if (!ref->is_string()) Throw(where + ": \"ref\" must be a path text");
            if (!Resolves(roots, isScene, ref->get<std::string>()))
                Throw(where + ": reference to missing object " + Quote(ref->get<std::string>()));
            return;
        }
        for (auto it = v.begin(); it != v.end(); ++it) CheckRefs(it.value(), roots, isScene, where);
    } else if (v.is_array()) {
        for (const json& item : v) CheckRefs(item, roots, isScene, where);
    }
}

// While node moves down the tree, roots stays the complete list, because references are resolved
// from the top. Passing field values one by one means that a field merely named "ref" is not taken
// for a reference.
void CheckNodeRefs(const Prefab::Node& node, const std::string& parentPath, const std::vector<Prefab::Node>& roots,
                   bool isScene) {
    const std::string path = JoinPath(parentPath, node.name);
    for (const auto& spec : node.components)
        for (auto it = spec.fields.begin(); it != spec.fields.end(); ++it)
            CheckRefs(it.value(), roots, isScene,
                      "node " + Quote(path) + ", component " + Quote(spec.type) + ", field " + Quote(it.key()));
    for (const auto& child : node.children) CheckNodeRefs(child, path, roots, isScene);
}

// Adds to the totals instead of setting them, so the roots of a scene sum up. The builder sizes
// its lists from the result.
void Count(const Prefab::Node& node, std::size_t& objects, std::size_t& components) {
    ++objects;
    components += node.components.size();
    for (const auto& child : node.children) Count(child, objects, components);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The length test comes first because the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "levels/Intro.scene" gives "Intro". A name without a file part, such as "levels/", has an empty
// stem and is used whole.
std::string Stem(const std::string& assetName) {
    std::string s = std::filesystem::path(assetName).stem().string();
    return s.empty() ? assetName : s;
}

}  // namespace

// --- Prefab ----------------------------------------------------------------------------------------------

Result<std::shared_ptr<const Prefab>> Prefab::Parse(std::string_view jsonText, std::string assetName) {
    Result<json> document = ReadJson(jsonText);
    if (!document)
        return Result<std::shared_ptr<const Prefab>>::Failure(assetName + ": invalid JSON " + document.Error());
    return FromJson(document.Value(), std::move(assetName));
}

Result<std::shared_ptr<const Prefab>> Prefab::FromJson(const json& document, std::string assetName) {
    auto prefab = std::make_shared<Prefab>();
    // The name is copied, not moved, because the failure message below still needs it.
    prefab->m_assetName = assetName;
    // The ending of the name alone decides between scene and template; the content is then held to
    // that choice.
    prefab->m_isScene = EndsWith(assetName, ".scene");
    try {
        if (prefab->m_isScene) {
            if (!document.is_object()) Throw("a scene must be an object with \"roots\"");
            // The file's stem is the default, set before the loop so that a "name" key can replace
            // it.
            prefab->m_name = Stem(assetName);
            for (auto it = document.begin(); it != document.end(); ++it) {
                if (it.key() == "name") {
                    if (!it->is_string()) Throw("scene \"name\" must be text");
                    prefab->m_name = it->get<std::string>();
                } else if (it.key() == "roots") {
                    if (!it->is_array()) Throw("scene \"roots\" must be an array");
                    for (const json& root : *it) {
                        prefab->m_roots.emplace_back();
                        ParseNode(root, "", 1, prefab->m_roots.back());
                    }
                } else if (!IsComment(it.key())) {
                    Throw("unknown scene key " + Quote(it.key()));
                }
            }
        } else {
            // The whole document is the one root node of a template. Reference checks and
            // Instantiate rely on this when they take the front of the root list.
            prefab->m_roots.emplace_back();
            ParseNode(document, "", 1, prefab->m_roots.back());
            prefab->m_name = prefab->m_roots.front().name;
        }
        // References are checked only after all roots are parsed, since a path may lead to an
        // object that comes later in the document or under another root.
        for (const Node& root : prefab->m_roots) CheckNodeRefs(root, "", prefab->m_roots, prefab->m_isScene);
        for (const Node& root : prefab->m_roots) Count(root, prefab->m_objectCount, prefab->m_componentCount);
        if (!prefab->m_isScene) prefab->m_cloneName = prefab->m_roots.front().name + "(Clone)";
    } catch (const std::exception& e) {
        return Result<std::shared_ptr<const Prefab>>::Failure(assetName + ": " + e.what());
    }
    return Result<std::shared_ptr<const Prefab>>::Success(std::move(prefab));
}

Result<std::shared_ptr<const Prefab>> Prefab::LoadFile(const std::filesystem::path& file) {
    // Binary mode passes the bytes on without newline translation. The path given here becomes the
    // asset name, so its ending also selects scene or template.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<std::shared_ptr<const Prefab>>::Failure(file.string() + ": cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    return Parse(std::string_view(content), file.string());
}

// --- PrefabReader ------------------------------------------------------------------------------------------

PrefabReader::PrefabReader(const Prefab& prefab, GameObject* root, std::vector<GameObject*> sceneRoots)
    : m_prefab(prefab), m_root(root), m_sceneRoots(std::move(sceneRoots)) {}

const std::string& PrefabReader::AssetName() const { return m_prefab.AssetName(); }

// Names only the field. PrefabBuilder::ReadFields puts the node and component in front, and
// Instantiate or LoadScene adds the asset name.
void PrefabReader::Fail(std::string_view key, std::string_view cause) {
    throw PrefabError("field " + Quote(key) + ": " + std::string(cause));
}

const json* PrefabReader::Field(const json& fields, std::string_view key) {
    if (!fields.is_object()) throw PrefabError("the fields must be an object");
    auto it = fields.find(key);
    // Null is treated like a missing key, so a value written as null keeps the default. ReadRef
    // does its own lookup because null has a meaning there.
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

// Returns null for a path that leads nowhere and leaves the error to ReadRef. An empty list of
// scene roots means that a template is being read, and paths then start below m_root.
GameObject* PrefabReader::Resolve(std::string_view path) const {
    const std::vector<std::string_view> parts = detail::SplitPath(path);
    if (m_sceneRoots.empty()) {
        if (parts.empty()) return m_root;
        Transform* t = m_root->GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    if (parts.empty()) return nullptr;
    for (GameObject* root : m_sceneRoots) {
        // Roots may share a name, so a root without the remaining path is passed over and the
        // search goes on with the next.
        if (root->Name() != parts.front()) continue;
        if (parts.size() == 1) return root;
        // Rebuilds the path without the root's name for Find: "Ship/Gun/Tip" becomes "Gun/Tip".
        std::string rest;
        for (std::size_t i = 1; i < parts.size(); ++i)
            rest += std::string(parts[i]) + (i + 1 < parts.size() ? "/" : "");
        if (Transform* t = root->GetTransform()->Find(rest)) return t->GetGameObject();
    }
    return nullptr;
}

namespace {
// The test must run before get, which converts between number kinds without complaint: 2.5 read as
// a whole number would silently become 2.
template <class T>
T Checked(const json& v, std::string_view key, bool (json::*test)() const, const char* expected) {
    if (!(v.*test)()) PrefabReader::Fail(key, std::string("expected ") + expected);
    return v.get<T>();
}

float FloatItem(const json& v, std::string_view key) { return Checked<float>(v, key, &json::is_number, "numbers"); }

// Accepts minCount to N numbers and leaves the rest at 0. A caller that wants another default has
// to look at the array's size, as the colour overloads do for alpha.
template <std::size_t N>
std::array<float, N> Floats(const json& v, std::string_view key, std::size_t minCount, const char* expected) {
    if (!v.is_array() || v.size() < minCount || v.size() > N)
        PrefabReader::Fail(key, std::string("expected ") + expected);
    std::array<float, N> out{};
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = FloatItem(v[i], key);
    return out;
}
}  // namespace

// Like the other Read overloads, this returns false and leaves out untouched when the key is
// missing or null, and throws on a wrong type. Callers can thus preset a default and check only
// values that were really given.
bool PrefabReader::Read(const json& fields, std::string_view key, bool& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    out = Checked<bool>(*v, key, &json::is_boolean, "true or false");
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, std::int64_t& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    // A number written as 3.0 is stored as a floating-point value and is refused here.
    out = Checked<std::int64_t>(*v, key, &json::is_number_integer, "a whole number");
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, int& out) const {
    std::int64_t wide = 0;
    if (!Read(fields, key, wide)) return false;
    // Reading through 64 bits lets 3000000000 be reported, where a direct read into int would have
    // changed the value. The output is written only after this check.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        Fail(key, "the number is out of range");
    out = static_cast<int>(wide);
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, double& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    out = Checked<double>(*v, key, &json::is_number, "a number");
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, float& out) const {
    double d = 0.0;
    if (!Read(fields, key, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, std::string& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    out = Checked<std::string>(*v, key, &json::is_string, "text");
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Vector2& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    auto f = Floats<2>(*v, key, 2, "[x, y]");
    out = {f[0], f[1]};
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Vector3& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    auto f = Floats<3>(*v, key, 2, "[x, y] or [x, y, z]");
    // With two numbers z becomes 0, even if out held another z before.
    out = {f[0], f[1], f[2]};
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Vector4& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    auto f = Floats<4>(*v, key, 4, "[x, y, z, w]");
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Quaternion& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    // ReadRotation knows nothing of the field, so its message is wrapped by Fail, which adds the
    // key.
    try {
        out = ReadRotation(*v, "value");
    } catch (const PrefabError& e) {
        Fail(key, e.what());
    }
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Color& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    if (v->is_string()) {
        auto c = Color::FromHtml(v->get<std::string>());
        if (!c) Fail(key, "not a colour: " + Quote(v->get<std::string>()));
        out = *c;
        return true;
    }
    auto f = Floats<4>(*v, key, 3, "\"#RRGGBB(AA)\" or [r, g, b(, a)]");
    // A missing alpha means opaque, so the 0 that Floats fills in is not used. The numbers are not
    // limited to 0..1 here.
    out = Color(f[0], f[1], f[2], v->size() == 4 ? f[3] : 1.0f);
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Color32& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    if (v->is_string()) {
        Color c;
        // Text goes through the Color overload, so both colour types accept the same notations and
        // report the same errors.
        if (!Read(fields, key, c)) return false;
        out = Color32(c);
        return true;
    }
    auto f = Floats<4>(*v, key, 3, "\"#RRGGBB(AA)\" or [r, g, b(, a)] bytes");
    auto byte = [&](float x) {
        // The range is checked before the cast, because converting a float outside the range of
        // the byte type is undefined. Fractions are cut off: 127.9 gives 127.
        if (x < 0.0f || x > 255.0f) Fail(key, "a colour byte must be 0..255");
        return static_cast<std::uint8_t>(x);
    };
    out = Color32(byte(f[0]), byte(f[1]), byte(f[2]), v->size() == 4 ? byte(f[3]) : 255);
    return true;
}

bool PrefabReader::Read(const json& fields, std::string_view key, Rect& out) const {
    const json* v = Field(fields, key);
    if (!v) return false;
    auto f = Floats<4>(*v, key, 4, "[x, y, width, height]");
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

bool PrefabReader::ReadRef(const json& fields, std::string_view key, GameObject*& out) const {
    if (!fields.is_object()) throw PrefabError("the fields must be an object");
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    // Unlike in Read, null is a value here: it clears the reference and counts as read, while a
    // missing key returns false and leaves out alone.
    if (it->is_null()) {
        out = nullptr;
        return true;
    }
    // Only an object may be searched for "ref". For other values the end iterator is a
    // placeholder, and the is_object test in the condition below decides before it is looked at.
    auto ref = it->is_object() ? it->find("ref") : it->end();
    if (!it->is_object() || ref == it->end() || !ref->is_string())
        Fail(key, "expected a reference {\"ref\": \"path\"}");
    const std::string path = ref->get<std::string>();
    GameObject* target = Resolve(path);
    if (target == nullptr) Fail(key, "reference to missing object " + Quote(path));
    out = target;
    return true;
}

// A null reference still returns true and yields a null transform, so callers can tell it from a
// missing key.
bool PrefabReader::ReadRef(const json& fields, std::string_view key, Transform*& out) const {
    GameObject* target = nullptr;
    if (!ReadRef(fields, key, target)) return false;
    out = target ? target->GetTransform() : nullptr;
    return true;
}

// --- building ----------------------------------------------------------------------------------------------

class PrefabBuilder {
public:
    // The counts from parsing let both lists be filled without reallocation. m_toRead will point
    // at specs inside the prefab, which therefore has to outlive the builder.
    PrefabBuilder(World& world, const Prefab& prefab) : m_world(world) {
        m_built.reserve(prefab.m_objectCount);
        m_toRead.reserve(prefab.m_componentCount);
    }

    GameObject* Build(const Prefab::Node& node, Transform* parent) {
        GameObject* go = m_world.NewObject(node.name, parent, true);
        // Recorded before anything else can throw, so Abandon also reaches an object whose
        // components fail. Parents are recorded ahead of their children.
        m_built.push_back(go);
        // Only the object's own flag is set here. Whether it is active in the hierarchy depends on
        // its ancestors and is worked out in Finish.
        go->m_activeSelf = node.active;
        Transform* t = go->GetTransform();
        t->SetLocalPosition(node.position);
        t->SetLocalRotation(node.rotation);
        t->SetLocalScale(node.scale);
        t->SetRectTransformData(node.rectTransform);
        const ComponentRegistry& registry = ComponentRegistry::Instance();
        for (const auto& spec : node.components) {
            // The registry entry is cached in the spec and looked up by name again only when the
            // registry's generation has changed, so repeated instances of one prefab skip the
            // search.
            if (spec.entryGeneration != registry.Generation()) {
                spec.entry = registry.Find(spec.type);
                spec.entryGeneration = registry.Generation();
            }
            std::unique_ptr<Component> c = spec.entry ? spec.entry->create() : nullptr;
            if (!c) throw PrefabError(Where(go, spec) + ": unknown component type");
            c->m_enabled = spec.enabled;
            // Reading is put off until the whole tree exists, because a field may refer to an
            // object that is built later.
            m_toRead.push_back({go->AttachComponent(std::move(c)), &spec});
        }
        for (const auto& child : node.children) Build(child, t);
        return go;
    }

    void ReadFields(PrefabReader& reader) {
        for (auto& [component, spec] : m_toRead) {
            // One reader serves all components, so it is pointed at the current spec before each
            // call. Otherwise it would still hold the data of the previous component.
            reader.m_fields = &spec->fields;
            reader.m_decoded = &spec->decoded;
            try {
                component->ReadFields(spec->fields, reader);
            } catch (const std::exception& e) {
                throw PrefabError(Where(component->GetGameObject(), *spec) + ": " + e.what());
            }
        }
    }

    // Attaches the roots under parent, ends construction, then runs the hooks of every active object in
    // tree order - after the whole tree is active, so a hook sees all of it.
    void Finish(std::span<GameObject* const> roots, Transform* parent) {
        std::vector<GameObject*> active;
        active.reserve(m_built.size());
        for (GameObject* root : roots) {
            if (parent != nullptr) root->GetTransform()->SetParent(parent, false);
            Transform* up = root->GetTransform()->Parent();
            // A root without a parent counts as having an active one. Under an inactive parent the
            // whole new tree stays inactive and none of its components are synced below.
            Activate(root, up == nullptr || up->GetGameObject()->ActiveInHierarchy(), active);
        }
        // Construction ends for inactive objects too, and before the first Sync, so a hook does
        // not meet a half-built object.
        for (GameObject* go : m_built) go->m_constructing = false;
        std::vector<Component*> components;
        components.reserve(m_toRead.size());
        // The pointers are gathered first because a hook may add or remove components, which would
        // upset a loop running over m_components.
        for (GameObject* go : active)
            for (const auto& c : go->m_components) components.push_back(c.get());
        for (Component* c : components)
            if (c->IsAlive()) m_world.Sync(c);
    }

    // A failed build: everything built dies without hooks (construction mode suppresses them).
    void Abandon() {
        for (GameObject* go : m_built) m_world.DestroyObject(go);
    }

private:
    std::string Where(GameObject* go, const Prefab::ComponentSpec& spec) const {
        std::string path = go->Name();
        // The walk stops at the first ancestor that is not under construction, which keeps live
        // objects out of a path meant to name places in the template.
        for (Transform* t = go->GetTransform()->Parent(); t != nullptr && t->GetGameObject()->m_constructing;
             t = t->Parent())
            path = t->GetGameObject()->Name() + "/" + path;
        return "node " + Quote(path) + ", component " + Quote(spec.type);
    }

    // Parents are added before their children, which gives the hooks their tree order. Inactive
    // branches are still walked to set their flags: with A active, B inactive below it and C
    // active below B, only A is listed.
    static void Activate(GameObject* go, bool parentActive, std::vector<GameObject*>& active) {
        go->m_activeInHierarchy = parentActive && go->m_activeSelf;
        if (go->m_activeInHierarchy) active.push_back(go);
        Transform* t = go->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            Activate(t->GetChild(i)->GetGameObject(), go->m_activeInHierarchy, active);
    }

    World& m_world;
    std::vector<GameObject*> m_built;
    std::vector<std::pair<Component*, const Prefab::ComponentSpec*>> m_toRead;
};

// Yields a complete tree or a Failure. The refusals come before anything is built, and a failure
// while building or reading returns before Finish starts the hooks.
Result<GameObject*> World::Instantiate(const Prefab& prefab, Transform* parent) {
    using R = Result<GameObject*>;
    if (prefab.IsScene()) return R::Failure(prefab.AssetName() + ": is a scene; load it with LoadScene");
    if (parent != nullptr && !parent->GetGameObject()->IsAlive())
        return R::Failure(prefab.AssetName() + ": the parent object is destroyed");
    PrefabBuilder builder(*this, prefab);
    GameObject* root = nullptr;
    try {
        // The tree is built without its parent, which Finish attaches last. A failed build
        // therefore never touches the parent's children.
        root = builder.Build(prefab.Roots().front(), nullptr);
        PrefabReader reader(prefab, root);
        builder.ReadFields(reader);
    } catch (const std::exception& e) {
        builder.Abandon();
        return R::Failure(prefab.AssetName() + ": " + e.what());
    }
    root->SetName(prefab.m_cloneName);  // after reading: errors name template paths
    builder.Finish(std::span<GameObject* const>(&root, 1), parent);
    return R::Success(root);
}

Result<SceneInstance*> World::LoadScene(const Prefab& scene) {
    using R = Result<SceneInstance*>;
    if (!scene.IsScene()) return R::Failure(scene.AssetName() + ": is not a scene; instantiate it");
    PrefabBuilder builder(*this, scene);
    std::vector<GameObject*> roots;
    try {
        // All roots have to exist before the reader is made, as it takes its own copy of the list
        // and a reference may lead from one root to another.
        for (const auto& node : scene.Roots()) roots.push_back(builder.Build(node, nullptr));
        PrefabReader reader(scene, nullptr, roots);
        builder.ReadFields(reader);
    } catch (const std::exception& e) {
        builder.Abandon();
        return R::Failure(scene.AssetName() + ": " + e.what());
    }
    // Created only after reading has succeeded, so a failed load leaves no entry among the world's
    // scenes.
    auto instance = std::make_unique<SceneInstance>(this, scene.Name(), scene.AssetName());
    for (GameObject* root : roots) instance->m_roots.emplace_back(root);
    SceneInstance* raw = instance.get();
    // Registered before Finish, so hooks that run there already find the scene in the list. The
    // raw pointer is taken before the move and stays valid when the vector grows, since the
    // instance lives on the heap.
    m_scenes.push_back(std::move(instance));
    builder.Finish(roots, nullptr);
    return R::Success(raw);
}

Result<GameObject*> Instantiate(const Prefab& prefab, Transform* parent) {
    // A parent decides the world, so objects never land in a different one from the parent. Only
    // without a parent is the current application's world used, and with no application the call
    // fails.
    World* world = parent != nullptr ? parent->GetGameObject()->GetWorld()
                                     : (Application::Current() ? &Application::Current()->GetWorld() : nullptr);
    if (world == nullptr)
        return Result<GameObject*>::Failure(prefab.AssetName() + ": no Application to instantiate in");
    return world->Instantiate(prefab, parent);
}

}  // namespace engine
