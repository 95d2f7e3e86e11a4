/*
 * Forwards what the save data asks of the world to the managers that hold it. Saves has no fields,
 * so state is read from and written to whichever manager instance a call finds. Calls that return
 * nothing go through On and the optional getters through From, both taking a manager type and a
 * function to run on it. WorldSaves hands the one Saves object out as a WorldSeam, so callers need
 * none of the manager headers.
 */
#include "game/world/WorldSaves.h"

#include "game/foundation/SeamCalls.h"
#include "game/world/CameraController.h"
#include "game/world/CanvasManager.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public WorldSeam {
  public:
    std::optional<IntList> GetSceneState() override {
        return From<CameraController>([](auto& m) { return m.GetSceneState(); });
    }
    void SetSceneState(int scene, int direction) override {
        On<CameraController>([&](auto& m) { m.SetSceneState(scene, direction); });
    }
    bool HasSceneDirection(int scene, int direction) override {
        // Asks the instance itself because the answer is a plain bool: without a camera controller
        // it is false, the same as for a direction the scene lacks.
        auto* m = CameraController::instance();
        return m && m->HasSceneDirection(scene, direction);
    }
    void ChangeCameraPositionForOmake(int scene) override {
        On<CameraController>([&](auto& m) { m.ChangeCameraPositionForOmake(scene); });
    }
    void ZoomCameraOnImmediately(int zoom) override {
        On<CameraController>([&](auto& m) { m.ZoomCameraOnImmediately(zoom); });
    }
    void DisableAllColliders() override {
        On<ColliderManager>([](auto& m) { m.DisableAllColliders(); });
    }
    void AbledCollider(int scene) override {
        On<ColliderManager>([&](auto& m) { m.AbledCollider(scene); });
    }
    // Two managers own tap colliders and both call their method DisableAllColliders. This one
    // reaches the field items only; the scene's own targets need the call above.
    void DisableAllFieldItemColliders() override {
        On<FieldItemManager>([](auto& m) { m.DisableAllColliders(); });
    }
    void AbleSceneCollider(int scene) override {
        On<FieldItemManager>([&](auto& m) { m.AbleSceneCollider(scene); });
    }
    std::optional<BoolList> GetFieldItemsState() override {
        return From<FieldItemManager>([](auto& m) { return m.GetFieldItemsState(); });
    }
    void SetFieldItemsState(const BoolList& shown) override {
        On<FieldItemManager>([&](auto& m) { m.SetFieldItemsState(shown); });
    }
    std::optional<float> GetCurrentTime() override {
        return From<TimeController>([](auto& m) { return m.GetCurrentTime(); });
    }
    void SetCurrentTime(float minutes) override {
        On<TimeController>([&](auto& m) { m.SetCurrentTime(minutes); });
    }
    void TurnAudioSwitch(bool on) override {
        On<SoundManager>([&](auto& m) { m.TurnAudioSwitch(on); });
    }
    void SwitchToOmakeCanvas() override {
        On<CanvasManager>([](auto& m) { m.SwitchToOmakeCanvas(); });
    }
    void SwitchToMainCanvas() override {
        On<CanvasManager>([](auto& m) { m.SwitchToMainCanvas(); });
    }
};

}  // namespace

WorldSeam& WorldSaves() {
    // Built on the first call and the same object afterwards, so the returned reference stays
    // valid between calls.
    static Saves saves;
    return saves;
}

}  // namespace yuki
