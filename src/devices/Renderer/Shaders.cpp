/*
 * Holds the sources that draw the scene itself: lit meshes, the depth-only pass and round blob
 * shadows. Mesh and depth shaders read the same attribute locations for position and model matrix,
 * so one vertex array can serve both, and a location changed in one must change in the other. The
 * mesh pair works in linear light and leaves the tone curve to a later pass, while the blob
 * fragment has a FINISHED branch for targets already in display gamma.
 */
#include "devices/Renderer/Shaders.h"

namespace Gearvolt {

// Colours arrive as packed bytes in reverse order, hence wzyx. Dividing the normal by the squared
// column lengths stands in for the inverse transpose: with a scale of 2 along x, the normal's x
// becomes 1/4 * 2 = 1/2, as it should. This holds for rotation and scale, not for shear, and no
// scale may be zero.
const char* const Shaders::MeshVertex = R"(#version 300 es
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
uniform mat4 uLightViewProjection;
uniform vec4 uMainTransform;
uniform vec4 uNoiseTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vUv;
out vec4 vColor;
out float vGlow;
out vec4 vLight;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  vNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
  vWorld = world.xyz;
  vUv = vec4(aUv * uMainTransform.xy + uMainTransform.zw, aUv * uNoiseTransform.xy + uNoiseTransform.zw);
  vec4 color = aColor.wzyx * aTint;
  vColor = vec4(pow(color.rgb, vec3(2.2)), color.a);
  vGlow = aGlow;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Outside the shadow map a point counts as lit. Inside, nine comparisons are averaged, with depth
// pulled 0.0015 nearer to keep surfaces from shading themselves. Shadow dims only the sun: at
// strength 0.6 a covered point keeps 0.4 of it, and all of the ambient light. Back faces turn
// their normal, so double-sided materials are lit on both sides. Glow replaces lighting and
// resists fog; with uFog (20, 60) a distance of 40 gives half fog. Unlit surfaces still get
// emission and fog.
const char* const Shaders::MeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vUv;
in vec4 vColor;
in float vGlow;
in vec4 vLight;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform sampler2D uMain;
uniform sampler2D uNoise;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uRimColor;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uShadowStrength;
uniform int uShadowMap;
uniform sampler2DShadow uShadow;
uniform float uShadowTexel;
layout(location = 0) out vec4 outColor;

float SunVisibility() {
  if (uShadowMap == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  p.z -= 0.0015;
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) sum += texture(uShadow, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z));
  return sum / 9.0;
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 tex = texture(uMain, vUv.xy) * texture(uNoise, vUv.zw);
  vec4 albedo = vColor * uBaseColor * vec4(pow(tex.rgb, vec3(2.2)), tex.a);
  vec3 color = albedo.rgb;
  vec3 toEye = normalize(uEye - vWorld);
  if (uUnlit == 0) {
    float facing = dot(n, -uSunDirection);
    float sun = max(facing, 0.0) * mix(1.0 - uShadowStrength, 1.0, SunVisibility());
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(toEye - uSunDirection);
    float shine = pow(max(dot(n, halfway), 0.0), 40.0) * 0.22 * sun;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (0.35 + 0.65 * max(n.y, 0.0));
    color = albedo.rgb * (ambient + uSunColor * sun) + uSunColor * shine + uRimColor * rim;
  }
  color = mix(color, albedo.rgb * 2.4, vGlow) + uEmission;
  float fog = clamp((length(uEye - vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  color = mix(color, uFogColor, fog * (1.0 - vGlow));
  outColor = vec4(color, albedo.a);
}
)";

// Multiplies by the instance's model matrix exactly as the mesh shader does, so depth is laid down
// for the same positions.
const char* const Shaders::DepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0); }
)";

// Has no colour output; the depth test stage stores depth by itself.
const char* const Shaders::DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Spreads a unit square on the ground plane: aBlob holds x, z, radius and opacity, and uLift
// supplies the height. The corner goes on unscaled, so distance 1 is the rim at any radius.
const char* const Shaders::BlobVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aBlob;
uniform mat4 uViewProjection;
uniform float uLift;
out vec2 vOffset;
out float vOpacity;
void main() {
  vOffset = aCorner;
  vOpacity = aBlob.w;
  float radius = aBlob.z;
  vec3 world = vec3(aBlob.x + aCorner.x * radius, uLift, aBlob.y + aCorner.y * radius);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The fourth power keeps the middle dark and softens only the rim: halfway out fade is still
// 0.9375. Corners of the square lie beyond 1 and clamp to alpha 0, which makes the shape round. In
// the finished branch an alpha of 0.5 becomes about 0.27.
const char* const Shaders::BlobFragment = R"(#version 300 es
precision mediump float;
in vec2 vOffset;
in float vOpacity;
uniform float uStrength;
uniform float uSaturation;
layout(location = 0) out vec4 outColor;
void main() {
  float d = clamp(length(vOffset), 0.0, 1.0);
  float fade = 1.0 - d * d * d * d;
  float alpha = fade * vOpacity * uStrength;
#ifdef FINISHED
  // The same darkening in display gamma: (1 - a) in linear light is (1 - a)^(1 / 2.2) there.
  vec3 shade = mix(vec3(0.18), vec3(0.135, 0.18, 0.36), 1.0 + uSaturation / 100.0);
  outColor = vec4(shade, 1.0 - pow(1.0 - alpha, 1.0 / 2.2));
#else
  outColor = vec4(0.02, 0.03, 0.08, alpha);
#endif
}
)";

}  // namespace Gearvolt
