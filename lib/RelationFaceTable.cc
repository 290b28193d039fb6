// The reference points of the base faces: for each standard base, in table order, the
// face label and the ideal atom (or the two ideal atoms whose midpoint) that places it.
// The order decides ties between equidistant points. Generated from the reference table;
// do not edit by hand.
#include "RelationFaceTable.h"

#include <iterator>

#include "AtomType.h"

namespace ribozen
{
  namespace
  {
    const FacePointRow rowsA[] =
      {
        { "C8", &AtomType::aH8, nullptr },
        { "Hh", &AtomType::aH8, &AtomType::aLP7 },
        { "Hh", &AtomType::a2H6, &AtomType::aLP7 },
        { "Hw", &AtomType::a2H6, nullptr },
        { "Bh", &AtomType::a1H6, &AtomType::a2H6 },
        { "Wh", &AtomType::a1H6, nullptr },
        { "Ww", &AtomType::aLP1, &AtomType::a1H6 },
        { "Ww", &AtomType::aLP1, &AtomType::aH2 },
        { "Bs", &AtomType::aH2, nullptr },
        { "Ss", &AtomType::aH2, &AtomType::aLP3 },
        { "Ss", &AtomType::aLP3, nullptr },
      };

    const FacePointRow rowsC[] =
      {
        { "Hh", &AtomType::aH6, nullptr },
        { "Hh", &AtomType::a1H4, &AtomType::aH5 },
        { "Hw", &AtomType::a1H4, nullptr },
        { "Bh", &AtomType::a1H4, &AtomType::a2H4 },
        { "Wh", &AtomType::a2H4, nullptr },
        { "Ww", &AtomType::a2H4, &AtomType::aLP3 },
        { "Ww", &AtomType::aLP3, &AtomType::a2LP2 },
        { "Ws", &AtomType::a2LP2, nullptr },
        { "Bs", &AtomType::a2LP2, &AtomType::a1LP2 },
        { "Ss", &AtomType::a1LP2, nullptr },
      };

    const FacePointRow rowsG[] =
      {
        { "C8", &AtomType::aH8, nullptr },
        { "Hh", &AtomType::aH8, &AtomType::aLP7 },
        { "Hh", &AtomType::a1LP6, &AtomType::aLP7 },
        { "Hw", &AtomType::a1LP6, nullptr },
        { "Bh", &AtomType::a1LP6, &AtomType::a2LP6 },
        { "Wh", &AtomType::a2LP6, nullptr },
        { "Ww", &AtomType::a2LP6, &AtomType::aH1 },
        { "Ww", &AtomType::aH1, &AtomType::a2H2 },
        { "Ws", &AtomType::a2H2, nullptr },
        { "Bs", &AtomType::a2H2, &AtomType::a1H2 },
        { "Sw", &AtomType::a1H2, nullptr },
        { "Ss", &AtomType::a1H2, &AtomType::aLP3 },
      };

    const FacePointRow rowsU[] =
      {
        { "Hh", &AtomType::aH6, nullptr },
        { "Hh", &AtomType::a1LP4, &AtomType::aH5 },
        { "Hw", &AtomType::a1LP4, nullptr },
        { "Bh", &AtomType::a1LP4, &AtomType::a2LP4 },
        { "Wh", &AtomType::a2LP4, nullptr },
        { "Ww", &AtomType::a2LP4, &AtomType::aH3 },
        { "Ww", &AtomType::aH3, nullptr },
        { "Ws", &AtomType::a2LP2, &AtomType::aH3 },
        { "Ws", &AtomType::a2LP2, nullptr },
        { "Bs", &AtomType::a2LP2, &AtomType::a1LP2 },
        { "Ss", &AtomType::a1LP2, nullptr },
      };

    const FacePointRow rowsT[] =
      {
        { "Hh", &AtomType::aH6, nullptr },
        { "Hh", &AtomType::a1LP4, &AtomType::aC5M },
        { "Hw", &AtomType::a1LP4, nullptr },
        { "Bh", &AtomType::a1LP4, &AtomType::a2LP4 },
        { "Wh", &AtomType::a2LP4, nullptr },
        { "Ww", &AtomType::a2LP4, &AtomType::aH3 },
        { "Ww", &AtomType::aH3, nullptr },
        { "Ws", &AtomType::a2LP2, &AtomType::aH3 },
        { "Ws", &AtomType::a2LP2, nullptr },
        { "Bs", &AtomType::a2LP2, &AtomType::a1LP2 },
        { "Ss", &AtomType::a1LP2, nullptr },
      };
  }

  const FacePointTable gFacePointsA = { rowsA, std::size (rowsA) };
  const FacePointTable gFacePointsC = { rowsC, std::size (rowsC) };
  const FacePointTable gFacePointsG = { rowsG, std::size (rowsG) };
  const FacePointTable gFacePointsU = { rowsU, std::size (rowsU) };
  const FacePointTable gFacePointsT = { rowsT, std::size (rowsT) };
}
