// Sky: the horizon colour low down, deepening to the top colour overhead; or,
// with a sky material, its panorama "_MainTex" (longitude across, top row
// overhead) turned by "_Rotation" degrees about y and tinted by "_Tint".
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform float _Rotation;
uniform vec4 _Tint;
#endif
out vec4 fragColor;

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
#ifdef TEXTURED
    float longitude = atan(dir.x, dir.z) / 6.2831853 + _Rotation / 360.0;
    float latitude = acos(clamp(dir.y, -1.0, 1.0)) / 3.1415927;
    fragColor = vec4(texture(_MainTex, vec2(fract(longitude), latitude)).rgb * _Tint.rgb, 1.0);
#else
    float up = smoothstep(-0.02, 0.55, dir.y);
    fragColor = vec4(mix(uHorizon.rgb, uSkyTop.rgb, pow(up, 0.8)), 1.0);
#endif
}
