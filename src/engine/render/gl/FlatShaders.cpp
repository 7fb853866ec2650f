/*
 * Holds the GLSL for the overlay and for putting a finished picture on the surface, where the
 * SHINE and CROSSHATCH defines switch the extra effects on.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl::ShaderSources {

const char* const OverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec2 aEdge;

uniform vec2 uScreenSize;
uniform float uMagnification;

out vec2 vUv;
out vec4 vTint;
flat out vec4 vOutline;
flat out vec2 vEdge;

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vEdge = vec2(aEdge.x * uMagnification, aEdge.y);
}
)";

const char* const OverlayFragment = R"(
uniform sampler2D uPicture;
uniform vec3 uShine;

in vec2 vUv;
in vec4 vTint;
flat in vec4 vOutline;
flat in vec2 vEdge;
out vec4 oColor;

void main() {
    vec4 texel = texture(uPicture, vUv);
    float fill = clamp((texel.a - 0.5) * vEdge.x + 0.5, 0.0, 1.0);
    float outlined = clamp((texel.a - 0.5 + vEdge.y) * vEdge.x + 0.5, 0.0, 1.0);
    vec4 color = vEdge.x > 0.0 ? vTint * fill + vOutline * (outlined - fill) : texel * vTint;
#if SHINE
    float offBand = abs(vUv.x * 0.7 + vUv.y * 0.3 - uShine.x) / max(uShine.y, 1e-4);
    color.rgb += color.a * uShine.z * max(1.0 - offBand, 0.0);
#endif
    oColor = color;
}
)";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// surface without a seam.
const char* const ScreenVertex = R"(
void main() {
    gl_Position = vec4(float(gl_VertexID & 1) * 4.0 - 1.0, float(gl_VertexID & 2) * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Darker pixels get more stroke directions: a brightness of 0.5 passes the 0.75 and 0.55 steps and
// gets both diagonals. With uHatch.x at 2 the strokes repeat every 8 pixels.
const char* const ScreenFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uHatch;
out vec4 oColor;

float Stroke(float across) {
    return step(mod(across, uHatch.x * 4.0), uHatch.x * 0.75);
}

void main() {
    oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
#if CROSSHATCH
    float brightness = dot(oColor.rgb, vec3(0.3, 0.59, 0.11));
    vec2 at = gl_FragCoord.xy + floor(uHatch.y * 6.0);
    float ink = step(brightness, 0.75) * Stroke(at.x + at.y) + step(brightness, 0.55) * Stroke(at.x - at.y) +
                step(brightness, 0.35) * Stroke(at.y) + step(brightness, 0.2) * Stroke(at.x);
    oColor.rgb = mix(mix(oColor.rgb, vec3(0.98, 0.95, 0.88), 0.7), vec3(0.1, 0.11, 0.15), min(ink, 1.0));
#endif
}
)";

}
