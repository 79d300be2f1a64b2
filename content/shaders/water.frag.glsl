// River water. U of the first UV set runs 0..1 across the river: deep blue in
// the middle, turquoise at the banks, foam along the edges; glints drift with
// time and "_WaveOffset"; "_Wake" (x, z of the runner, spread, strength) draws
// the two white lines a board leaves behind it.
in vec3 vToEye;
in vec4 vColor;
in vec3 vUvFog;
uniform vec4 _Color;
uniform vec4 _DeepColor;
uniform vec4 _BankColor;
uniform vec4 _FoamColor;
uniform vec4 _WaveOffset;
uniform vec4 _Wake;
out vec4 fragColor;

// Three cheap hashes of a cell at once, without sin (software drivers pay
// for every transcendental and every instruction).
vec3 hash3(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yxz + 33.33);
    return fract((q.xxy + q.yzz) * q.zyx);
}

// A sine wave of period 2π shaped by a parabola: the bank foam's wobble
// needs the shape, not the exact function.
float wave(float x) {
    float t = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;  // -1..1 over one period
    return 4.0 * t * (1.0 - abs(t));
}

float glint(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    vec3 h = hash3(cell);
    vec2 d = (f - (h.xy - 0.5) * 0.5) * vec2(1.0, 2.4);
    float on = step(0.45, h.z);
    return on * smoothstep(0.16, 0.11, length(d));
}

void main() {
    vec3 vWorld = uCameraPosition.xyz - vToEye;
    float time = uCameraPosition.w;
    float across = abs(vUvFog.xy.x - 0.5) * 2.0;  // 0 middle, 1 bank
    vec3 c = mix(_DeepColor.rgb, _BankColor.rgb, smoothstep(0.15, 0.95, across));
    vec2 drift = vec2(0.0, time * 0.35) + _WaveOffset.xy * 6.0;
    float g = glint(vWorld.xz * vec2(0.55, 0.22) + drift);
    g = max(g, 0.7 * glint(vWorld.xz * vec2(0.9, 0.4) + drift * 1.6 + 3.0));
    c = mix(c, _FoamColor.rgb * 0.9 + c * 0.1, g * 0.55);
    float wobble = wave(vWorld.z * 0.35 + time * 1.7) * 0.025 + wave(vWorld.z * 1.1 - time * 2.3) * 0.012;
    float foam = smoothstep(0.90, 0.94, across + wobble);
    // Without a branch, which a software driver takes both ways and pays to mask: ahead of
    // the board the fade is 0, and without a wake (strength 0) so is what it adds.
    float behind = _Wake.y - vWorld.z;
    float side = abs(abs(vWorld.x - _Wake.x) - (0.55 + behind * _Wake.z));
    float fade = behind > 0.0 ? clamp(1.0 - behind / 18.0, 0.0, 1.0) : 0.0;
    foam = max(foam, smoothstep(0.32, 0.12, side) * fade * _Wake.w);
    c = mix(c, _FoamColor.rgb, foam);
    c *= _Color.rgb * vColor.rgb;
    fragColor = vec4(mix(c, uHorizon.rgb, vUvFog.z), 1.0);
}
