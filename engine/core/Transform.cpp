/*
 * Computes world placement on demand by walking up the parents; nothing is cached, so a change to
 * a parent shows at once in its descendants and deep trees cost more to query. World setters
 * convert into the parent's space and store local values. Changes to the tree go through the
 * owning GameObject, whose child list holds the ownership and the sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace yuki {

Transform* Transform::parent() const { return _owner->_parent ? &_owner->_parent->_transform : nullptr; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *_owner;
    // The world pose and active state must be read before detach, since they depend on the old
    // parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    bool wasActive = self.activeInHierarchy();
    // From here until it is handed over below, `owned` is what keeps the object alive.
    std::unique_ptr<GameObject> owned = self.detach();
    if (newParent) {
        GameObject& p = newParent->gameObject();
        p.adoptChild(std::move(owned), static_cast<int>(p._children.size()));
    } else {
        owned->setWorld(self._world);
        self._world->_roots.push_back(std::move(owned));
    }
    // World scale is not kept: localScale stays as it was, so lossyScale may change under a scaled
    // parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Callbacks run last, so they see the new parent and the final pose, and they run just when
    // the effective state has changed.
    bool nowActive = self.activeInHierarchy();
    if (!wasActive && nowActive) self.activate();
    if (wasActive && !nowActive) self.deactivate();
}

int Transform::childCount() const { return static_cast<int>(_owner->_children.size()); }

Transform& Transform::GetChild(int index) const { return _owner->_children.at(index)->_transform; }

int Transform::GetSiblingIndex() const {
    const auto& siblings = _owner->siblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == _owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = _owner->siblingList();
    int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end. The index is the final place, counted after
    // removal: moving A to 2 in A B C D gives B C D, then B C A D.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_owner->siblingList().size()) - 1); }

// Takes one name per level and recurses with the rest: "Panel/Button" looks for a child Panel,
// then for Button under it. The search does not skip levels.
Transform* Transform::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
    for (const auto& child : _owner->_children) {
        if (child->name() != head) continue;
        if (rest.empty()) return &child->_transform;
        // A failed branch does not end the search, as a later sibling may have the same name.
        if (Transform* found = child->_transform.Find(rest)) return found;
    }
    return nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition, localRotation, localScale);
    const Transform* p = parent();
    // The local matrix is on the right so that it acts on a point before the parent's.
    return p ? p->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    // Normalised at each level so rounding does not build up along the chain.
    return p ? (p->rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    // The parent's inverse goes on the left, so that parent * local gives back `world`.
    localRotation = p ? (p->rotation().Inverse() * world).Normalized() : world;
}

// Multiplies scales axis by axis and ignores rotation, so it is inexact when a rotated child sits
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(localScale) : localScale;
}

}  // namespace yuki
