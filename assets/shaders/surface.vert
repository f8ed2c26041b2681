// Every mesh and particle. Variants: MOVING, MATTE | GLOSSY | FACADE | UNLIT, TEXTURED, SHADOWS, LAMPS, ADDITIVE,
// SOFT (only in the fragment shader).

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndPart;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

#ifdef MOVING
uniform vec4 parts[MAX_PARTS * 4];  // for each part or instance: three matrix rows and a tint
#else
uniform vec4 tint;
#endif
uniform vec4 emission;
uniform vec4 uvTransform;

out vec4 vColor;
out vec4 vHaze;  // colour and view depth
#if defined(TEXTURED) || defined(GLOSSY)
out vec2 vUv;
#endif
#ifdef FACADE
flat out float vLayer;
out vec3 vGlass;
#endif
#if defined(GLOSSY) || defined(LAMPS)
out vec3 vPosition;
out vec3 vNormal;
#endif
#if defined(LAMPS) && !defined(GLOSSY)
out vec3 vAlbedo;
#endif
#ifdef SHADOWS
out vec3 vShadowNear;
out vec3 vShadowFar;
#ifndef GLOSSY
out vec3 vShaded;
#endif
#endif

void main() {
    vec4 world = vec4(position, 1.0);
    vec3 normal = normalAndPart.xyz;
#ifdef MOVING
    int part = (gl_InstanceID + int(normalAndPart.w)) * 4;
    vec4 x = parts[part], y = parts[part + 1], z = parts[part + 2];
    vec4 tint = parts[part + 3];
    world.xyz = vec3(dot(x, world), dot(y, world), dot(z, world));
    normal = vec3(dot(x.xyz, normal), dot(y.xyz, normal), dot(z.xyz, normal));
#endif
    normal *= inversesqrt(dot(normal, normal) + 1e-6);
    gl_Position = viewProjection * world;

    vec3 view = normalize(world.xyz - cameraPosition.xyz);
    vHaze = vec4(SkyColor(view), gl_Position.w);
    vColor = color * tint;

#if defined(TEXTURED) || defined(GLOSSY)
    vUv = uv * uvTransform.xy + uvTransform.zw;
#endif
#if defined(GLOSSY) || defined(LAMPS)
    vPosition = world.xyz;
    vNormal = normal;
#endif
#if defined(LAMPS) && !defined(GLOSSY)
    vAlbedo = vColor.rgb;
#endif

#ifdef SHADOWS
    // Looking up from a point just off the surface keeps it from shadowing itself.
    vShadowNear = (shadowProjection[0] * vec4(world.xyz + normal * shadowScale.x * 1.6, 1.0)).xyz;
    vShadowFar = (shadowProjection[1] * vec4(world.xyz + normal * shadowScale.y * 1.6, 1.0)).xyz;
#endif

#if defined(MATTE) || defined(FACADE)
    vec3 ambient = AmbientLight(normal);
    vec3 lit = sqrt(ambient + DirectLight(normal));
    vec3 shaded = sqrt(ambient);
#ifdef FACADE
    vLayer = floor(uv.x / LAYER_STRIDE + 0.5);
    vUv.x -= vLayer * LAYER_STRIDE;
    vec3 mirrored = reflect(view, normal);
    vGlass = SkyColor(vec3(mirrored.x, abs(mirrored.y) * 0.7 + 0.12, mirrored.z)) * (0.62 + 0.45 * lit);
    vGlass = mix(vGlass, vGlass.ggg * color.rgb * 1.25, 0.4);  // panes take on some of their building's colour
    lit = mix(vec3(1.1), lit, color.a);
    shaded = mix(vec3(1.1), shaded, color.a);
#endif
#ifdef SHADOWS
    vShaded = vColor.rgb * shaded + emission.rgb;
#endif
    vColor.rgb = vColor.rgb * lit + emission.rgb;
#elif defined(UNLIT)
    vColor.rgb += emission.rgb;
#endif
}
