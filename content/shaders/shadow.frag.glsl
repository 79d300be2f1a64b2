// A blob shadow on a quad: soft round darkness in "_Color" (alpha is strength).
in vec3 vUvFog;
in vec4 vColor;
uniform vec4 _Color;
out vec4 fragColor;

void main() {
    float r = length(vUvFog.xy * 2.0 - 1.0);
    float a = smoothstep(1.0, 0.25, r) * _Color.a * vColor.a * (1.0 - vUvFog.z);
    fragColor = vec4(_Color.rgb, a);
}
