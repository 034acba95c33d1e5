#pragma once
// Marker texts stored in place of a missing name: "unset" for a name or
// digest that was never given, "unknown" for a lookup outside its table.
namespace Helper {
inline constexpr const char pcEMPTY[] = "___EMPTY___";
inline constexpr const char pcUNKNOWN[] = "___UNKNOWN___";
} // namespace Helper
