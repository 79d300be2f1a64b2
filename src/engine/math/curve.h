// A keyed curve: values at times, joined by cubic Hermite segments whose
// slopes are the keys' tangents. Used for eases, spawn rates, animation.
#pragma once

#include <vector>

#include <cmath>

/// One key. Tangents are slopes in value per unit time; an infinite tangent
/// holds the value until the next key (a step).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// What a curve does outside its first and last key.
enum class CurveWrap : unsigned char {
    Clamp,     ///< Holds the end value.
    Loop,      ///< Starts again from the first key.
    PingPong,  ///< Runs back and forth.
};

class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: slow in, slow out.
    static Curve easeInOut(float t0, float v0, float t1, float v1);
    static Curve constant(float value);

    /// The value at `time`; 0 for an empty curve.
    float evaluate(float time) const;

    /// Inserts a key in time order and returns its index. A key at the same
    /// time as an existing one replaces it.
    int addKey(const CurveKey& key);
    void removeKey(int index);
    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    CurveWrap before = CurveWrap::Clamp;
    CurveWrap after = CurveWrap::Clamp;

private:
    float wrapTime(float time) const;

    std::vector<CurveKey> keys_;
};
