#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace yuki {

// The low-poly 3D look of each item in the zoomed view, made from primitives.
// Every model is centred on its origin, faces the camera (-Z) and fits in a
// cube of kExtent metres, so any item fills the view alike at the placement point.
class ZoomedModels {
  public:
    static constexpr float kExtent = 0.5f;

    // What is written on a model, one line an entry (the slope note's rules, the tin sheet's signs).
    using Writing = std::vector<std::string>;

    // The model named as an item record's zoomedObject names it, with `writing` on it where the model
    // carries writing; nothing for an unknown name.
    static std::optional<MeshData> Mesh(std::string_view zoomedObject, const Writing& writing = {});
    static std::vector<std::string_view> Names();

    // The compass in two parts, so that its needle can turn on its own: the dial without the needle, placed
    // as Mesh("Compass") is, and the needle (its north half along +Z, turning about its Y axis) with the
    // place and turn on the dial it sits at in the model's frame.
    struct CompassModel {
        MeshData dial;
        MeshData needle;
        Vec3 facePosition;
        Quat faceRotation;
    };
    static CompassModel Compass();
};

}  // namespace yuki
