/*
 * Lights, textures and fogs the surfaces of a scene, as one pair of GLSL texts that is compiled in
 * many variants. Program puts the version, the precision and the defines in front, and both texts
 * must get the same defines, since their branches depend on each other. The vertex text works out
 * a sunlit and a shaded colour for each vertex. The fragment text mixes the two by the shadow map,
 * then applies lamp, picture or water, cutout and fog. Variables passed between them must agree in
 * name and type.
 */
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl::ShaderSources {

// Each column of a placement holds one row of the transform, hence vector times matrix. Skinned
// vertices ignore iPlacement, so the bones must already lead to world space. Dividing the normal
// by the squared scale before transforming keeps it upright on stretched meshes: under a scale of
// (2, 1, 1), (1, 1, 0) becomes (0.25, 1, 0), then (0.5, 1, 0). Light adds as squares, so ambient
// 0.6 and full sun 0.8 give 1. The shadow lookup moves 1.5 texels along the normal, lest a surface
// shadow itself. vShaded and vShadow are written only for lit shading, which SHADOWED therefore
// needs.
const char* const SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec2 aGlossGlow;
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in mat3x4 iPlacement;
layout(location = 10) in vec4 iTint;
layout(location = 11) in vec2 iUvOffset;

uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
uniform mat3x4 uBones[MAX_BONES];
uniform vec4 uTint;
uniform vec4 uUvTransform;
uniform vec3 uEye, uToSun, uSunLight, uSkyLight, uBounceLight, uZenith, uHorizon, uEmission;
uniform float uGloss, uAdditive, uShadowTexel;

out vec4 vSunlit;
out vec3 vShaded;
out float vDepth;
out float vCover;
out vec2 vUv;
out vec3 vShadow;
out vec3 vMirror;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vAlbedo;

vec3 MirroredSky(vec3 direction) {
    vec3 sky = mix(mix(uHorizon, vec3(0.8, 0.92, 1.0), 0.6), uZenith, smoothstep(-0.1, 0.75, direction.y));
    vec3 street = uZenith * 0.42 + 0.05;
    float glint = max(dot(direction, uToSun), 0.0);
    glint *= glint;
    glint *= glint;
    return mix(street, sky, smoothstep(-0.7, 0.05, direction.y)) + uSunLight * (glint * glint * 0.6);
}

void main() {
#if SKINNED
    mat3x4 placement = uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y +
                       uBones[aBones.z] * aWeights.z + uBones[aBones.w] * aWeights.w;
#else
    mat3x4 placement = iPlacement;
#endif
    vec3 world = vec4(aPosition, 1.0) * placement;
    gl_Position = uViewProjection * vec4(world, 1.0);

#if !DEPTH_ONLY
    vec4 tint = aTint * iTint * uTint;
    vDepth = gl_Position.w;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw + iUvOffset;
    vWorld = world;
    vCover = 1.0 - uAdditive;

#if UNLIT
    vSunlit = vec4(tint.rgb + uEmission, tint.a);
    vCover *= 1.0 - aGlossGlow.y;
#elif WATER
    vSunlit = tint;
#else
    mat3 rows = mat3(placement);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    vec3 normal = normalize((aNormal / max(squaredScale, 1e-12)) * rows);
    vec3 toEye = normalize(uEye - world);
#if TWO_SIDED
    normal = faceforward(normal, -toEye, normal);
#endif
    float facing = max(dot(normal, toEye), 0.0);

    // Lights add up as squares, which is near enough to linear light and leaves pixels a single product. Shaded walls
    // still differ by the way they face.
    vec3 ambient = mix(uBounceLight, uSkyLight, smoothstep(-0.9, 0.7, normal.y));
    ambient *= 0.98 + 0.04 * (abs(normal.x) - abs(normal.z)) + 0.16 * min(normal.y, 0.0) - 0.04 * max(normal.y, 0.0);
    // What turns its back on the sun faces the sunlit side of the street.
    ambient += uBounceLight * (max(-dot(normal, uToSun), 0.0) * 0.14);
    float sunward = max(dot(normal, uToSun), 0.0);
    vec3 sunlit = sqrt(ambient * ambient + uSunLight * uSunLight * sunward);
    sunlit = mix(sunlit, vec3(1.0), aGlossGlow.y);
    vec3 shaded = mix(ambient, vec3(1.0), aGlossGlow.y);

    vec3 mirror = MirroredSky(reflect(-toEye, normal));
    float grazing = (1.0 - facing) * (1.0 - facing);
    float shine = min(aGlossGlow.x + uGloss, 1.0) * (0.24 + 0.6 * grazing * grazing);
    vec3 albedo = tint.rgb * (1.0 - shine);
    vec3 added = mirror * shine;
    // Even the darkest ground scatters a little light, or no shadow would show on asphalt.
    vec3 scatter = max(1.0 - tint.rgb, 0.0) * max(normal.y - aGlossGlow.y, 0.0);
    vSunlit = vec4(albedo * sunlit + added + scatter * (sunward * 0.06 + uSkyLight * 0.03) + uEmission, tint.a);
    vShaded = albedo * shaded + added * 0.8 + scatter * uSkyLight * 0.03 + uEmission;
    vMirror = mirror * (0.4 + 0.15 * grazing);
    vNormal = normal;
    vAlbedo = tint.rgb;
    vShadow = (uWorldToShadow * vec4(world + normal * (uShadowTexel * 1.5), 1.0)).xyz;
#endif
#endif
}
)";

