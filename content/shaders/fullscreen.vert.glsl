// One triangle over the whole viewport, at the far plane. A sky also gets the
// view's ray through each corner, near plane to far: it varies linearly over the
// screen (the projection divides by depth alone), so its fragments need only
// normalize it. A dome's sky is drawn as a grid of SKY_GRID_COLUMNS × SKY_GRID_ROWS
// cells over the viewport instead, and works out at the grid's corners all that
// varies smoothly over the screen (the plain sky's colour, where the view meets the
// dome and how far the picture has thinned out there): its fragments only read the
// picture and lay it over the colour.
out vec2 vNdc;
#ifdef SKY
uniform mat4 uInverseViewProjection;
#ifndef DOME
out vec3 vRay;
#endif
#endif
#ifdef DOME
uniform vec4 _Dome;
uniform float _Rotation;
uniform float _Tiles;
out vec3 vPlain;
out vec3 vUvFade;
#endif
void main() {
#ifdef DOME
    // Two triangles a cell, corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    int cell = gl_VertexID / 6, corner = gl_VertexID - cell * 6;
    int cx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int cy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 p = vec2(float(cell % SKY_GRID_COLUMNS + cx) / float(SKY_GRID_COLUMNS),
                  float(cell / SKY_GRID_COLUMNS + cy) / float(SKY_GRID_ROWS)) * 2.0 - 1.0;
#else
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
#endif
    vNdc = p;
#ifdef SKY
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec3 ray = far.xyz / far.w - near.xyz / near.w;
#ifdef DOME
    vec3 dir = normalize(ray);
    vPlain = skyPlain(dir);
    // An infinitely far dome (radius 0) is seen from its centre. Where the view meets
    // the dome, seen from its centre, in radii.
    vec3 eye = _Dome.w > 0.0 ? (uCameraPosition.xyz - _Dome.xyz) / _Dome.w : vec3(0.0);
    float b = dot(eye, dir);
    float t = -b + sqrt(max(b * b - dot(eye, eye) + 1.0, 0.0));
    vec3 n = eye + t * dir;
    float turn = radians(_Rotation);
    vec2 across = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * n.xz;
    // Flattened towards the horizon, as a layer of cloud over a wide plain looks.
    vUvFade = vec3(across / (n.y + 0.3) * (_Tiles * 0.5) + 0.5, smoothstep(0.0, 0.14, n.y));
#else
    vRay = ray;
#endif
#endif
    gl_Position = vec4(p, 1.0, 1.0);
}
