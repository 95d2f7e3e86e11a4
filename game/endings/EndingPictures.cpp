/*
 * Keeps a queue of wanted endings and a map of finished sprites, both static and shared by all
 * callers. Want fills the queue, Draw empties it into the map, and Find only reads the map, so it
 * answers nothing until a Draw has succeeded for that number. Forget clears both, after which an
 * ending can be asked for again.
 */
#include "game/endings/EndingPictures.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/MeshPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "game/endings/EndingMoment.h"
#include "game/world/CameraController.h"

namespace yuki {
namespace {

std::map<std::int32_t, Sprite>& Kept() {
    static std::map<std::int32_t, Sprite> kept;
    return kept;
}

}  // namespace

std::vector<Ending>& EndingPictures::_wanted() {
    static std::vector<Ending> wanted;
    return wanted;
}

void EndingPictures::Want(const Ending& ending) {
    if (Kept().count(ending.endingNo)) return;
    auto& wanted = _wanted();
    if (std::none_of(wanted.begin(), wanted.end(),
                     [&](const Ending& e) { return e.endingNo == ending.endingNo; }))
        wanted.push_back(ending);
}

std::optional<Sprite> EndingPictures::Find(std::int32_t endingNo) {
    auto it = Kept().find(endingNo);
    if (it == Kept().end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::int32_t, PixelImage>> EndingPictures::Draw(Renderer& renderer,
                                                                      SceneRenderer& scene,
                                                                      const World& world) {
    std::vector<std::pair<std::int32_t, PixelImage>> drawn;
    // Returning before the queue is taken leaves the requests waiting for a later call that has a
    // camera.
    if (_wanted().empty() || !CameraController::instance()) return drawn;
    // A moved-from vector has no guaranteed content, hence the clear. An ending skipped below is
    // in neither store, so Want accepts it again.
    std::vector<Ending> wanted = std::move(_wanted());
    _wanted().clear();
    for (const Ending& ending : wanted) {
        EndingMoment moment = EndingMomentOf(ending);
        const Transform* view = MomentViewpoint(moment);
        if (!view) continue;
        // Twice the size, halved, for smooth edges without multisampling.
        RenderFrame frame = scene.BuildScene(world, 2 * kWidth, 2 * kHeight);
        frame.camera.position = MomentPosition(moment, *view);
        frame.camera.rotation = MomentRotation(moment, *view);
        frame.msaaSamples = 0;
        DressFrame(frame, moment.mood, moment.storm);
        // Set after DressFrame so that the moment's own haze has the last word; 0 leaves the
        // frame's value.
        if (moment.fogDensity > 0) frame.fog.density = moment.fogDensity;
        if (moment.fogDistance > 0) frame.camera.farClip = moment.fogDistance;
        PixelImage full = renderer.RenderPicture(frame);
        // Every fourth byte from index 3 is alpha; 255 makes the picture opaque.
        for (std::size_t i = 3; i < full.rgba.size(); i += 4) full.rgba[i] = 255;
        PixelImage picture = Halved(full);
        auto texture =
            Texture::Create(picture.width, picture.height, Texture::Format::Rgba8, picture.rgba.data());
        if (!texture) continue;
        Kept()[ending.endingNo] = Sprite{scene.textures().Add(std::move(texture))};
        drawn.emplace_back(ending.endingNo, std::move(picture));
    }
    return drawn;
}

void EndingPictures::Forget() {
    Kept().clear();
    _wanted().clear();
}

}  // namespace yuki
