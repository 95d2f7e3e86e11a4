#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace yuki {

class GameObject;

// Placement of a GameObject relative to its parent. The children themselves
// are owned by the GameObject; the Transform is the view on that tree.
class Transform {
  public:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }
    Transform* parent() const;
    // Moves this object under `parent` (nullptr: to the scene's roots), as the last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by a path of names ("Panel/Button/Text").
    Transform* Find(std::string_view path) const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().TransformPoint(world); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }

  private:
    friend class GameObject;
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    GameObject* _owner;
};

}  // namespace yuki
