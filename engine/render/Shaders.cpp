/*
 * Holds the GLSL text of the meshes, the sky, the snow and the UI, to be joined with the grading
 * functions before compiling. Colours of the 3D shaders pass through Lift once and are then
 * multiplied by Vignette in the fragment stage, while the UI shaders use neither. The names and
 * types of a vertex stage's outputs must match the inputs of its fragment stage, and the uniform
 * names must match those the drawing code sets.
 */
#include "engine/render/Shaders.h"

namespace yuki::shaders {

// The fog's last factor scales the curve to reach exactly 1 at the far clip: with density 2, half
// way there gives (1 - e^-1) / (1 - e^-2), about 0.73. Near density 0 that factor would divide by
// zero, so the fog turns linear. The ambient runs from half for a face looking down to full for
// one looking up. Vertex alpha counts only when the tint itself is translucent. vBase carries the
// fog's remainder, so light added later per pixel comes out as if it had been summed before the
// fog.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;       // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uFog;            // enabled, density, far clip, 1 / (1 - e^-density)
uniform float uGlow;          // 1: the colour as it is, neither lit nor hazed (a flame, the sun)
// Shading is done here, per corner: pixels are what a software GL pays for. A face's corners share its
// normal, so the sun and the ambient come out as the face's own; the fog is blended across the face.
out vec4 vShaded;
#ifdef POINT_LIGHTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vBase;  // the surface colour, scaled by what the fog leaves of it
#endif

float FogAmount(float distanceToCamera) {
    if (uFog.x < 0.5) return 0.0;
    float x = clamp(distanceToCamera / uFog.z, 0.0, 1.0);
    if (uFog.y < 1e-4) return x;
    return (1.0 - exp(-uFog.y * x)) * uFog.w;
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    vec4 base = aColor * uTint;
    // Sky-facing sides get a little more of the ambient than those facing the ground.
    vec3 light = uAmbient * (0.75 + 0.25 * normal.y) + uSunColor * max(dot(normal, uSunDirection), 0.0);
    light = mix(light, vec3(1.0), uGlow);
    float fog = FogAmount(distance(world.xyz, uCameraPosition)) * (1.0 - uGlow);
    vec3 shaded = mix(base.rgb * light, uFogColor, fog);
    float alpha = uTint.a < 1.0 ? base.a : 1.0;
#ifdef POINT_LIGHTS
    // The torch's light is added per pixel and lifted with it there.
    vShaded = vec4(shaded, alpha);
    vWorld = world.xyz;
    vNormal = normal;
    vBase = base.rgb * (1.0 - fog);
#else
    // Lifted per corner: a face is one colour but for its fog, and the lift follows that closely enough.
    vShaded = vec4(Lift(shaded), alpha);
#endif
    gl_Position = uViewProjection * world;
}
)";

// With point lights the lift waits until their light is added, since it is not linear; without
// them the vertex stage has already applied it. The falloff is 1 at the light and 0 at its range:
// at half the range it is (1 - 0.25) squared, about 0.56. The lower bounds on range and distance
// prevent division by zero. Every slot is summed for each pixel, so a slot without a light needs a
// black colour.
const char* const kMeshFragment = R"(
in vec4 vShaded;
#ifdef POINT_LIGHTS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vBase;
uniform vec4 uLightPositionRange[POINT_LIGHTS];
uniform vec4 uLightColor[POINT_LIGHTS];
#endif
out vec4 fragColor;

void main() {
    fragColor = vShaded;
#ifdef POINT_LIGHTS
    // Per pixel: a torch must light the middle of a wide face whose corners it does not reach. A fixed
    // count unrolls; a loop to a uniform costs a software GL dearly.
    vec3 light = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uLightPositionRange[i].xyz - vWorld;
        float d = length(toLight);
        float range = max(uLightPositionRange[i].w, 1e-4);
        float falloff = clamp(1.0 - (d * d) / (range * range), 0.0, 1.0);
        light += uLightColor[i].rgb * falloff * falloff * max(dot(vNormal, toLight / max(d, 1e-4)), 0.0);
    }
    fragColor.rgb = Lift(fragColor.rgb + vBase * light);
#endif
    fragColor.rgb *= Vignette();
}
)";

// Subtracting the luminance of uLift.rgb leaves a pure tint, so brightness moves by uLift.w alone.
// With no tint and w = -1, linear white falls to 0.65, while a linear 0.1 would go negative and
// stops at 0.025. That floor and the clamp on the way in also keep pow away from negative numbers,
// for which GLSL defines no result.
const char* const kLift = R"(
uniform int uLiftOn;
uniform vec4 uLift;
// How far a lift of 1 moves a channel, in linear light.
const float kLiftStrength = 0.35;

vec3 Lift(vec3 color) {
    if (uLiftOn != 1) return color;
    vec3 linearColor = pow(clamp(color, 0.0, 1.0), vec3(2.2));
    vec3 shift = uLift.rgb - dot(uLift.rgb, vec3(0.2126, 0.7152, 0.0722)) + uLift.w;
    // Darkening keeps a quarter of each colour, so dark things sink into the dusk instead of clipping.
    linearColor = max(linearColor + shift * kLiftStrength, linearColor * 0.25);
    return pow(linearColor, vec3(1.0 / 2.2));
}
)";

// The offset from the centre is at most 0.5 on each axis. With intensity 0.4 the middle of an edge
// lies at 0.6, leaving 1 - 0.36 = 0.64, and a corner is left with 0.28; smoothness 0.2 makes the
// exponent 1 and keeps those values. The exponent's minimum avoids pow(0, 0), which is undefined.
// It reads gl_FragCoord, so it belongs in fragment shaders only, and uViewportSize must be the
// size of the target being drawn to.
const char* const kVignette = R"(
uniform int uVignetteOn;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform vec3 uVignetteColor;
uniform vec2 uViewportSize;

