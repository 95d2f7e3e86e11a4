/*
 * Builds, copies, shows, hides and tears down the scene tree. A parent owns its children and a
 * world owns its roots, so moving an object means handing over its unique_ptr together with its
 * parent and world pointers. Visibility follows from the active flags up to the root plus having a
 * world, and changes to it run the component callbacks through activate and deactivate.
 * Instantiate copies outside any world first and lets components run only once the copy is linked,
 * placed and re-pointed. Destroy merely marks and queues.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace yuki {

GameObject::GameObject(std::string name, World* world) : _name(std::move(name)), _world(world) {}

GameObject::~GameObject() {
    // Children go before the components that might still point at them.
    _children.clear();
    _components.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    // A child of a template gets the template's null world, so it stays outside every scene too.
    World* world = parent ? parent->_world : &World::Current();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), world));
    GameObject& ref = *object;
    if (parent) {
        parent->adoptChild(std::move(object), static_cast<int>(parent->_children.size()));
    } else {
        world->_roots.push_back(std::move(object));
    }
    return ref;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    // Without a world nothing counts as active, which is what keeps a template's components from
    // running.
    return _world != nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The effective state is compared, not the flag: under a hidden parent it is false both before
    // and after, so no callback runs.
    bool was = activeInHierarchy();
    _activeSelf = active;
    bool now = activeInHierarchy();
    if (!was && now) activate();
    if (was && !now) deactivate();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The back pointer comes first because Awake may already use gameObject() or transform().
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    if (!activeInHierarchy()) return;
    c._awoken = true;
    c.Awake();
    // Awake may have hidden the object or disabled the component, or switched it off and on again,
    // in which case SetEnabled already ran OnEnable and _live prevents a second call.
    if (c._enabled && !c._live && activeInHierarchy()) {
        c._live = true;
        c.OnEnable();
    }
}

void GameObject::activate() {
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // The reference stays valid when a callback adds components: the vector may move its
        // pointers, but not the components they own.
        Component& c = *_components[i];
        if (!c._awoken) {
            c._awoken = true;
            c.Awake();
        }
        if (c._enabled && !c._live && activeInHierarchy()) {
            c._live = true;
            c.OnEnable();
        }
    }
    // Parents wake before their children. The state is asked again for each child because a
    // callback may have hidden this object meanwhile.
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf && activeInHierarchy()) _children[i]->activate();
}

void GameObject::deactivate() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._live) {
            c._live = false;
            c.OnDisable();
        }
    }
    // Hiding ends the object's routines, and activate starts none of them again.
    if (_world) _world->StopRoutines(*this);
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf) _children[i]->deactivate();
}

void GameObject::runOnDestroy() {
    // A component that never woke has nothing to undo, so it gets no OnDestroy.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_awoken) _components[i]->OnDestroy();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->runOnDestroy();
    if (_world) _world->StopRoutines(*this);
}

void GameObject::markDestroyPending() {
    _destroyPending = true;
    // Marking the whole subtree makes a later Destroy on a descendant return early, so it isn't
    // queued a second time beneath its ancestor.
    for (auto& child : _children) child->markDestroyPending();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblingList() {
    // An object without a parent must have a world here; a detached template has no sibling list.
    return _parent ? _parent->_children : _world->_roots;
}

std::unique_ptr<GameObject> GameObject::detach() {
    auto& siblings = siblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    // Cleared only now, since siblingList needed the old parent. _world keeps its value until the
    // new owner sets it.
    _parent = nullptr;
    return self;
}

void GameObject::adoptChild(std::unique_ptr<GameObject> child, int index) {
    child->_parent = this;
    child->setWorld(_world);
    // With three children, index 7 becomes 3 and appends, while -1 becomes 0 and inserts in front.
    index = std::clamp(index, 0, static_cast<int>(_children.size()));
    _children.insert(_children.begin() + index, std::move(child));
}

void GameObject::setWorld(World* world) {
    _world = world;
    for (auto& child : _children) child->setWorld(world);
}

// Nothing runs while copying, as the copy has no world. The map gathers each pair for the later
// remapping. The pending and persistent flags start afresh, as does the life token, so tokens of
// the original don't follow the copy.
std::unique_ptr<GameObject> GameObject::copyTree(CloneMap& map) const {
    std::unique_ptr<GameObject> copy(new GameObject(_name, nullptr));
    map.Add(this, copy.get());
    copy->_activeSelf = _activeSelf;
    copy->_transform.localPosition = _transform.localPosition;
    copy->_transform.localRotation = _transform.localRotation;
    copy->_transform.localScale = _transform.localScale;
    for (const auto& c : _components) {
        auto clone = c->Clone();
        clone->_gameObject = copy.get();
        map.Add(c.get(), clone.get());
        copy->_components.push_back(std::move(clone));
    }
    for (const auto& child : _children) {
        auto childCopy = child->copyTree(map);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

namespace {
// Needs the finished map: a component in the first child may refer to the second child, which is
// copied after it.
void RemapTree(GameObject& object, const CloneMap& map) {
    for (const auto& c : object.components()) c->OnCloned(map);
    for (const auto& child : object.children()) RemapTree(*child, map);
}
}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = original.copyTree(map);
    RemapTree(*copy, map);
    GameObject& ref = *copy;
    World& world = parent && parent->_world ? *parent->_world : World::Current();
    if (parent) {
        parent->adoptChild(std::move(copy), static_cast<int>(parent->_children.size()));
    } else {
        copy->setWorld(&world);
        world._roots.push_back(std::move(copy));
    }
    if (worldPositionStays) {
        // Done after linking, because world placement depends on the parent. Scale is not
        // adjusted: the copy keeps the original's local scale.
        ref._transform.SetPosition(original._transform.position());
        ref._transform.SetRotation(original._transform.rotation());
    }
    // Comes last so that Awake and OnEnable see the final parent, placement and references.
    if (ref.activeInHierarchy()) ref.activate();
    return ref;
}

void Destroy(GameObject& object) {
    // A repeated call, or one on a template, does nothing.
    if (object._destroyPending || !object._world) return;
    object.markDestroyPending();
    // The weak token travels with the raw pointer and expires when the object is gone.
    object._world->_destroyQueue.emplace_back(&object, object.lifeToken());
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->_parent) root = root->_parent;
    // The flag goes on the topmost ancestor, so calling this on a child keeps the whole tree.
    root->_persistent = true;
}

}  // namespace yuki
