// Floating-point faults as a domain rule: extended-precision intermediates, and one exception
// type for the three faults the program reports (division by zero, invalid operation, overflow).
#pragma once

#include <cstdint>
#include <stdexcept>

class EFloatFault : public std::runtime_error {
  public:
    enum class TKind { DivisionByZero, InvalidOperation, Overflow };

    explicit EFloatFault(TKind kind);
    TKind Kind() const noexcept { return kind_; }

  private:
    TKind kind_;
};

namespace fp {

// Every intermediate value is carried with a 64-bit significand; only stores round to double.
using Ext = long double;

// Rounds to the nearest double, ties to even; a result beyond the double range is an overflow.
double Store(Ext value);

// a / b in extended precision; x/0 is a division by zero, 0/0 an invalid operation.
Ext Div(Ext a, Ext b);

// Square root; a negative argument is an invalid operation.
Ext Sqrt(Ext value);

// Nearest 32-bit integer, halves to the even neighbour; outside that range is an invalid operation.
std::int32_t ToPixel(Ext value);

} // namespace fp
