// Flat triangles in pixels, y up.

layout(location = 0) in vec2 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform vec4 pixelToClip;

out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = color;
    vUv = uv;
    gl_Position = vec4(position * pixelToClip.xy + pixelToClip.zw, 0.0, 1.0);
}
