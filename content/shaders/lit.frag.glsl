// The one lit shader: vertex colours carry albedo and baked occlusion.
in vec3 vNormal;
in vec3 vToEye;
in vec4 vColor;
in vec3 vUvFog;
uniform vec4 _Color;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif
out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 albedo = _Color * vColor;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUvFog.xy);
#endif
    vec3 c = toyLight(albedo.rgb, n, normalize(vToEye));
    fragColor = vec4(mix(c, uHorizon.rgb, vUvFog.z), albedo.a);
}
