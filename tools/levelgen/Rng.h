// SPDX-License-Identifier: MIT
#pragma once
// Deterministic random numbers: the same seed gives the same levels on every machine,
// so no standard distribution (their results differ between libraries) is used.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lvl {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}

    uint64_t next() {
        // splitmix64
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly; the result is at least 0 and below
    // 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // For n of 0 or less no number is drawn, so the state stays as it was.
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return unit() < p; }
    double sign() { return chance(0.5) ? 1.0 : -1.0; }

    template <class T>
    const T& pick(const std::vector<T>& v) {
        // v needs at least one element: below(0) gives 0, which is no valid index then.
        return v[std::size_t(below(int(v.size())))];
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            std::size_t j = std::size_t(below(int(i)));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    uint64_t m_state;
};

inline uint64_t mixSeed(uint64_t a, uint64_t b) {
    Rng r(a * 0x100000001B3ull ^ (b + 0x51ED270B27ull));
    r.next();
    return r.next();
}

}  // namespace lvl
