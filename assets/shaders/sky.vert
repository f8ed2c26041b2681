// A dome around the camera, on the far plane.

layout(location = 0) in vec3 position;

out vec3 vDirection;
out vec3 vSky;

void main() {
    vDirection = position;
    vSky = SkyColor(position);
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