// Sunshine fades to full light near the map's border, from 0.4125 to about 0.496 off centre, so no
// edge shows where the map ends. Lamplight falls to 0 at the range; at half of it (1 - 0.25)
// squared leaves 0.5625. Texels carry their own alpha but the vertex colour does not, so BLENDED
// multiplies by the tint's alpha at the end, while CUTOUT divides the texel's out: 0.4 at alpha
// 0.8 becomes 0.5. Fog is scaled by cover, so an additive surface, whose cover is 0, fades to
// nothing and not to fog colour.
const char* const SurfaceFragment = R"(
#if DEPTH_ONLY
void main() {}
#else
uniform sampler2D uPicture;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowBlur;
uniform vec4 uFog;
uniform vec3 uFogColor, uEye, uToSun, uSunLight, uZenith, uHorizon;
uniform vec4 uLampPlace;
uniform vec3 uLampLight;
uniform float uTime;

in vec4 vSunlit;
in vec3 vShaded;
in float vDepth;
in float vCover;
in vec2 vUv;
in vec3 vShadow;
in vec3 vMirror;
in vec3 vWorld;
in vec3 vNormal;
in vec3 vAlbedo;
out vec4 oColor;

#if SHADOWED
float Sunshine() {
    vec2 offCentre = abs(vShadow.xy - 0.5);
    float outside = clamp(max(offCentre.x, offCentre.y) * 12.0 - 4.95, 0.0, 1.0);
    float open = texture(uShadowMap, vShadow + vec3(uShadowBlur, 0.0));
#if SOFT_SHADOWS
    open += texture(uShadowMap, vShadow - vec3(uShadowBlur, 0.0));
    open += texture(uShadowMap, vShadow + vec3(-uShadowBlur.y, uShadowBlur.x, 0.0));
    open += texture(uShadowMap, vShadow + vec3(uShadowBlur.y, -uShadowBlur.x, 0.0));
    open = smoothstep(0.2, 3.8, open);
#endif
    return max(open, outside);
}
#endif

#if LAMPLIT
vec3 Lamplight() {
    vec3 toLamp = (uLampPlace.xyz - vWorld) * uLampPlace.w;
    float squared = dot(toLamp, toLamp);
    float falloff = max(1.0 - squared, 0.0);
    float facing = max(dot(vNormal, toLamp) * inversesqrt(squared + 1e-6) * 0.7 + 0.3, 0.0);
    return uLampLight * (vAlbedo * 0.8 + 0.2) * (falloff * falloff * facing);
}
#endif

