// Variants: TEXTURED, DISTANCE_FIELD, ROUNDED.

uniform sampler2D mainTexture;
uniform vec4 field;       // x: the value on a glyph's edge, y: extra blur
uniform vec4 clipBox;     // centre and half size, pixels
uniform vec4 clipRadius;  // x: pixels

in vec4 vColor;
in vec2 vUv;
out vec4 result;

void main() {
    result = vColor;
#if defined(DISTANCE_FIELD)
    float value = texture(mainTexture, vUv).a;
    float width = length(vec2(dFdx(value), dFdy(value))) * 1.15 + field.y + 1e-4;
    result.a *= clamp((value - field.x) / width + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    result *= texture(mainTexture, vUv);
#endif
#ifdef ROUNDED
    vec2 corner = max(abs(gl_FragCoord.xy - clipBox.xy) - clipBox.zw + clipRadius.x, 0.0);
    result.a *= clamp(clipRadius.x - length(corner) + 0.5, 0.0, 1.0);
#endif
}
