// The one lit shader: vertex colours carry albedo and baked occlusion; the light, the
// rim and the fog come lit from the vertices.
// Untextured, the vertices hand over the final colour alone: one output less for the
// driver to set up on every triangle.
in vec4 vColor;
#ifdef TEXTURED
in vec3 vAdd;
in vec2 vUv;
uniform sampler2D _MainTex;
#endif
out vec4 fragColor;

void main() {
#ifdef TEXTURED
    vec4 c = vColor * texture(_MainTex, vUv);
    fragColor = vec4(c.rgb + vAdd, c.a);
#else
    fragColor = vColor;
#endif
}
