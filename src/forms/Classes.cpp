// Roots of the class library: TObject and the "Invalid class typecast" error.
#include "forms/Classes.h"

TObject::~TObject() = default;

EInvalidCast::EInvalidCast() : std::runtime_error("Invalid class typecast") {}
