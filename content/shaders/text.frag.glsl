// Text in the world: the glyph atlas's coverage times colour.
in vec2 vUv0;
in vec4 vColor;
in float vFog;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
    vec4 c = _Color * vColor;
    c.a *= texture(_MainTex, vUv0).r;
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vFog), c.a);
}
