// The one lit shader: vertex colours carry albedo and baked occlusion; the light, the
// rim and the fog come lit from the vertices.
in vec4 vColor;
in vec3 vAdd;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D _MainTex;
#endif
out vec4 fragColor;

void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(_MainTex, vUv);
#endif
    fragColor = vec4(c.rgb + vAdd, c.a);
}
