#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/Records.h"

namespace yuki {

class Camera;

// Moves the one camera between the authored viewpoints: around the ring of a
// scene, from scene to scene, onto zoom points and back. Keeps the scene
// state [scene, direction] that is saved and handed to the scene-entry check.
class CameraController : public ComponentOf<CameraController>, public SingleInstance<CameraController> {
  public:
    // Indexed by scene number; set by the world builder.
    std::vector<PositionList> _cameraPositionsList;
    GameObject* playerLight = nullptr;
    // Off during the cooldown after a turn or a tweened zoom-in.
    bool buttonEnabled = true;

    void TurnLeft();
    void TurnRight();
    void ChangeCurrentScene(int scene);
    void ChangeCurrentSceneImmediately(int scene);
    void ZoomCameraOn(int zoom);
    void ZoomCameraOnImmediately(int zoom);
    void ZoomCameraOff();
    void ZoomCameraOffImmediately();
    void TapZoomOffButton();
    void ChangeCameraPositionForOmake(int scene);
    void SetSceneState(int scene, int direction);
    IntList GetSceneState() const { return {_currentSceneOfNum, _currentSceneDirectionOfNum}; }
    // The zoom point of the current scene the camera is at or on its way to; -1 at the scene's view.
    int CurrentZoom() const { return _currentZoomOfNum; }
    bool GetButtonEanbleState() const { return buttonEnabled; }
    void SetCameraFarClip(float distance);
    void TurnPlayerLightOn();
    void TurnPlayerLightOff();

    // Whether the world has this viewpoint, so that a restored state can be trusted.
    bool HasSceneDirection(int scene, int direction) const;
    int SceneCount() const { return static_cast<int>(_cameraPositionsList.size()); }

  protected:
    void Awake() override;

  private:
    void _initSetting();
    void _TransFormCameraPosition();
    void _TransFormCameraPositionImmediately();
    void _TweenTo(const Transform& viewpoint, bool blocksTaps);
    void _PlaceAt(const Transform& viewpoint);
    void _StopMoving();
    void _StartCooldown();
    Routine _EnableButton();
    void _ChangeScene(int scene);
    void _CheckSceneEvent();
    bool _HasScene(int scene) const;
    // Like _HasScene, with a log line for a scene the world lacks.
    bool _CheckScene(int scene) const;
    int _DirectionCount(int scene) const;
    const Transform* _ZoomPoint(int zoom) const;
    static void _ApplyButtonState(const Transform& viewpoint);
    void _ApplyDarkness(const Transform& viewpoint);

    int _currentSceneOfNum = 0;
    int _currentSceneDirectionOfNum = 0;
    int _currentZoomOfNum = -1;
    int _sceneDirectionLength = 0;
    Transform* _currentSceneTransForm = nullptr;
    Camera* _mainCamera = nullptr;
    // A tweened placement is under way and its end will show the scene's tap groups again.
    bool _moving = false;
    // Dark mode was switched on by a dark viewpoint and is to go when the camera leaves it.
    bool _inDark = false;
};

}  // namespace yuki
