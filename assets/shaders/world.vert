#version 300 es
// Every world vertex: shapes, glyphs, particles and the background share one format and one draw.
uniform mat4 uViewProjection;

layout(location = 0) in vec2 aPosition;  // world units
layout(location = 1) in vec2 aLocal;     // shape frame, or atlas coordinate for glyphs
layout(location = 2) in vec4 aColor;     // straight RGBA
layout(location = 3) in vec3 aShape;     // half width, half height, corner radius
layout(location = 4) in float aKind;     // 0 flat, 1 rounded box, 2 glyph, 3 sprite

out vec2 vLocal;
out vec4 vColor;
flat out vec3 vShape;
flat out int vKind;

void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vKind = int(aKind + 0.5);
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
