#pragma once

namespace yuki::shaders {

// GLSL bodies without a #version line (Shader adds the one the context needs).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// With POINT_LIGHTS defined as a count in front of both, the mesh shaders add that many point lights.
// The post pass draws the sky behind the scene, then lift and vignette over both.
extern const char* const kPostVertex;
extern const char* const kPostFragment;
extern const char* const kSnowVertex;
extern const char* const kSnowFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiPlainFragment;

}  // namespace yuki::shaders
