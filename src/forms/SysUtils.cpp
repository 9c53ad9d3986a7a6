// Small helpers of the class library: case-insensitive names, integer text, MulDiv.
#include "forms/SysUtils.h"

#include <cctype>
#include <cstdint>

namespace {
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool SameText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i) {
        if (Lower(A[i]) != Lower(B[i])) return false;
    }
    return true;
}

bool IsValidIdent(std::string_view Text) {
    if (Text.empty() || !IsAlpha(Text[0])) return false;
    for (char c : Text) {
        if (!IsAlpha(c) && !IsDigit(c)) return false;
    }
    return true;
}

std::string IntToStr(long long Value) {
    return std::to_string(Value);
}

std::optional<int> TryStrToInt(std::string_view Text) {
    size_t start = 0;
    while (start < Text.size() && Text[start] == ' ') ++start;
    Text.remove_prefix(start);
    bool negative = false;
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
        negative = Text[0] == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty()) return std::nullopt;
    int64_t magnitude = 0;
    for (char c : Text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{1} << 31) return std::nullopt;
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int>(value);
}

int MulDivInt(int A, int B, int C) {
    if (C == 0) return -1;
    int64_t product = static_cast<int64_t>(A) * B;
    int64_t half = (C > 0 ? C : -static_cast<int64_t>(C)) / 2;
    bool negative = (product < 0) != (C < 0);
    int64_t magnitude = (product < 0 ? -product : product) + half;
    int64_t divisor = C < 0 ? -static_cast<int64_t>(C) : C;
    int64_t result = magnitude / divisor;
    return static_cast<int>(negative ? -result : result);
}
