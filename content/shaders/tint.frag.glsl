// Full-screen multiply, for fades; blended as destination times colour.
in vec2 vNdc;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = uTint; }
