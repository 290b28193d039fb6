// Fixtures for the relation analysis tests: ideal bases placed by a transformation, a
// relation that exposes the stage geometry and the face table, and the canonical pairs.
#ifndef PAIRSCRIBE_TESTS_ANALYSISTESTUTIL_H
#define PAIRSCRIBE_TESTS_ANALYSISTESTUTIL_H

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "HomogeneousTransfo.h"
#include "PropertyType.h"
#include "Relation.h"
#include "ResId.h"
#include "Residue.h"
#include "ResidueType.h"

namespace anatest
{
  using namespace ribozen;

  // A relation whose protected stage helpers and face table the tests reach.
  class Probe : public Relation
  {
  public:
    using Relation::faces_A;
    using Relation::faces_C;
    using Relation::faces_G;
    using Relation::faces_U;
    using Relation::faces_T;
    using Relation::face_init;
    using Relation::getFace;
    using Relation::_pyrimidine_ring_center;
    using Relation::_pyrimidine_ring_normal;
    using Relation::_imidazole_ring_center;
    using Relation::_ring_stacking;
    using Relation::po4_tfo;
    using Relation::type_aspb;

    Probe () {}
    Probe (const Residue *a, const Residue *b) : Relation (a, b) {}
  };

  // A 3 x 4 matrix in rows: rotation, then the translation column.
  inline HomogeneousTransfo rows (const float (&m)[12])
  {
    return HomogeneousTransfo (m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7],
                               m[8], m[9], m[10], m[11]);
  }

  // An ideal base with C1', in its own frame moved by place.
  inline std::unique_ptr<Residue> ideal (const ResidueType *type, const ResId &id,
                                         const HomogeneousTransfo &place = HomogeneousTransfo ())
  {
    std::unique_ptr<Residue> r (new Residue (type, id));
    r->setTheoretical (true);
    r->transform (place);
    return r;
  }

  inline Vector3D pos (const Residue &r, const AtomType *t)
  {
    return *r.safeFind (t);
  }

  inline ::testing::AssertionResult sameTransfo (const HomogeneousTransfo &got,
                                                 const HomogeneousTransfo &want, float tol)
  {
    for (unsigned int i = 0; i < 3; ++i)
      for (unsigned int j = 0; j < 4; ++j)
        if (std::fabs (got.elementAt (i, j) - want.elementAt (i, j)) > tol)
          return ::testing::AssertionFailure ()
            << "element (" << i << ", " << j << "): got " << got.elementAt (i, j) << ", want "
            << want.elementAt (i, j);
    return ::testing::AssertionSuccess ();
  }

  // Placements of the second base of a canonical pair in the first base's own frame.
  struct CanonicalPair
  {
    const char *name;
    const ResidueType * const *refType;
    const ResidueType * const *resType;
    float placement[12];
  };

  const CanonicalPair kCG =
    { "C-G", &ResidueType::rRC, &ResidueType::rRG,
      { -0.240761f, -0.970584f, 0.000671f, 7.056393f,
        -0.970584f, 0.240761f, -0.000553f, 5.647835f,
        0.000375f, -0.000784f, -1.000000f, -0.000519f } };
  const CanonicalPair kAU =
    { "A-U", &ResidueType::rRA, &ResidueType::rRU,
      { -0.262298f, -0.964986f, -0.000827f, 7.132949f,
        -0.964986f, 0.262299f, -0.001005f, 5.419433f,
        0.001186f, 0.000534f, -0.999999f, -0.006116f } };
  const CanonicalPair kGU =
    { "G-U", &ResidueType::rRG, &ResidueType::rRU,
      { -0.251920f, -0.967748f, -0.001005f, 5.629321f,
        -0.967747f, 0.251921f, -0.000935f, 6.926059f,
        0.001158f, 0.000737f, -0.999999f, -0.005399f } };
}

#endif
