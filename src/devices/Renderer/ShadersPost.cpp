/*
 * Holds the sources for effects, the finishing passes and the interface. Billboards are drawn into
 * the scene; after that the bright pass picks out strong light, the blur pass softens a picture
 * one direction at a time, and the composite joins scene, blur and bloom and applies the tone
 * curve. These passes share one vertex source that needs no vertex data. The canvas pair stands
 * apart: it works in screen units and display colours, with no gamma conversion.
 */
#include "devices/Renderer/Shaders.h"

namespace Gearvolt {

// Positions are already in world space, so no model matrix is applied. The packed colour is
// reversed like that of meshes, which puts alpha in aColor.x; only the colour goes to linear
// light.
const char* const Shaders::BillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(pow(aColor.wzyx.rgb, vec3(2.2)), aColor.x);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// uBoost multiplies before Finish, so bright effects roll off along the tone curve rather than
// clip. In the linear variant Finish changes nothing and values above 1 are passed on. The curve
// and the 1.1 exposure repeat those of the composite and have to stay equal to them.
const char* const Shaders::BillboardFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMain;
uniform sampler2D uNoise;
uniform vec4 uMainTransform;
uniform vec4 uNoiseTransform;
uniform vec4 uBaseColor;
uniform float uBoost;
layout(location = 0) out vec4 outColor;
#ifdef FINISHED
uniform float uSaturation;
vec3 Finish(vec3 x) {
  x *= 1.1;
  x = pow(clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0), vec3(1.0 / 2.2));
  return max(mix(vec3(dot(x, vec3(0.2126, 0.7152, 0.0722))), x, 1.0 + uSaturation / 100.0), 0.0);
}
#else
vec3 Finish(vec3 x) { return x; }
#endif
void main() {
  vec4 tex = texture(uMain, vUv * uMainTransform.xy + uMainTransform.zw) *
             texture(uNoise, vUv * uNoiseTransform.xy + uNoiseTransform.zw);
  vec4 color = vColor * uBaseColor * vec4(pow(tex.rgb, vec3(2.2)), tex.a);
  outColor = vec4(Finish(color.rgb * uBoost), color.a);
}
)";

// Vertex numbers 0, 1 and 2 give corners (0,0), (2,0) and (0,2), a single triangle that reaches
// past the screen and covers it without a diagonal seam. With uFlip at 1 only the position is
// mirrored, not vUv, so the picture turns upside down; this also reverses the winding.
const char* const Shaders::FullScreenVertex = R"(#version 300 es
uniform float uFlip;
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner.x * 2.0 - 1.0, (corner.y * 2.0 - 1.0) * (1.0 - 2.0 * uFlip), 0.0, 1.0);
}
)";

// Averages four samples half a uTexel off centre, which steadies small highlights when shrinking.
// The knee scales the colour instead of cutting it: at threshold 1 a brightness of 2 keeps half,
// and anything at or below the threshold turns black. The hue is kept.
const char* const Shaders::BrightFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
uniform vec2 uTexel;
layout(location = 0) out vec4 outColor;
void main() {
  vec3 c = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    vec2 offset = vec2(float(i & 1), float(i >> 1)) - 0.5;
    c += texture(uSource, vUv + offset * uTexel).rgb;
  }
  c *= 0.25;
  float bright = max(max(c.r, c.g), c.b);
  float knee = clamp((bright - uThreshold) / max(bright, 0.001), 0.0, 1.0);
  outColor = vec4(c * knee, 1.0);
}
)";

// Five reads do the work of nine: offsets between texels let linear filtering blend two
// neighbours, so the source needs that filter. The weights add up to 1 (0.227 + 2 * 0.316 + 2 *
// 0.070), which preserves brightness. uStep sets the direction and spread.
const char* const Shaders::BlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 outColor;
void main() {
  const float w0 = 0.227027, w1 = 0.316216, w2 = 0.070270;
  vec4 c = texture(uSource, vUv) * w0;
  c += (texture(uSource, vUv + uStep * 1.384615) + texture(uSource, vUv - uStep * 1.384615)) * w1;
  c += (texture(uSource, vUv + uStep * 3.230769) + texture(uSource, vUv - uStep * 3.230769)) * w2;
  outColor = c;
}
)";

// Distance undoes the perspective depth: 0 gives uClip.x and 1 gives uClip.y. Blur is 0 at the
// focus distance uLens.x and grows away from it; a focus no farther than uLens.y would make the
// divisor zero or negative, so it counts as fully blurred. A finished scene returns after the
// focus step, since its tone and gamma are already applied. Otherwise bloom is added in linear
// light, before the tone curve, and gamma comes last.
const char* const Shaders::CompositeFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBlurred;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uSaturation;
uniform int uFocus;
uniform vec4 uLens;
uniform vec2 uClip;
uniform int uFinished;
layout(location = 0) out vec4 outColor;

float Distance(float depth) {
  float z = depth * 2.0 - 1.0;
  return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

float Blur(float distance) {
  if (uFocus == 0) return 0.0;
  if (uLens.x <= uLens.y) return 1.0;
  float coc = uLens.y * uLens.y / (uLens.z * (uLens.x - uLens.y)) * abs(distance - uLens.x) / max(distance, 0.001);
  return clamp(coc / 0.024 * 720.0 / uLens.w, 0.0, 1.0);
}

vec3 Tonemap(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
  vec4 scene = texture(uScene, vUv);
  if (uFocus == 1) {
    float amount = Blur(Distance(texture(uDepth, vUv).r));
    scene = mix(scene, texture(uBlurred, vUv), smoothstep(0.0, 1.0, amount));
  }
  if (uFinished == 1) {
    outColor = scene;
    return;
  }
  vec3 color = scene.rgb + texture(uBloom, vUv).rgb * uBloomIntensity;
  color = Tonemap(color * 1.1);
  float grey = dot(color, vec3(0.2126, 0.7152, 0.0722));
  color = max(mix(vec3(grey), color, 1.0 + uSaturation / 100.0), 0.0);
  outColor = vec4(pow(color, vec3(1.0 / 2.2)), scene.a);
}
)";

// Screen positions run from the top left with y downwards, so y is turned over: on 800 x 600 the
// point (400, 150) lands at (0, 0.5). Outline and shading are flat because they select a mode and
// must not be interpolated; the vertices of a triangle should agree on them.
const char* const Shaders::CanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in float aOutlineWidth;
layout(location = 5) in float aShading;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec2 vShading;
void main() {
  vUv = aUv;
  vColor = aColor.wzyx;
  vOutline = aOutline.wzyx;
  vShading = vec2(aOutlineWidth, aShading);
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Shading by vertex: 0 plain colour, 1 colour times the texture, 2 a distance-field glyph
// whose outline has the width vShading.x.
const char* const Shaders::CanvasFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutline;
flat in vec2 vShading;
uniform sampler2D uTexture;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 flatColor = vShading.y > 0.5 ? vColor * texel : vColor;
  float d = texel.a;
  float w = max(fwidth(d) * 0.75, 0.001);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float outlineWidth = vShading.x;
  float edge = outlineWidth > 0.0 ? smoothstep(0.5 - outlineWidth - w, 0.5 - outlineWidth + w, d) : fill;
  vec4 outline = vec4(vOutline.rgb, vOutline.a * vColor.a);
  vec4 glyph = mix(outline, vColor, fill);
  outColor = vShading.y > 1.5 ? vec4(glyph.rgb, glyph.a * edge) : flatColor;
}
)";

}  // namespace Gearvolt
