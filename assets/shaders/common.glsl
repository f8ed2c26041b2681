// Put in front of every scene shader. Light is computed in linear space and colours are stored with a gamma of 2,
// so a stored colour times the square root of the light is the colour to show.

precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 shadowProjection[2];  // near and far cascade, world to 0..1
    vec4 cameraPosition;
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenithColor;
    vec4 horizonColor;
    vec4 sunGlowColor;
    vec4 hazeRange;    // x: depth where haze begins, y: 1 / its length
    vec4 shadowScale;  // xy: metres a texel in each cascade, z: 1 / texels a side
    vec4 depthRange;   // xy: a and b of depth in metres = b / (depth in -1..1 - a); zw: 1 / pixels a side
};

// The cloudless sky. Haze uses it too, so that a far building melts into what is behind it.
vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    float sunward = dot(direction, toSun.xyz) * 0.5 + 0.5;
    sunward *= sunward;
    vec3 horizon = mix(horizonColor.rgb, sunGlowColor.rgb, sunward * sunward);
    return mix(zenithColor.rgb, horizon, low * mix(low, 1.0, sunward * 0.6));
}

float HazeAmount(float depth) {
    return clamp((depth - hazeRange.x) * hazeRange.y, 0.0, 1.0);
}

vec3 AmbientLight(vec3 normal) {
    // Walls that face the bright half of the sky get more of it, which keeps shaded corners apart.
    float bright = 1.0 + 0.22 * (normal.x * toSun.x + normal.z * toSun.z) + 0.08 * normal.x;
    return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.35 + 0.65) * bright;
}

vec3 DirectLight(vec3 normal) {
    float facing = max(dot(normal, toSun.xyz), 0.0);
    // A low sun would leave the ground dull; the curve lifts grazing light.
    return sunLight.rgb * facing * (1.7 - 0.7 * facing);
}
