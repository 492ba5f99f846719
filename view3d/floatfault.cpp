#include "floatfault.h"

#include <cmath>

namespace {

const char* MessageOf(EFloatFault::TKind kind) {
    switch (kind) {
    case EFloatFault::TKind::DivisionByZero:
        return "Floating point division by zero";
    case EFloatFault::TKind::InvalidOperation:
        return "Invalid floating point operation";
    case EFloatFault::TKind::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

} // namespace

EFloatFault::EFloatFault(TKind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

namespace fp {

double Store(Ext value) {
    if (std::isnan(value)) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw EFloatFault(EFloatFault::TKind::Overflow);
    return stored;
}

Ext Div(Ext a, Ext b) {
    if (b == 0) {
        throw EFloatFault(a == 0 || std::isnan(a) ? EFloatFault::TKind::InvalidOperation
                                                  : EFloatFault::TKind::DivisionByZero);
    }
    return a / b;
}

Ext Sqrt(Ext value) {
    if (value < 0) throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    return std::sqrt(value);
}

std::int32_t ToPixel(Ext value) {
    // nearbyint follows the rounding mode, which the program never changes from nearest-even.
    const Ext rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) {
        throw EFloatFault(EFloatFault::TKind::InvalidOperation);
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace fp