#if FACADE
// Close up, one texel of the facades covers many pixels, and plain filtering smears a window's frame over all of
// them. Each texel is held flat over most of its width instead, blending into the next over a few pixels, so that
// edges stay crisp without a larger picture. From afar (a texel per pixel or less) this is plain filtering.
vec4 Facade(vec2 uv) {
    const float seamPixels = 6.0;
    vec2 size = vec2(textureSize(uPicture, 0));
    vec2 texels = uv * size - 0.5;
    vec2 pixelsPerTexel = max(1.0 / (max(fwidth(texels), vec2(1e-4)) * seamPixels), vec2(1.0));
    vec2 within = clamp((fract(texels) - 0.5) * pixelsPerTexel + 0.5, 0.0, 1.0);
    return textureGrad(uPicture, (floor(texels) + within + 0.5) / size, dFdx(uv), dFdy(uv));
}
#endif

#if WATER
vec3 Water(vec3 body) {
    vec3 swell = texture(uPicture, vWorld.xz * 0.013 + uTime * vec2(0.006, 0.004)).xyz - 0.5;
    vec3 ripple = texture(uPicture, vWorld.zx * 0.047 - uTime * vec2(0.011, 0.019)).xyz - 0.5;
    vec2 slope = (swell.xy + ripple.yx) * 0.3;
    vec3 mirrored = reflect(normalize(vWorld - uEye), normalize(vec3(slope.x, 1.0, slope.y)));
    float grazing = 1.0 - abs(mirrored.y);
    grazing *= grazing;
    float glitter = smoothstep(0.972, 0.995, dot(mirrored, uToSun));
    float crest = smoothstep(0.24, 0.34, swell.z + ripple.z);
    vec3 sky = mix(uZenith, uHorizon, grazing * 0.6);
    return mix(body * (1.0 + swell.z * 0.22), sky, grazing * grazing * 0.42) + uSunLight * (glitter * 0.6) + crest * 0.09;
}
#endif

void main() {
    vec4 color = vSunlit;
    float sunshine = 1.0;
#if SHADOWED
    sunshine = Sunshine();
    color.rgb = mix(vShaded, color.rgb, sunshine);
#endif
#if LAMPLIT
    color.rgb += Lamplight();
#endif

    // Pictures hold colour with alpha multiplied in.
    float alpha = color.a;
#if WATER
    color.rgb = Water(color.rgb);
#elif TEXTURED
#if FACADE
    vec4 texel = Facade(vUv);
#else
    vec4 texel = texture(uPicture, vUv);
#endif
    color *= texel;
#if FACADE
    float glass = clamp((texel.b - texel.r) * 5.0, 0.0, 1.0);
    vec3 pane = min(texel.rgb, vec3(0.52, 0.72, 0.84));
    color.rgb = mix(color.rgb, pane * (0.45 + 0.5 * vMirror.g) + vMirror * (0.55 + 0.15 * sunshine), glass);
#endif
#endif

#if CUTOUT
    if (color.a < 0.5) discard;
    color.rgb *= alpha / color.a;
#endif

#if FOGGED
    float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0) * uFog.z;
    float clarity = (1.0 - fog) * uFog.w / (uFog.w + vDepth);
#else
    float clarity = 1.0;
#endif

#if BLENDED
    float cover = color.a * vCover;
    oColor = vec4(mix(uFogColor * cover, color.rgb * alpha, clarity), cover);
#elif WATER
    // Peach over turquoise would be mud; the sea pales to blue first.
    clarity = sqrt(clarity);
    oColor = vec4(mix(mix(uFogColor, vec3(0.6, 0.85, 1.0), clarity * 0.8), color.rgb, clarity), 1.0);
#else
    oColor = vec4(mix(uFogColor, color.rgb, clarity), 1.0);
#endif
}
#endif
)";

}
