// Sky: the horizon colour low down, deepening to the top colour overhead.
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
out vec4 fragColor;

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = smoothstep(-0.02, 0.55, dir.y);
    fragColor = vec4(mix(uHorizon.rgb, uSkyTop.rgb, pow(up, 0.8)), 1.0);
}
