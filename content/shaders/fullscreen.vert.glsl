// One triangle over the whole viewport, at the far plane. A sky also gets the
// view's ray through each corner, near plane to far: it varies linearly over the
// screen (the projection divides by depth alone), so its fragments need only
// normalize it. A dome's sky gets what is the same for every pixel worked out once
// here: the eye seen from the dome's centre, in radii, and the picture's turn.
out vec2 vNdc;
#ifdef SKY
uniform mat4 uInverseViewProjection;
out vec3 vRay;
#endif
#ifdef DOME
uniform vec4 _Dome;
uniform float _Rotation;
flat out vec3 vDomeEye;
flat out vec2 vTurn;
#endif
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vNdc = p;
#ifdef SKY
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
#endif
#ifdef DOME
    // An infinitely far dome (radius 0) is seen from its centre.
    vDomeEye = _Dome.w > 0.0 ? (uCameraPosition.xyz - _Dome.xyz) / _Dome.w : vec3(0.0);
    float turn = radians(_Rotation);
    vTurn = vec2(cos(turn), sin(turn));
#endif
    gl_Position = vec4(p, 1.0, 1.0);
}
