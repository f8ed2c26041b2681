// See surface.vert for the variants. All but GLOSSY are lit at the vertices, to stay cheap without a GPU.

in vec4 vColor;
in vec4 vHaze;
#if defined(TEXTURED) || defined(GLOSSY)
in vec2 vUv;
#endif
#if defined(GLOSSY) || defined(LAMPS)
in vec3 vPosition;
in vec3 vNormal;
#endif
out vec4 result;

#ifdef FACADE
uniform mediump sampler2DArray mainTexture;
flat in float vLayer;
in vec3 vGlass;
#elif defined(TEXTURED)
uniform sampler2D mainTexture;
#endif

#ifdef SHADOWS
uniform highp sampler2DArrayShadow shadowMap;
in vec3 vShadowNear;
in vec3 vShadowFar;
#ifndef GLOSSY
in vec3 vShaded;
#endif

float Border(vec3 point) {
    vec2 offset = abs(point.xy - 0.5);
    return max(offset.x, offset.y) * 2.0;
}

float SunVisibility() {
    bool isNear = Border(vShadowNear) < 0.98;
    vec4 point = isNear ? vec4(vShadowNear.xy, 0.0, vShadowNear.z) : vec4(vShadowFar.xy, 1.0, vShadowFar.z);
    vec4 a = vec4(0.7, 0.3, 0.0, 0.0) * shadowScale.z, b = vec4(-0.3, 0.7, 0.0, 0.0) * shadowScale.z;
    float visible = texture(shadowMap, point + a) + texture(shadowMap, point - a) + texture(shadowMap, point + b) +
                    texture(shadowMap, point - b);
    return max(visible * 0.25, smoothstep(0.85, 1.0, Border(vShadowFar)));
}
#else
float SunVisibility() { return 1.0; }
#endif

#ifdef LAMPS
uniform int lampCount;
uniform vec4 lamps[MAX_LAMPS * 3];  // position and 1 / range squared; light and cone slope; axis and cone cosine
#ifndef GLOSSY
in vec3 vAlbedo;
#endif

vec3 LampLight(int lamp, out vec3 toLamp) {
    vec4 place = lamps[lamp * 3], light = lamps[lamp * 3 + 1], cone = lamps[lamp * 3 + 2];
    toLamp = place.xyz - vPosition;
    float distanceSquared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(distanceSquared);
    float reach = max(1.0 - distanceSquared * place.w, 0.0);
    return light.rgb * reach * reach * clamp((dot(-toLamp, cone.xyz) - cone.w) * light.w, 0.0, 1.0);
}
#endif

#ifdef SOFT
uniform highp sampler2D sceneDepth;
uniform vec4 softness;  // x: 1 / metres over which the surface fades in front of what lies behind it

float Softness() {
    float depth = texture(sceneDepth, gl_FragCoord.xy * depthRange.zw).r * 2.0 - 1.0;
    float behind = depthRange.y / (depth - depthRange.x);
    return clamp((behind - vHaze.w) * softness.x, 0.0, 1.0);
}
#endif

#ifdef GLOSSY
uniform vec4 emission;
uniform vec4 finish;  // gloss, metal, rust
#ifdef DECAL
uniform sampler2D decalTexture;
#endif
#ifdef RUST
uniform sampler2D noiseTexture;
#endif

// What a polished surface mirrors: sky with a bright band above a dark ground, blurred as the gloss falls.
vec3 Surroundings(vec3 direction, float gloss) {
    float blur = 0.03 + (1.0 - gloss) * 0.9;
    vec3 sky = SkyColor(direction);
    sky = sky * sky * 1.15 + skyLight.rgb * smoothstep(0.55 - blur, 0.6 + blur, direction.y) * 0.7;
    vec3 ground = groundLight.rgb * (0.22 - 0.5 * min(direction.y, 0.0));
    return mix(ground, sky, smoothstep(-blur, blur, direction.y));
}

