#include "submission/payload/payload_scrambler.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace {

// Key derivation constants, shared with the sender program through this
// library. The multiplier is odd and the modulus below 256, so r * multiplier
// never has a zero low byte for 0 < r < modulus; the substitute's low byte is
// not zero either: a derived key never leaves the scrambler unkeyed.
constexpr long long kKeyAddend = 7919;
constexpr long long kKeyModulus = 251;
constexpr long long kKeyMultiplier = 157;
constexpr long long kKeySubstitute = 0x5A;

unsigned char SwapHalves(unsigned char v) {
    return static_cast<unsigned char>((v << 4) | (v >> 4));
}

std::unique_ptr<CPayloadScrambler>& ScramblerSlot() {
    static std::unique_ptr<CPayloadScrambler> scrambler;
    return scrambler;
}

}  // namespace

void CPayloadScrambler::SetKey(unsigned char key) {
    key_ = key;
    unsigned rest = key % kDerivedModulus;
    derived_ = static_cast<unsigned char>(rest == 0 ? kDerivedModulus : rest);
}

void CPayloadScrambler::Run(char* text, std::size_t length, int direction) const {
    if (text == nullptr || key_ == 0) return;
    auto* b = reinterpret_cast<unsigned char*>(text);
    if (direction == kScramble) {
        ChainPass(b, length, kScramble);
        MirrorPass(b, length);
        ChainPass(b, length, kScramble);
        XorSwapPass(b, length, key_, kScramble);
        MirrorPass(b, length);
        ChainPass(b, length, kScramble);
        XorSwapPass(b, length, key_, kScramble);
    } else if (direction == kUnscramble) {
        XorSwapPass(b, length, key_, kUnscramble);
        ChainPass(b, length, kUnscramble);
        MirrorPass(b, length);
        XorSwapPass(b, length, key_, kUnscramble);
        ChainPass(b, length, kUnscramble);
        MirrorPass(b, length);
        ChainPass(b, length, kUnscramble);
    }
}

// Each XOR is skipped when both bytes are equal: that keeps non-NUL bytes
// non-NUL and makes the pass invertible for NUL-free texts.
void CPayloadScrambler::XorSwapPass(unsigned char* b, std::size_t n, unsigned char key, int direction) {
    if (b == nullptr || n == 0 || b[0] == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char v = b[i];
        if (direction == kScramble) {
            v = SwapHalves(v);
            if (v != key) v ^= key;
        } else {
            if (v != key) v ^= key;
            v = SwapHalves(v);
        }
        b[i] = v;
    }
}

void CPayloadScrambler::ChainPass(unsigned char* b, std::size_t n, int direction) const {
    if (b == nullptr || n == 0 || b[0] == 0) return;
    if (direction == kScramble) {
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char partner = i == 0 ? derived_ : b[i - 1];
            if (b[i] != partner) b[i] ^= partner;
        }
    } else {
        for (std::size_t i = n; i-- > 0;) {
            unsigned char partner = i == 0 ? derived_ : b[i - 1];
            if (b[i] != partner) b[i] ^= partner;
        }
    }
}

void CPayloadScrambler::MirrorPass(unsigned char* b, std::size_t n) {
    if (b == nullptr) return;
    auto f = [](unsigned char v, unsigned char m) {
        return static_cast<unsigned char>(v == m ? v : v ^ m);
    };
    for (std::size_t i = 0; i < n / 2; ++i) {
        auto m = static_cast<unsigned char>(i % kMirrorModulus);
        std::size_t j = n - 1 - i;
        unsigned char front = b[i];
        b[i] = f(b[j], m);
        b[j] = f(front, m);
    }
}

CPayloadScrambler& GetPayloadScrambler() {
    auto& slot = ScramblerSlot();
    if (!slot) slot = std::make_unique<CPayloadScrambler>();
    return *slot;
}

void DeletePayloadScrambler() {
    ScramblerSlot().reset();
}

bool DerivePayloadKey(const char* startNumber, unsigned char* key) {
    if (startNumber == nullptr || key == nullptr) return false;
    const char* digits = startNumber;
    if (*digits == '+' || *digits == '-') ++digits;
    if (*digits < '0' || *digits > '9') return false;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(startNumber, &end, 10);
    if (errno == ERANGE || *end != '\0') return false;
    // (N + addend) mod modulus, reduced first so the sum cannot overflow.
    long long r = ((n % kKeyModulus + kKeyAddend) % kKeyModulus + kKeyModulus) % kKeyModulus;
    long long k = r == 0 ? kKeySubstitute : r * kKeyMultiplier;
    *key = static_cast<unsigned char>(k & 0xFF);
    return true;
}
