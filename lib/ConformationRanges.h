// The pucker and glycosyl classes as ranges of angles (radians): one table for the
// classification of a measured sugar (Residue::getPuckerType, getGlycosylType) and for the
// ranges that ribose building searches (getMinRho ... getMaxChi), so that the two agree.
// A class holds [min, max). The pucker classes are 36 degrees each from C3'-endo at 0; each
// bound is the least float at or above pi k / 5 written to seven digits, the glycosyl bounds
// likewise from -pi / 2, pi / 2 and 3 pi / 2, the values that classification has always used.
#ifndef RIBOZEN_CONFORMATIONRANGES_H
#define RIBOZEN_CONFORMATIONRANGES_H

#include "PropertyType.h"

namespace ribozen
{
  struct ConformationRange
  {
    const PropertyType *const *label;
    float min;
    float max;
  };

  inline constexpr ConformationRange kPuckerRanges[] =
    {
      { &PropertyType::pC3p_endo, 0.0f, 0.62831855f },
      { &PropertyType::pC4p_exo, 0.62831855f, 1.2566372f },
      { &PropertyType::pO4p_endo, 1.2566372f, 1.8849556f },
      { &PropertyType::pC1p_exo, 1.8849556f, 2.5132742f },
      { &PropertyType::pC2p_endo, 2.5132742f, 3.1415927f },
      { &PropertyType::pC3p_exo, 3.1415927f, 3.7699113f },
      { &PropertyType::pC4p_endo, 3.7699113f, 4.39823f },
      { &PropertyType::pO4p_exo, 4.39823f, 5.0265484f },
      { &PropertyType::pC1p_endo, 5.0265484f, 5.654867f },
      { &PropertyType::pC2p_exo, 5.654867f, 6.2831855f },
    };

  // Syn first; a torsion outside [syn min, anti max] is brought into it by whole turns.
  inline constexpr ConformationRange kGlycosylRanges[] =
    {
      { &PropertyType::pSyn, -1.5707963f, 1.5707964f },
      { &PropertyType::pAnti, 1.5707964f, 4.712389f },
    };
}

#endif