float Highlight(vec3 mirrored, vec3 toLight, float gloss) {
    float sharpness = exp2(1.0 + 6.5 * gloss);
    return pow(max(dot(mirrored, toLight), 0.0), sharpness) * gloss * gloss * 1.3;
}

// Leaves the middle tones alone and rolls highlights off towards white.
vec3 Shoulder(vec3 light) {
    vec3 over = max(light - 0.75, 0.0);
    return min(light, 0.75) + over / (1.0 + 4.0 * over) + dot(over, vec3(0.04));
}

vec4 Shade(vec4 base) {
    float gloss = finish.x, metal = finish.y;
#ifdef DECAL
    vec4 decal = texture(decalTexture, vUv);
    base.rgb = mix(base.rgb, decal.rgb, decal.a);
#endif
#ifdef RUST
    vec4 noise = texture(noiseTexture, vUv * 0.9);
    float rust = smoothstep(0.0, 0.1, finish.z * 0.55 + 0.08 - noise.b);
    base.rgb = mix(base.rgb, mix(vec3(0.2, 0.11, 0.07), vec3(0.56, 0.29, 0.12), noise.a), rust);
    gloss *= 1.0 - rust;
    metal *= 1.0 - rust;
#endif
    vec3 albedo = base.rgb * base.rgb;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 view = normalize(vPosition - cameraPosition.xyz);
    vec3 mirrored = reflect(view, normal);

    float sun = SunVisibility();
    vec3 diffuse = AmbientLight(normal) + DirectLight(normal) * sun;
    vec3 shine = sunLight.rgb * sun * Highlight(mirrored, toSun.xyz, gloss);
#ifdef LAMPS
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp;
        vec3 light = LampLight(i, toLamp);
        diffuse += light * max(dot(normal, toLamp), 0.0);
        shine += light * Highlight(mirrored, toLamp, gloss);
    }
#endif
    float grazing = 1.0 - abs(dot(normal, view));
    grazing *= grazing;
    float coat = gloss * gloss * (0.045 + 0.5 * grazing * grazing);
    vec3 reflectance = mix(vec3(coat), max(albedo, coat), metal);
    vec3 light = albedo * diffuse * (1.0 - 0.85 * metal) + Surroundings(mirrored, gloss) * reflectance +
                 shine * mix(vec3(1.0), base.rgb, metal);
    return vec4(sqrt(Shoulder(light)) + emission.rgb, min(base.a + coat + shine.g, 1.0));
}
#endif

void main() {
    vec4 color = vColor;
#if defined(SHADOWS) && !defined(GLOSSY)
    color.rgb = mix(vShaded, color.rgb, SunVisibility());
#endif
#if defined(LAMPS) && !defined(GLOSSY)
    vec3 lampLight = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp;
        vec3 light = LampLight(i, toLamp);
        // Wrapped, or a head lamp would barely touch the road that it skims.
        lampLight += light * clamp(dot(vNormal, toLamp) * 0.75 + 0.25, 0.0, 1.0);
    }
    color.rgb = sqrt(color.rgb * color.rgb + vAlbedo * vAlbedo * lampLight);
#endif

#ifdef FACADE
    vec4 texel = texture(mainTexture, vec3(vUv, vLayer));
    color = vec4(texel.rgb * mix(vGlass, color.rgb, texel.a), 1.0);
#elif defined(TEXTURED)
    color *= texture(mainTexture, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef GLOSSY
    color = Shade(color);
#endif
#ifndef TRANSLUCENT
    color.a = 1.0;
#endif
#ifdef SOFT
    color.a *= Softness();
#endif

#if defined(NO_HAZE)
    result = color;
#elif defined(ADDITIVE)
    result = vec4(color.rgb, color.a * (1.0 - HazeAmount(vHaze.w)));
#else
    result = vec4(mix(color.rgb, vHaze.rgb, HazeAmount(vHaze.w)), color.a);
#endif
}
