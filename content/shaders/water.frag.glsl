// River water. U of the first UV set runs 0..1 across the river: deep blue in
// the middle, turquoise at the banks, foam along the edges; glints drift with
// time and "_WaveOffset"; "_Wake" (x, z of the runner, spread, strength) draws
// the two white lines a board leaves behind it.
//
// Every pixel of the river runs this, and a software driver pays for each
// operation, so it is kept short: one layer of glints in two sizes, integer
// hashes, no square roots, straight ramps where an edge is a few pixels wide,
// and the steps towards the foam colour folded into one.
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

// Three hashes of a cell in 0..1, from a few integer operations.
vec3 hash3(vec2 cell) {
    uvec2 q = uvec2(ivec2(cell));
    uint n = (q.x * 1597334677u) ^ (q.y * 3812015801u);
    n = (n ^ (n >> 15)) * 2246822519u;
    return vec3(ivec3(uvec3(n, n >> 10, n >> 20) & 1023u)) * (1.0 / 1024.0);
}

// A sine wave of period 2π shaped by a parabola: the bank foam's wobble
// needs the shape, not the exact function.
float wave(float x) {
    float t = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;  // -1..1 over one period
    return 4.0 * t * (1.0 - abs(t));
}

// Glints in cells of 1.1 × 2.5 units: three in four cells hold one, a small ellipse
// jittered about the middle; one in four of those is larger and brighter.
float glints(vec2 p) {
    vec2 cell = floor(p);
    vec3 h = hash3(cell);
    vec2 d = (p - cell - 0.28 - h.xy * 0.44) * vec2(1.0, 2.4);
    float big = step(0.817, h.z);
    // From full at the inner radius to nothing at the outer one, over the squared
    // distance: radius 0.11 to 0.16 for the small, 0.18 to 0.26 for the large.
    float outer = 0.0256 + big * 0.042, slope = 74.1 - big * 45.7;
    float shape = clamp((outer - dot(d, d)) * slope, 0.0, 1.0);
    return step(0.267, h.z) * shape * (0.7 + big * 0.3);
}

void main() {
    vec2 xz = uCameraPosition.xz - vToEye.xz;
    float time = uCameraPosition.w;
    float across = abs(vUvFog.x - 0.5) * 2.0;  // 0 middle, 1 bank
    vec3 c = mix(_DeepColor.rgb, _BankColor.rgb, smoothstep(0.15, 0.95, across));
    vec2 drift = vec2(0.0, time * 0.56) + _WaveOffset.xy * 9.6;
    float g = glints(xz * vec2(0.9, 0.4) + drift);
    float wobble = wave(xz.y * 0.35 + time * 1.7) * 0.025 + wave(xz.y * 1.1 - time * 2.3) * 0.012;
    float foam = clamp((across + wobble - 0.90) * 25.0, 0.0, 1.0);
    // Without a branch, which a software driver takes both ways and pays to mask: ahead of
    // the board the fade is 0, and without a wake (strength 0) so is what it adds.
    float behind = _Wake.y - xz.y;
    float side = abs(abs(xz.x - _Wake.x) - (0.55 + behind * _Wake.z));
    float fade = behind > 0.0 ? clamp(1.0 - behind / 18.0, 0.0, 1.0) : 0.0;
    foam = max(foam, clamp((0.32 - side) * 5.0, 0.0, 1.0) * fade * _Wake.w);
    // A glint moves 0.495 of the way to the foam colour, then the foam the rest:
    // one step of 1 - (1 - a)(1 - b).
    float a = g * 0.495;
    c = mix(c, _FoamColor.rgb, a + foam - a * foam);
    c *= _Color.rgb * vColor.rgb;
    fragColor = vec4(mix(c, uHorizon.rgb, vUvFog.z), 1.0);
}
