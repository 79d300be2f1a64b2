// Colour times texture, no light; fogged like everything else.
in vec3 vUvFog;
in vec4 vColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
    vec4 c = _Color * vColor * texture(_MainTex, vUvFog.xy);
#ifdef ALPHA_TEST
    if (c.a < 0.5) discard;
#endif
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vUvFog.z), c.a);
}
