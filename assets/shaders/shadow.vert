// Depth as the sun sees it.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndPart;

uniform int cascade;
#ifdef MOVING
uniform vec4 parts[MAX_PARTS * 4];
#endif

void main() {
    vec4 world = vec4(position, 1.0);
#ifdef MOVING
    int part = (gl_InstanceID + int(normalAndPart.w)) * 4;
    world.xyz = vec3(dot(parts[part], world), dot(parts[part + 1], world), dot(parts[part + 2], world));
#endif
    gl_Position = vec4((shadowProjection[cascade] * world).xyz * 2.0 - 1.0, 1.0);
}
