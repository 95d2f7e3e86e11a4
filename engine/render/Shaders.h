#pragma once

namespace yuki::shaders {

// GLSL bodies without a #version line (Shader adds the one the context needs).
// The grading every 3D shader applies to its own colours, so the scene needs no pass over a copy of itself:
// Lift(colour) in either stage, Vignette() (what the vignette leaves of this pixel) in a fragment shader.
extern const char* const kLift;
extern const char* const kVignette;
// After kLift (both) and kVignette (fragment).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// With POINT_LIGHTS defined as a count in front of both, the mesh shaders add that many point lights.
// The sky, drawn on the far plane over what the opaque meshes left uncovered; its fragment after both.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSnowVertex;
// After kLift and kVignette.
extern const char* const kSnowFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiPlainFragment;

}  // namespace yuki::shaders
