#version 300 es
// The screen effects, one pass per PASS value (set by the material):
//   0 composite: the picture with every effect whose keyword is defined, and the volume's flash;
//     with OVER_SCENE only what the vignette, the grain and the flash lay over the picture, as a
//     premultiplied colour blended onto the scene (the picture itself is not read)
//   1 bloom resample: a four-tap tent between two sizes of the bloom chain
//   2 bloom prefilter: the bright part of the picture, at the chain's first size
//   3 blur: a four-tap spread of the picture, run in both directions of each blur iteration
precision highp float;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height

in vec2 uv;
out vec4 fragColor;

float luminance(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }

vec3 fourTaps(vec2 at, float spread) {
    vec2 d = _MainTex_TexelSize.xy * (spread + 0.5);
    return 0.25 * (texture(_MainTex, at + vec2(-d.x, -d.y)).rgb + texture(_MainTex, at + vec2(d.x, -d.y)).rgb +
                   texture(_MainTex, at + vec2(-d.x, d.y)).rgb + texture(_MainTex, at + vec2(d.x, d.y)).rgb);
}

#if PASS == 0

#ifdef USE_BLOOM
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
#endif
#ifdef USE_ABERRATION
uniform float _AberrationOffset;
#endif
#ifdef USE_ADJUSTMENTS
uniform float _Saturation;
uniform float _Contrast;
uniform float _Brightness;
#endif
#ifdef USE_VIGNETTE
uniform vec4 _VignetteColor;
uniform float _VignetteRadius;  // written negated
uniform float _VignetteIntensity;
#endif
#ifdef USE_GRAIN
uniform vec4 _GrainColor;
uniform float _GrainIntensity;
uniform float _Time;
#endif
#ifdef USE_SCREEN_OUTLINE
uniform vec4 _ScreenOutlineColor;
uniform float _ScreenOutlineOffset;  // written negated
uniform float _ScreenOutlineThreshold;
#endif
uniform vec4 _VolumeColor;  // the flash of the strongest volume; alpha is its cover

// A fast hash of a pixel (and the frame) to [0, 1): a few multiplies instead of a sine, which a
// software rasterizer pays dearly for at every pixel.
float grainNoise(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// What the vignette, the grain and the volume's flash lay over the picture, in that order, as one
// colour premultiplied by its cover: the picture c becomes c * (1 - over.a) + over.rgb, which is
// each effect's mix one after the other.
vec4 laidOver() {
    vec4 over = vec4(0.0);
#ifdef USE_VIGNETTE
    // 0 at the centre, 1 at a corner; the radius is where the darkening is complete.
    float d = length(uv - 0.5) * 1.41421356;
    float v = clamp(smoothstep(0.25, 1.0, d / max(-_VignetteRadius, 0.01)) * _VignetteIntensity, 0.0, 1.0);
    over = over * (1.0 - v) + vec4(_VignetteColor.rgb, 1.0) * v;
#endif
#ifdef USE_GRAIN
    float g = clamp(grainNoise(floor(gl_FragCoord.xy) + fract(_Time) * 61.0) * _GrainIntensity * 0.2, 0.0, 1.0);
    over = over * (1.0 - g) + vec4(_GrainColor.rgb, 1.0) * g;
#endif
    float w = clamp(_VolumeColor.a, 0.0, 1.0);
    return over * (1.0 - w) + vec4(_VolumeColor.rgb, 1.0) * w;
}

#ifdef OVER_SCENE

void main() { fragColor = clamp(laidOver(), 0.0, 1.0); }

#else

void main() {
    // Every fetch here runs for each pixel of the screen: the centre's is shared by the effects.
    vec3 centre = texture(_MainTex, uv).rgb;
    vec3 c = centre;
#ifdef USE_ABERRATION
    // Red and blue pulled apart along the line from the centre, strongest at the edges.
    vec2 shift = (uv - 0.5) * _AberrationOffset * 2.0;
    c = vec3(texture(_MainTex, uv + shift).r, centre.g, texture(_MainTex, uv - shift).b);
#endif
#ifdef USE_SCREEN_OUTLINE
    // The world is drawn flat in sorting order, so the outline follows the picture's edges: a
    // change of brightness across the offset (a fraction of the height) larger than the threshold.
    vec2 o = vec2(-_ScreenOutlineOffset) * vec2(_MainTex_TexelSize.w * _MainTex_TexelSize.x, 1.0);
    float here = luminance(centre);
    float dx = luminance(texture(_MainTex, uv + vec2(o.x, 0.0)).rgb) - here;
    float dy = luminance(texture(_MainTex, uv + vec2(0.0, o.y)).rgb) - here;
    float edge = step(_ScreenOutlineThreshold, abs(dx) + abs(dy));
    c = mix(c, _ScreenOutlineColor.rgb, edge * _ScreenOutlineColor.a);
#endif
#ifdef USE_BLOOM
    c += texture(_BloomTex, uv).rgb * _BloomIntensity;
#endif
#ifdef USE_ADJUSTMENTS
    c = (c - 0.5) * _Contrast + 0.5 + _Brightness;
    c = mix(vec3(luminance(c)), c, _Saturation);
#endif
    vec4 over = laidOver();
    fragColor = vec4(clamp(c * (1.0 - over.a) + over.rgb, 0.0, 1.0), 1.0);
}

#endif

#elif PASS == 1

uniform float _BloomOffset;

void main() { fragColor = vec4(fourTaps(uv, _BloomOffset), 1.0); }

#elif PASS == 2

uniform float _BloomThreshold;

void main() {
    vec3 c = fourTaps(uv, 0.5);
    // A soft knee: what is brighter than the threshold keeps the part above it, in its own hue.
    float l = luminance(c);
    fragColor = vec4(c * (max(l - _BloomThreshold, 0.0) / max(l, 1e-4)), 1.0);
}

#else

uniform float _BlurOffset;

void main() { fragColor = vec4(fourTaps(uv, _BlurOffset), 1.0); }

#endif
