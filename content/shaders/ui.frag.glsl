in vec2 vUv;
in vec4 vColor;
#ifndef UNCLIPPED
in vec4 vClip;
in vec2 vPosition;
#endif
in float vGlyph;
uniform sampler2D uImage;
uniform sampler2D uGlyphs;
#ifdef TWO_IMAGES
uniform sampler2D uImage2;
#endif
out vec4 fragColor;
void main() {
#ifndef UNCLIPPED
    // A software driver pays for the mask at every pixel: a draw wholly inside its masks
    // takes the program without it.
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x > vClip.z || vPosition.y > vClip.w) discard;
#endif
    vec4 c = vColor;
#if defined(TWO_IMAGES)
    // Draws that alternate between two pictures, joined: 2 reads the second one.
    if (vGlyph > 1.5)
        c *= texture(uImage2, vUv);
    else if (vGlyph > 0.5)
        c.a *= texture(uGlyphs, vUv).r;
    else
        c *= texture(uImage, vUv);
#elif defined(IMAGES_ONLY)
    // A software driver reads both pictures for a branch on a varying: a draw without
    // glyphs reads only its own.
    c *= texture(uImage, vUv);
#else
    if (vGlyph > 0.5)
        c.a *= texture(uGlyphs, vUv).r;
    else
        c *= texture(uImage, vUv);
#endif
    if (c.a <= 0.0) discard;
    fragColor = c;
}
