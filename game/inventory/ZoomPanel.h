#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/ManagerCalls.h"

namespace yuki {

class GameObject;
class Transform;

// The zoomed item view: a copy of the item's 3D object at the placement point
// in front of the camera, lit by the player light, with the world's taps and
// the clock's darkening held off while it is open.
class ZoomPanel : public ComponentOf<ZoomPanel>, public SingleInstance<ZoomPanel>, public ZoomPanelCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<ZoomPanel>::instance;
    // Authored: the view's panel, the placement point, and the items' zoom
    // objects, each a template named as the items' zoomedObject names it.
    GameObject* zoomPanel = nullptr;
    Transform* targetHierarchy = nullptr;
    std::vector<GameObject*> zoomedObjects;
    // The copy now shown; set by the view itself.
    GameObject* zoomedPrefab = nullptr;

    // Opens the view with a fresh copy of the named zoom object; an unknown name changes nothing.
    void ShowZoomedObject(const std::string& zoomedObject);
    // Gives the world its taps, the light and the lift back; a view that is not open is left as it is.
    void ClosePanel() override;
    bool IsOpen() const;

  protected:
    void Awake() override;

  private:
    GameObject* _Template(const std::string& name) const;
    void _DestroyShown();
    static int _CurrentScene();
};

}  // namespace yuki
