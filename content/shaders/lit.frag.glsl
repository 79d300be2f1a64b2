// The one lit shader: vertex colours carry albedo and baked occlusion.
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv0;
in vec2 vUv1;
in vec4 vColor;
in float vFog;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition.xyz - vWorld);
    vec4 albedo = _Color * vColor * texture(_MainTex, vUv0);
    vec3 c = toyLight(albedo.rgb, n, toEye);
    fragColor = vec4(mix(c, uHorizon.rgb, vFog), albedo.a);
}
