// Text in the world: the glyph atlas's coverage times colour.
in vec3 vUvFog;
in vec4 vColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
    vec4 c = _Color * vColor;
    c.a *= texture(_MainTex, vUvFog.xy).r;
    fragColor = vec4(mix(c.rgb, uHorizon.rgb, vUvFog.z), c.a);
}