// What the vignette leaves of this pixel's colour, by its place on the screen.
vec3 Vignette() {
    if (uVignetteOn != 1) return vec3(1.0);
    vec2 d = abs(gl_FragCoord.xy / uViewportSize - 0.5) * uVignetteIntensity * 3.0;
    float keep = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignetteSmoothness * 5.0, 0.01));
    return mix(uVignetteColor, vec3(1.0), keep);
}
)";

// Needs no vertex buffer: the corners (-1, -1), (3, -1) and (-1, 3) come from the vertex number.
// Depth comes out as exactly 1, so over a depth buffer cleared to 1 the test must let equal values
// pass.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    // One triangle that covers the screen, on the far plane: drawn after the opaque meshes, the depth
    // test leaves the sky only the pixels they left uncovered. Points of the far plane share one w, so
    // the view direction through each pixel is linear across the screen and can be interpolated.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Everything at or below eye level has the horizon's colour, and the zenith's is reached at a
// direction height of 0.65. The powers add up as 256 + 32 + 8 + 4 = 300: t^8 gives the wide glow
// and t^300 the small disc. About 8 degrees from the sun, t = 0.99 leaves 0.92 of the first but
// only 0.05 of the second. The plain background is graded too.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform int uSkyOn;
uniform vec3 uBackground;  // what shows where the scene leaves a pixel uncovered and there is no sky
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunGlow;
out vec4 fragColor;

vec3 Sky() {
    vec3 dir = normalize(vDirection);
    vec3 color = mix(uHorizon, uZenith, smoothstep(0.0, 0.65, dir.y));
    if (uSunGlow > 0.0) {
        // t^8 and t^300 by squaring, cheaper than pow for every pixel of sky.
        float t = max(dot(dir, uSunDirection), 0.0);
        float t2 = t * t, t4 = t2 * t2, t8 = t4 * t4, t32 = t8 * t8 * t8 * t8;
        float t256 = t32 * t32 * t32 * t32 * t32 * t32 * t32 * t32;
        color += uSunColor * uSunGlow * (0.35 * t8 + t256 * t32 * t8 * t4);
    }
    // Clipped like a colour in the picture, so a glow brighter than white does not halo the edges before it.
    return min(color, vec3(1.0));
}

void main() { fragColor = vec4(Lift(uSkyOn == 1 ? Sky() : uBackground) * Vignette(), 1.0); }
)";

// GLSL's mod is never negative for a positive divisor, so a flake leaving through the bottom
// returns at the top: in a box 20 high around a camera at 0, a height of -11 wraps to 9. uArea
// must therefore be above zero on each axis. The fade over the outer 30 percent hides that jump. A
// flake 0.7 pixels wide is drawn as one pixel at 0.49 alpha, its share of the area, but never
// below 0.35.
const char* const kSnowVertex = R"(
layout(location = 0) in vec4 aSeed;    // place in the unit box, sway phase
layout(location = 1) in vec2 aScale;   // fall speed and size factors
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uArea;
uniform vec3 uWind;
uniform float uTime;
uniform float uFallSpeed;
uniform float uPixelsPerMetre;  // a flake's width in pixels at one metre
uniform float uMaxPointSize;
out float vAlpha;
void main() {
    float t = uTime;
    vec3 p = aSeed.xyz * uArea + uWind * t;
    p.y -= uFallSpeed * aScale.x * t;
    p.x += 0.3 * sin(t * 1.7 + aSeed.w);
    p.z += 0.3 * cos(t * 1.3 + aSeed.w * 1.3);
    // Wrap into the box around the camera, so the flakes travel with it.
    vec3 origin = uCameraPosition - 0.5 * uArea;
    vec3 inBox = mod(p - origin, uArea);
    vec3 fromCentre = abs(inBox / uArea - 0.5) * 2.0;
    float fade = 1.0 - smoothstep(0.7, 1.0, max(fromCentre.x, max(fromCentre.y, fromCentre.z)));
    vec3 world = origin + inBox;
    // Flakes brushing past the lens would be big blots; they thin out close to the camera.
    fade *= smoothstep(0.6, 2.0, length(world - uCameraPosition));
    gl_Position = uViewProjection * vec4(world, 1.0);
    // One point a flake: its size follows the distance, and one too small for a pixel fades instead.
    float size = uPixelsPerMetre * aScale.y / max(gl_Position.w, 1e-3);
    gl_PointSize = clamp(size, 1.0, uMaxPointSize);
    vAlpha = fade * clamp(size * size, 0.35, 1.0);
}
)";

// Alpha is full out to about half the radius and reaches 0 at the rim, so the point's square
// corners vanish. Colour is not multiplied by alpha here; the blending has to do that.
const char* const kSnowFragment = R"(
in float vAlpha;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    // A soft round flake, without a square root: most of them are a few pixels across.
    vec2 c = gl_PointCoord * 2.0 - 1.0;
    float alpha = clamp(1.3 - 1.3 * dot(c, c), 0.0, 1.0);
    fragColor = vec4(Lift(uColor.rgb) * Vignette(), uColor.a * alpha * vAlpha);
}
)";

// Positions arrive in clip space, -1 to 1 with y up, so the layout's pixels must be converted
// before upload.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// The vertex colour tints the texture; a single-channel texture samples as white, so glyphs take
// the vertex colour whole.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// For quads of plain colour: it has no sampler, so no texture needs to be bound.
const char* const kUiPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace yuki::shaders
