// Colour times texture, no light; fogged like everything else.
in vec2 vUv0;
in vec4 vColor;
in float vFog;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
    vec4 c = _Color * vColor * texture(_MainTex, vUv0);
#ifdef ALPHA_TEST
    if (c.a < 0.5) discard;
#endif
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vFog), c.a);
}
