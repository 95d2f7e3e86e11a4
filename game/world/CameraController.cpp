/*
 * Moves the camera between authored viewpoints, by tween or in one step, and keeps scene,
 * direction and zoom number in line with it. A call checks its target, and for turns and zooms the
 * cooldown, before it changes anything. Arriving at a scene's own view goes through _initSetting,
 * which picks the viewpoint and applies its buttons and darkness; then _TweenTo or _PlaceAt moves
 * the camera. Turns and scene changes also save the state and run the scene event check.
 */
#include "game/world/CameraController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ObjectPath.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/world/ButtonStateForPos.h"
#include "game/world/ColliderManager.h"
#include "game/world/DarkPlace.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "game/world/WorldSaves.h"

namespace yuki {

void CameraController::Awake() { _mainCamera = gameObject().GetComponent<Camera>(); }

void CameraController::TurnLeft() {
    if (!buttonEnabled || !_HasScene(_currentSceneOfNum)) return;
    int count = _DirectionCount(_currentSceneOfNum);
    // Wraps round the ring: with four directions, left of 0 is 3.
    _currentSceneDirectionOfNum =
        _currentSceneDirectionOfNum - 1 < 0 ? count - 1 : _currentSceneDirectionOfNum - 1;
    _TransFormCameraPosition();
    _StartCooldown();
    _CheckSceneEvent();
}

void CameraController::TurnRight() {
    if (!buttonEnabled || !_HasScene(_currentSceneOfNum)) return;
    int count = _DirectionCount(_currentSceneOfNum);
    // Wraps the other way: with four directions, right of 3 is 0.
    _currentSceneDirectionOfNum =
        _currentSceneDirectionOfNum + 1 >= count ? 0 : _currentSceneDirectionOfNum + 1;
    _TransFormCameraPosition();
    _StartCooldown();
    _CheckSceneEvent();
}

// Neither waits for the cooldown nor starts one, unlike the turns. A scene the world lacks is
// logged and changes nothing.
void CameraController::ChangeCurrentScene(int scene) {
    if (!_CheckScene(scene)) return;
    _ChangeScene(scene);
    _TransFormCameraPosition();
    _CheckSceneEvent();
}

void CameraController::ChangeCurrentSceneImmediately(int scene) {
    if (!_CheckScene(scene)) return;
    _ChangeScene(scene);
    _TransFormCameraPositionImmediately();
    _CheckSceneEvent();
}

void CameraController::ZoomCameraOn(int zoom) {
    if (!buttonEnabled) return;
    const Transform* point = _ZoomPoint(zoom);
    if (!point) return;
    // Before the cooldown, which dark mode waits out.
    _ApplyDarkness(*point);
    _StartCooldown();
    // Passes false because a zoom does not hide the tap groups and so has none to bring back.
    _TweenTo(*point, false);
    _ApplyButtonState(*point);
    _currentZoomOfNum = zoom;
}

void CameraController::ZoomCameraOnImmediately(int zoom) {
    if (!buttonEnabled) return;
    const Transform* point = _ZoomPoint(zoom);
    if (!point) return;
    if (_currentSceneTransForm) Log::Info(ObjectPath(_currentSceneTransForm->gameObject()));
    _PlaceAt(*point);
    _ApplyButtonState(*point);
    _currentZoomOfNum = zoom;
    _ApplyDarkness(*point);
}

// Stepping back is a full arrival at the scene's view: it plays the walk sound, resets the zoom to
// -1, closes the checklist panel and saves the state.
void CameraController::ZoomCameraOff() {
    if (buttonEnabled) _TransFormCameraPosition();
}

void CameraController::ZoomCameraOffImmediately() {
    if (buttonEnabled) _TransFormCameraPositionImmediately();
}

void CameraController::TapZoomOffButton() {
    if (!buttonEnabled) return;
    ScreenManager* screen = ScreenManager::instance();
    if (screen) screen->TurnDarkModeOff();
    // Follows the switch-off above; left true, it would make _ApplyDarkness switch dark mode off a
    // second time at a view that is not dark.
    _inDark = false;
    // A quiz opened at the scene's own view is left where it stands: no step back, no walk.
    if (_currentZoomOfNum >= 0) ZoomCameraOffImmediately();
    if (QuizPanelCalls* quiz = QuizPanelCalls::instance()) quiz->CloseQuizPanel();
    if (screen) screen->TurnLiftOn();
    // Back at a view of the dark place itself, it stays dark (or lit by the torch).
    if (_currentSceneTransForm) _ApplyDarkness(*_currentSceneTransForm);
}

// Unlike ChangeCurrentSceneImmediately, this adds no move time, swaps no scene colliders, saves
// nothing and checks for no scene event.
void CameraController::ChangeCameraPositionForOmake(int scene) {
    if (!_CheckScene(scene)) return;
    _currentSceneOfNum = scene;
    if (_currentSceneDirectionOfNum >= _DirectionCount(scene)) _currentSceneDirectionOfNum = 0;
    _initSetting();
    _PlaceAt(*_currentSceneTransForm);
}

// Takes over a state without saving it again or running the scene event check.
void CameraController::SetSceneState(int scene, int direction) {
    if (!HasSceneDirection(scene, direction)) {
        Log::Info("SceneState [" + std::to_string(scene) + ", " + std::to_string(direction) +
                  "] はこの世界にないため scene 0 direction 0 にする");
        scene = Constants::startSceneOfNum;
        direction = 0;
    }
    _currentSceneOfNum = scene;
    _currentSceneDirectionOfNum = direction;
    // A camera given no world yet keeps the start state and has nowhere to stand.
    if (!HasSceneDirection(scene, direction)) return;
    _initSetting();
    _PlaceAt(*_currentSceneTransForm);
}

void CameraController::SetCameraFarClip(float distance) {
    if (_mainCamera) _mainCamera->farClipPlane = distance;
}

void CameraController::TurnPlayerLightOn() {
    if (playerLight) playerLight->SetActive(true);
}

void CameraController::TurnPlayerLightOff() {
    if (playerLight) playerLight->SetActive(false);
}

bool CameraController::HasSceneDirection(int scene, int direction) const {
    return _HasScene(scene) && direction >= 0 && direction < _DirectionCount(scene);
}

// Indexes both lists unchecked, so the caller must have made sure that the scene and direction
// exist.
void CameraController::_initSetting() {
    const PositionList& scene = _cameraPositionsList[static_cast<std::size_t>(_currentSceneOfNum)];
    _sceneDirectionLength = static_cast<int>(scene.List.size());
    _currentSceneTransForm = scene.List[static_cast<std::size_t>(_currentSceneDirectionOfNum)];
    _currentZoomOfNum = -1;
    _ApplyButtonState(*_currentSceneTransForm);
    _ApplyDarkness(*_currentSceneTransForm);
}

void CameraController::_TransFormCameraPosition() {
    if (!_HasScene(_currentSceneOfNum)) return;
    if (SoundManager* sound = SoundManager::instance()) sound->WalkSound();
    _initSetting();
    // Comes after _ChangeScene has enabled the new scene's colliders, so taps are held back during
    // the walk. The end of the tween, or an instant placement that cuts it short, brings them
    // back.
    if (ColliderManager* colliders = ColliderManager::instance()) colliders->DisabelCurrentSceneCollider();
    _TweenTo(*_currentSceneTransForm, true);
    if (ChecklistCalls* checklist = ChecklistCalls::instance()) checklist->CloseRequiredItemsPanel();
    WorldSaves::SaveSceneState(GetSceneState());
}

void CameraController::_TransFormCameraPositionImmediately() {
    if (!_HasScene(_currentSceneOfNum)) return;
    if (SoundManager* sound = SoundManager::instance()) sound->WalkSound();
    _initSetting();
    _PlaceAt(*_currentSceneTransForm);
    if (ChecklistCalls* checklist = ChecklistCalls::instance()) checklist->CloseRequiredItemsPanel();
    WorldSaves::SaveSceneState(GetSceneState());
}

// The newest placement wins: a tween still running towards an older viewpoint is dropped
// rather than left to fight the new one and to open the tap groups before the camera arrives.
void CameraController::_TweenTo(const Transform& viewpoint, bool blocksTaps) {
    Tweens::Current().Kill(gameObject());
    // An unfinished walk hands on its duty to show the tap groups: a zoom that replaces it passes
    // false, yet _moving stays true and the zoom's end shows them.
    _moving = _moving || blocksTaps;
    Tweens::Current().LocalMove(transform(), viewpoint.position(), Constants::tweenTime);
    // Both tweens last tweenTime, so the end of the turn also stands for the end of the move.
    Tween& turn = Tweens::Current().LocalRotate(transform(), viewpoint.rotation(), Constants::tweenTime);
    if (!_moving) return;
    turn.OnComplete([this] {
        _moving = false;
        if (ColliderManager* colliders = ColliderManager::instance()) colliders->AbleCurrentSceneCollider();
    });
}

void CameraController::_PlaceAt(const Transform& viewpoint) {
    // Must come first, or a tween still running would pull the camera off the position set below.
    _StopMoving();
    transform().SetPosition(viewpoint.position());
    transform().SetRotation(viewpoint.rotation());
}

// An instant placement ends a tweened one; the tap groups it kept hidden come back at once.
void CameraController::_StopMoving() {
    Tweens::Current().Kill(gameObject());
    if (!_moving) return;
    _moving = false;
    if (ColliderManager* colliders = ColliderManager::instance()) colliders->AbleCurrentSceneCollider();
}

void CameraController::_StartCooldown() {
    buttonEnabled = false;
    if (FieldButtonCalls* buttons = FieldButtonCalls::instance()) buttons->ShowCameraReady(false);
    // The callers return early while buttonEnabled is false, so their cooldowns do not overlap.
    StartRoutine(_EnableButton());
}

Routine CameraController::_EnableButton() {
    co_await WaitSeconds(Constants::waitSecond);
    buttonEnabled = true;
    if (FieldButtonCalls* buttons = FieldButtonCalls::instance()) buttons->ShowCameraReady(true);
}

void CameraController::_ChangeScene(int scene) {
    if (TimeController* clock = TimeController::instance()) clock->AddMoveTime();
    int old = _currentSceneOfNum;
    if (ColliderManager* colliders = ColliderManager::instance()) {
        // Old off before new on: when the scene is the current one, old and new are the same and
        // its colliders must end up enabled.
        colliders->DisabledCollider(old);
        colliders->AbledCollider(scene);
    }
    if (FieldItemManager* items = FieldItemManager::instance()) {
        items->DisableSceneCollider(old);
        items->AbleSceneCollider(scene);
    }
    _currentSceneOfNum = scene;
    // The direction carries over if the new scene has it: 1 stays 1 in a scene with two
    // directions, but 3 becomes 0.
    if (_currentSceneDirectionOfNum >= _DirectionCount(scene)) _currentSceneDirectionOfNum = 0;
}

void CameraController::_CheckSceneEvent() {
    // The callers come here last, so the check sees the new scene and direction.
    if (EventCalls* events = EventCalls::instance()) events->CheckSceneEvent(GetSceneState());
}

bool CameraController::_HasScene(int scene) const { return _DirectionCount(scene) > 0; }

bool CameraController::_CheckScene(int scene) const {
    if (_HasScene(scene)) return true;
    Log::Info("scene " + std::to_string(scene) + " はこの世界にない");
    return false;
}

int CameraController::_DirectionCount(int scene) const {
    // A number out of range counts as a scene without directions, so _HasScene rejects both alike.
    if (scene < 0 || scene >= SceneCount()) return 0;
    return static_cast<int>(_cameraPositionsList[static_cast<std::size_t>(scene)].List.size());
}

const Transform* CameraController::_ZoomPoint(int zoom) const {
    if (!_HasScene(_currentSceneOfNum)) return nullptr;
    const auto& zooms = _cameraPositionsList[static_cast<std::size_t>(_currentSceneOfNum)].ZoomList;
    // -1, which marks the scene's own view in _currentZoomOfNum, is no zoom point and ends in the
    // log line below.
    if (zoom >= 0 && zoom < static_cast<int>(zooms.size())) return zooms[static_cast<std::size_t>(zoom)];
    Log::Info("scene " + std::to_string(_currentSceneOfNum) + " に zoom " + std::to_string(zoom) + " はない");
    return nullptr;
}

void CameraController::_ApplyButtonState(const Transform& viewpoint) {
    // A viewpoint without a ButtonStateForPos leaves the buttons as the last one set them.
    if (auto* state = viewpoint.gameObject().GetComponent<ButtonStateForPos>()) state->ChangeButtonState();
}

// The world marks the viewpoints of its dark places: arriving at one darkens the screen (or lets the
// torch light it), and leaving it for a viewpoint that is not dark takes the darkness away again.
void CameraController::_ApplyDarkness(const Transform& viewpoint) {
    ScreenManager* screen = ScreenManager::instance();
    if (!screen) return;
    if (viewpoint.gameObject().GetComponent<DarkPlace>()) {
        screen->TurnDarkModeOn();
        _inDark = true;
        return;
    }
    // Only darkness that a dark viewpoint brought is lifted here; dark mode switched on elsewhere
    // stays. Going from one dark viewpoint to another never reaches this line.
    if (!_inDark) return;
    _inDark = false;
    screen->TurnDarkModeOff();
    screen->TurnLiftOn();
}

}  // namespace yuki
