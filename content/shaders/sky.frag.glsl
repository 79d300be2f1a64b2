// Sky: the horizon colour low down, deepening to the top colour overhead. A sky
// material's picture "_MainTex", tinted by "_Tint", lies over that by its alpha
// (an opaque one hides it), turned by "_Rotation" degrees about y: a panorama
// (longitude across, top row overhead), or with DOME a picture spread over a
// dome, "_Tiles" times from side to side, that thins out towards the horizon.
// "_Dome" is the dome's centre and radius (0: infinitely far).
in vec3 vRay;
#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform float _Rotation;
uniform vec4 _Tint;
#endif
#ifdef DOME
uniform float _Tiles;
flat in vec3 vDomeEye;
flat in vec2 vTurn;
#endif
out vec4 fragColor;

void main() {
    vec3 dir = normalize(vRay);
    float up = smoothstep(-0.02, 0.55, dir.y);
    vec3 plain = mix(uHorizon.rgb, uSkyTop.rgb, pow(up, 0.8));
#if defined(DOME)
    // Where the view meets the dome, seen from its centre, in radii.
    float b = dot(vDomeEye, dir);
    float t = -b + sqrt(max(b * b - dot(vDomeEye, vDomeEye) + 1.0, 0.0));
    vec3 n = vDomeEye + t * dir;
    vec2 across = mat2(vTurn.x, vTurn.y, -vTurn.y, vTurn.x) * n.xz;
    // Flattened towards the horizon, as a layer of cloud over a wide plain looks.
    vec2 uv = across / (n.y + 0.3) * (_Tiles * 0.5) + 0.5;
    vec4 picture = texture(_MainTex, uv) * _Tint;
    picture.a *= smoothstep(0.0, 0.14, n.y);
    fragColor = vec4(mix(plain, picture.rgb, picture.a), 1.0);
#elif defined(TEXTURED)
    float longitude = atan(dir.x, dir.z) / 6.2831853 + _Rotation / 360.0;
    float latitude = acos(clamp(dir.y, -1.0, 1.0)) / 3.1415927;
    vec4 picture = texture(_MainTex, vec2(fract(longitude), latitude)) * _Tint;
    fragColor = vec4(mix(plain, picture.rgb, picture.a), 1.0);
#else
    fragColor = vec4(plain, 1.0);
#endif
}
