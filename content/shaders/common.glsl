// Shared by every scene shader: the frame's camera, light and fog, and the
// world bend. Linear colours throughout.
layout(std140) uniform Frame {
    mat4 uView;
    mat4 uProjection;
    vec4 uCameraPosition;  // xyz; w: seconds since start
    vec4 uLightDirection;  // xyz towards the light; w: rim strength
    vec4 uLightColor;
    vec4 uShadeColor;
    vec4 uHorizon;         // fog and lower sky colour
    vec4 uSkyTop;
    vec4 uFog;             // start, end, on (0 or 1), unused
};

// "_Offset".xy is the shift in units at depth "_Distance"; it grows with depth squared.
vec3 bendView(vec3 p, vec4 offset, float distance) {
    float d = max(p.z, 0.0) / max(distance, 0.001);
    return vec3(p.xy + offset.xy * d * d, p.z);
}

float fogAmount(float viewDistance) {
    return uFog.z * clamp((viewDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
}

// The toy look: a soft terminator between a cool shade and a warm light, and a faint rim.
// `lit` is the albedo under the light, `rim` the glow added over it (and over any texture).
void toyLight(vec3 albedo, vec3 n, vec3 toEye, out vec3 lit, out vec3 rim) {
    float t = smoothstep(-0.25, 0.55, dot(n, uLightDirection.xyz));
    lit = albedo * mix(uShadeColor.rgb, uLightColor.rgb, t);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    rim = (edge * edge * edge * uLightDirection.w) * mix(uHorizon.rgb, vec3(1.0), 0.5);
}

// The plain sky's colour in a direction of the view (normalized).
vec3 skyPlain(vec3 dir) {
    float up = smoothstep(-0.02, 0.55, dir.y);
    return mix(uHorizon.rgb, uSkyTop.rgb, pow(up, 0.8));
}
