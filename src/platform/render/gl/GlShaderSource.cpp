#include "platform/render/gl/GlShaderSource.h"

namespace lanehop {

// Instanced, lit by one sun and ambient light, linear fog by distance, and the world bend: view-space
// x and y move by uBend times the squared depth ahead of the camera. Every face has its own vertices and
// normal, so the light is the same at its three corners and is worked out once per vertex; the colour
// it gives, and the fog's distance ramp, are affine across the face, so interpolating them gives each
// pixel what it would have computed itself. Only the ramp's clamp (not affine where a face crosses the
// fog's start or end) and the texture stay per pixel. Both shaders are built twice: with TEXTURED
// defined for materials with a texture, and without for the rest, which would only multiply by white
// and pay for the filtered lookup in every pixel.
const char* const GlShaderSource::kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec2 uBend;
uniform vec4 uTexTransform;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uUnlit;
uniform vec3 uFog;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
out float vFog;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 view = uView * (model * vec4(aPosition, 1.0));
    vFog = (length(view.xyz) - uFog.y) / (uFog.z - uFog.y);
    float depth = max(view.z, 0.0);
    view.xy += uBend * (depth * depth);
    gl_Position = uProjection * view;
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / scale2));
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 light = mix(uAmbient + uSunColor * diffuse, vec3(1.0), uUnlit);
    vec4 base = aColor * iColor * uColor;
    vColor = vec4(base.rgb * light, base.a);
#ifdef TEXTURED
    vUv = aUv * uTexTransform.zw + uTexTransform.xy;
#endif
}
)";

const char* const GlShaderSource::kLitFragment = R"(
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec3 uFog;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#endif
in float vFog;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    float fog = uFog.x * clamp(vFog, 0.0, 1.0);
    fragColor = vec4(mix(base.rgb, uFogColor, fog), base.a);
}
)";

// One triangle covering the screen at the far plane, so the depth test keeps it to the pixels nothing
// opaque covered; each pixel's view direction picks the gradient colour.
const char* const GlShaderSource::kSkyVertex = R"(
uniform mat4 uCameraRotation;
uniform vec2 uTanHalfFov;
out vec3 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vDirection = mat3(uCameraRotation) * vec3(p * uTanHalfFov, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const GlShaderSource::kSkyFragment = R"(
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
in vec3 vDirection;
layout(location = 0) out vec4 fragColor;
void main() {
    float h = normalize(vDirection).y;
    bool up = h >= 0.0;
    // One power per pixel: both sides of a select would be worked out for every pixel.
    float t = pow(abs(h), up ? 0.55 : 0.4);
    fragColor = vec4(mix(uHorizon, up ? uTop : uBottom, t), 1.0);
}
)";

// Screen pixels, y up from the bottom-left; rounded corners cut by a signed distance with one pixel of
// anti-aliasing. The fragment shader is built with TEXTURED for quads that show a texture and without
// it for plain shapes, whose texel (the atlas's white corner) would only multiply by one.
const char* const GlShaderSource::kCanvasVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const GlShaderSource::kCanvasFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 c = vColor * texture(uTexture, vUv);
#else
    vec4 c = vColor;
#endif
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    fragColor = c;
}
)";

}  // namespace lanehop
