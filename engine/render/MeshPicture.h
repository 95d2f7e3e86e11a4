#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/RenderFrame.h"

namespace yuki {

class Mesh;
class Renderer;

// How a mesh is drawn into a picture of its own: straight at its front (looking along +Z), framed so
// that its bounds fill the picture but for `margin`, lit by a sun from above the viewer's shoulder.
struct MeshPictureLook {
    int size = 128;          // pixels, square; drawn twice as large and halved, for smooth edges
    float fieldOfView = 20;  // narrow, so the picture is nearly flat, like a drawn icon
    float margin = 0.08f;    // of the picture's width, on every side
    SunLight sun{Quat::Euler(35, 25, 0), Color{1.0f, 0.97f, 0.92f, 1}, 0.85f};
    Color ambient{0.58f, 0.60f, 0.66f, 1};
    // A dark rim this many pixels wide around the shape keeps thin and pale things readable on any
    // background; 0 for none.
    float outline = 0;
    Color outlineColor{0.10f, 0.12f, 0.18f, 1};
};

// Draws `mesh` twice, over black and over white, and keeps what differs as the picture's coverage:
// a picture with a see-through background (soft edges included) for the UI. Needs the renderer's
// GL context; the renderer's next frame draws at its own size again.
PixelImage RenderMeshPicture(Renderer& renderer, const Mesh& mesh, const MeshPictureLook& look = {});

// The picture and its coverage from the same drawing over black and over white: where the two agree
// the thing is solid, where they differ by everything there is only background. Pictures of unequal
// size give an empty picture.
PixelImage CutOut(const PixelImage& overBlack, const PixelImage& overWhite);

// `picture` over a rim of `color` reaching `radius` pixels (rounded) out along both axes from all it covers.
PixelImage Outlined(const PixelImage& picture, float radius, Color color);

// Half the width and height: each 2 x 2 block averaged by coverage, so a see-through edge keeps the
// colour of what covers it instead of darkening towards the empty background.
PixelImage Halved(const PixelImage& picture);

}  // namespace yuki
