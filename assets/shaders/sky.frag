uniform sampler2D noiseTexture;  // r: cloud density, g: how much sun reaches that part of the cloud
uniform vec4 clouds;             // xy: drift, z: density at which a cloud begins

in vec3 vDirection;
in vec3 vSky;
out vec4 result;

void main() {
    float nearSun = max(dot(normalize(vDirection), toSun.xyz), 0.0);
    float halo = 0.012 / (1.012 - nearSun);
    vec3 color = vSky + vec3(0.55, 0.42, 0.2) * halo + clamp((nearSun - 0.9993) * 5000.0, 0.0, 1.0);

    float height = max(vDirection.y, 0.0);
    vec2 cloud = texture(noiseTexture, vDirection.xz * (0.24 / (height + 0.2)) + clouds.xy).rg;
    float cover = clamp((cloud.r - clouds.z) * 11.0, 0.0, 1.0) * clamp(height * 7.0 - 0.25, 0.0, 0.94);
    vec3 cloudColor = mix(vSky * 0.45 + vec3(0.44, 0.41, 0.45), vec3(1.0, 0.965, 0.9), cloud.g) + halo * 0.4;
    result = vec4(mix(color, cloudColor, cover), 1.0);
}
