// Particles and trails: "_TintColor" times vertex colour times "_MainTex";
// without a texture a soft round dot.
in vec2 vUv0;
in vec4 vColor;
in float vFog;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform float _SoftDot;
out vec4 fragColor;

void main() {
    vec4 c = _TintColor * vColor * texture(_MainTex, vUv0);
    if (_SoftDot > 0.5) c.a *= smoothstep(1.0, 0.4, length(vUv0 * 2.0 - 1.0));
#ifdef ADDITIVE
    fragColor = vec4(c.rgb * c.a * (1.0 - vFog), 1.0);
#else
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vFog), c.a);
#endif
}
