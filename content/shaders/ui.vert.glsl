// Interface quads: positions in the canvas camera's space, a clip rectangle per vertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;  // x0, y0, x1, y1
layout(location = 4) in float aGlyph;  // 0: image, 1: glyph atlas, 2: a second image
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
#ifndef UNCLIPPED
out vec4 vClip;
out vec2 vPosition;
#endif
out float vGlyph;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
#ifndef UNCLIPPED
    vClip = aClip;
    vPosition = aPosition.xy;
#endif
    vGlyph = aGlyph;
}
