// Every scene mesh: static, instanced (the model matrix is an attribute) or skinned.
// Varyings are few on purpose: software drivers pay for each one per triangle.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in mat4 aModel;

uniform vec4 _Offset;
uniform float _Distance;
uniform vec4 _MainTexOffset;  // xy: scrolls the first UV set (scrolling water, belts)
uniform float _FogReach;      // the fog stands this many times farther off (far landmarks); 1 by default
#ifdef SKINNED
uniform vec4 uBones[MAX_BONES * 3];  // rows of 3 × 4 matrices
mat4 bone(float index) {
    int i = int(index) * 3;
    return transpose(mat4(uBones[i], uBones[i + 1], uBones[i + 2], vec4(0, 0, 0, 1)));
}
#endif

#ifdef LIT
// Lit meshes are lit at their vertices: the toy props' normals hardly turn across a
// triangle, and the pixels then only add the fog and the texture.
uniform vec4 _Color;
uniform float _Cull;  // 0: double-sided, the side facing the eye is lit
#ifdef TEXTURED
out vec4 vColor;  // lit albedo, already faded by the fog; alpha
out vec3 vAdd;    // the rim and the fog colour, added after the texture
out vec2 vUv;
#else
out vec4 vColor;  // the final colour: with no texture between them, the rim and the fog add here
#endif
#else
out vec3 vNormal;   // world space
out vec3 vToEye;    // world space, not normalised
out vec4 vColor;
out vec3 vUvFog;    // first UV set, then the fog amount
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat4 skin = bone(aBones.x) * aWeights.x + bone(aBones.y) * aWeights.y + bone(aBones.z) * aWeights.z +
                bone(aBones.w) * aWeights.w;
    local = skin * local;
    normal = mat3(skin) * normal;
#endif
    vec4 world = aModel * local;
    // The model matrix stands in for the normal matrix: fine for the uniform scales of toy props.
    vec3 worldNormal = mat3(aModel) * normal;
    vec3 toEye = uCameraPosition.xyz - world.xyz;
    vec3 view = bendView((uView * world).xyz, _Offset, _Distance);
    gl_Position = uProjection * vec4(view, 1.0);
    float fog = fogAmount(length(view) / max(_FogReach, 0.01));
#ifdef LIT
    vec3 n = normalize(worldNormal);
    vec3 e = normalize(toEye);
    if (_Cull == 0.0 && dot(n, e) < 0.0) n = -n;
    vec4 albedo = _Color * aColor;
    vec3 lit, rim;
    toyLight(albedo.rgb, n, e, lit, rim);
#ifdef TEXTURED
    vColor = vec4(lit * (1.0 - fog), albedo.a);
    vAdd = mix(rim, uHorizon.rgb, fog);
    vUv = aUv0 + _MainTexOffset.xy;
#else
    vColor = vec4(lit * (1.0 - fog) + mix(rim, uHorizon.rgb, fog), albedo.a);
#endif
#else
    vNormal = worldNormal;
    vToEye = toEye;
    vUvFog = vec3(aUv0 + _MainTexOffset.xy, fog);
    vColor = aColor;
#endif
}
