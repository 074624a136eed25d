#version 300 es
precision highp float;

uniform sampler2D uGlyphAtlas;  // distance to the outline; 0.5 on it, more inside
uniform sampler2D uSprite;      // the picture of sprite vertices

in vec2 vLocal;
in vec4 vColor;
flat in vec3 vShape;
flat in int vKind;

out vec4 fragColor;

// Signed distance from p to a box of half size b with corners rounded by r (negative inside).
float roundedBoxDistance(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    float coverage = 1.0;
    if (vKind == 1) {
        float d = roundedBoxDistance(vLocal, vShape.xy, vShape.z);
        // The distance's change from one pixel to the next holds the zoom and the object's scale on
        // each axis, so the edge stays one pixel wide on stretched walls and squashed balls too.
        float pixel = max(length(vec2(dFdx(d), dFdy(d))), 1e-6);
        coverage = clamp(0.5 - d / pixel, 0.0, 1.0);
    } else if (vKind == 2) {
        float distance = texture(uGlyphAtlas, vLocal).r;
        // The same one-pixel edge for glyphs, the same along slanted strokes as along straight ones.
        // vShape.x moves the edge outwards: outlines are the same glyph drawn bolder underneath.
        float pixel = max(length(vec2(dFdx(distance), dFdy(distance))), 1e-4);
        coverage = clamp(0.5 + (distance - (0.5 - vShape.x)) / pixel, 0.0, 1.0);
    } else if (vKind == 3) {
        vec4 texel = texture(uSprite, vLocal);
        if (texel.a <= 0.0) discard;
        fragColor = vec4(vColor.rgb * texel.rgb, vColor.a * texel.a);
        return;
    }
    if (coverage <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
