// Particles and trails: "_TintColor" times vertex colour times "_MainTex";
// without a texture a soft round dot.
in vec3 vUvFog;
in vec4 vColor;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform float _SoftDot;
out vec4 fragColor;

void main() {
    vec4 c = _TintColor * vColor * texture(_MainTex, vUvFog.xy);
    if (_SoftDot > 0.5) c.a *= smoothstep(1.0, 0.4, length(vUvFog.xy * 2.0 - 1.0));
#ifdef ADDITIVE
    fragColor = vec4(c.rgb * c.a * (1.0 - vUvFog.z), 1.0);
#else
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vUvFog.z), c.a);
#endif
}
