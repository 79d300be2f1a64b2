// Sky: the horizon colour low down, deepening to the top colour overhead. A sky
// material's picture "_MainTex", tinted by "_Tint", lies over that by its alpha
// (an opaque one hides it), turned by "_Rotation" degrees about y: a panorama
// (longitude across, top row overhead), or with DOME a picture spread over a
// dome, "_Tiles" times from side to side, that thins out towards the horizon.
// "_Dome" is the dome's centre and radius (0: infinitely far). A dome's colour,
// where it is met and how thin its picture is there come from the grid's corners
// (fullscreen.vert.glsl).
#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform vec4 _Tint;
#endif
#ifdef DOME
in vec3 vPlain;
in vec3 vUvFade;
#else
in vec3 vRay;
#ifdef TEXTURED
uniform float _Rotation;
#endif
#endif
out vec4 fragColor;

void main() {
#if defined(DOME)
    vec4 picture = texture(_MainTex, vUvFade.xy) * _Tint;
    picture.a *= vUvFade.z;
    fragColor = vec4(mix(vPlain, picture.rgb, picture.a), 1.0);
#else
    vec3 dir = normalize(vRay);
    vec3 plain = skyPlain(dir);
#if defined(TEXTURED)
    float longitude = atan(dir.x, dir.z) / 6.2831853 + _Rotation / 360.0;
    float latitude = acos(clamp(dir.y, -1.0, 1.0)) / 3.1415927;
    vec4 picture = texture(_MainTex, vec2(fract(longitude), latitude)) * _Tint;
    fragColor = vec4(mix(plain, picture.rgb, picture.a), 1.0);
#else
    fragColor = vec4(plain, 1.0);
#endif
#endif
}
