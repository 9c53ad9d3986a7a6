// Small helpers of the class library: case-insensitive names, integer text, MulDiv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names of components, properties, classes and identifiers compare without regard to case.
bool SameText(std::string_view A, std::string_view B);
bool IsValidIdent(std::string_view Text);

std::string IntToStr(long long Value);
// A whole number of type int written in decimal, with leading blanks and a sign allowed;
// anything else (nothing, other characters, out of range) gives no value.
std::optional<int> TryStrToInt(std::string_view Text);

// A * B / C, rounded to the nearest integer (halves away from zero), as Win32's MulDiv.
int MulDivInt(int A, int B, int C);
