// The reference points of the base faces, as data: per standard base, each face point is
// a face label key with one ideal atom, or two whose midpoint it is. Relation reads the
// atoms' positions from ideal bases when it first needs the faces.
#ifndef RIBOZEN_RELATIONFACETABLE_H
#define RIBOZEN_RELATIONFACETABLE_H

#include <cstddef>

namespace ribozen
{
  class AtomType;

  struct FacePointRow
  {
    const char *label;
    // Addresses of the types' static pointers, which are set at start-up; second is null
    // for a point on one atom.
    const AtomType * const *first;
    const AtomType * const *second;
  };

  struct FacePointTable
  {
    const FacePointRow *rows;
    std::size_t count;
  };

  extern const FacePointTable gFacePointsA;
  extern const FacePointTable gFacePointsC;
  extern const FacePointTable gFacePointsG;
  extern const FacePointTable gFacePointsU;
  extern const FacePointTable gFacePointsT;
}

#endif
