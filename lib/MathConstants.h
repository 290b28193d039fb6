// Pi and its multiples, in every precision the geometry works in: kPi<float> is the float
// nearest pi, kHalfPi<double> the double nearest pi / 2 (each rounded once from a long double
// literal of more digits than either holds); and the constants of geometry that more than one
// file uses.
#ifndef RIBOZEN_MATHCONSTANTS_H
#define RIBOZEN_MATHCONSTANTS_H

namespace ribozen
{
  template <typename T>
  inline constexpr T kPi = T (3.14159265358979323846264338327950288L);

  template <typename T>
  inline constexpr T kHalfPi = T (1.57079632679489661923132169163975144L);

  template <typename T>
  inline constexpr T kTwoPi = T (6.28318530717958647692528676655900577L);

  // tan (70 degrees): a methyl hydrogen, placed or standing in for a donor, leaves the C5-C5M
  // axis at 70 degrees (the angle C5-C5M-H is 110 degrees).
  inline constexpr float kTan70 = 2.7474773f;
}

#endif
