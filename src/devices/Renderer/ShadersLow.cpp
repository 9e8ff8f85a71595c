/*
 * Lights and tones meshes at their vertices for pictures that get no finishing pass. The vertex
 * source turns base colour, light, glow, emission and fog into one display colour, so a linear 1.0
 * leaves the tone curve and gamma as about 0.92. The fragment source interpolates it, multiplies
 * textures in when TEXTURED is defined, and applies saturation last, because textures still change
 * the colour. Attribute locations equal those of the mesh shader, so the same vertex arrays and
 * instance data serve both. A change to the light formula there has to be repeated here, or the
 * quality levels drift apart.
 */
#include "devices/Renderer/Shaders.h"

namespace Gearvolt {

// The same light as the per-pixel mesh shader, without the shadow map, worked out once a vertex
// and finished there (tone curve and display gamma), so that a pixel only interpolates.
const char* const Shaders::VertexLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec4 uMainTransform;
uniform vec4 uNoiseTransform;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uRimColor;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 vColor;
out vec4 vUv;

vec3 Tonemap(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
  vUv = vec4(aUv * uMainTransform.xy + uMainTransform.zw, aUv * uNoiseTransform.xy + uNoiseTransform.zw);
  vec4 tint = aColor.wzyx * aTint;
  vec4 albedo = vec4(pow(tint.rgb, vec3(2.2)), tint.a) * uBaseColor;
  vec3 color = albedo.rgb;
  vec3 toEye = normalize(uEye - world.xyz);
  if (uUnlit == 0) {
    float sun = max(dot(n, -uSunDirection), 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(toEye - uSunDirection);
    float shine = pow(max(dot(n, halfway), 0.0), 40.0) * 0.22 * sun;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (0.35 + 0.65 * max(n.y, 0.0));
    color = albedo.rgb * (ambient + uSunColor * sun) + uSunColor * shine + uRimColor * rim;
  }
  color = mix(color, albedo.rgb * 2.4, aGlow) + uEmission;
  float fog = clamp((length(uEye - world.xyz) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  color = mix(color, uFogColor, fog * (1.0 - aGlow));
  vColor = vec4(pow(Tonemap(color * 1.1), vec3(1.0 / 2.2)), albedo.a);
  gl_Position = uViewProjection * world;
}
)";

// TEXTURED multiplies the textures in, as they are stored (in display gamma).
const char* const Shaders::VertexLitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec4 vUv;
uniform sampler2D uMain;
uniform sampler2D uNoise;
uniform float uSaturation;
layout(location = 0) out vec4 outColor;
void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(uMain, vUv.xy) * texture(uNoise, vUv.zw);
#endif
  float grey = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
  outColor = vec4(max(mix(vec3(grey), color.rgb, 1.0 + uSaturation / 100.0), 0.0), color.a);
}
)";

// Copies one sample for each output pixel and changes neither gamma nor tone, so the source must
// already be finished. How smooth the enlargement looks depends on the filter set on the source
// texture, not on this code. The coordinates come from the full-screen triangle in vUv.
const char* const Shaders::UpscaleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
layout(location = 0) out vec4 outColor;
void main() { outColor = texture(uSource, vUv); }
)";

}  // namespace Gearvolt
