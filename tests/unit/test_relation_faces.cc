// The base faces: the reference points read from the ideal bases in their own frames, the
// nearest-point lookup and its invariance under rigid motions, ties and odd residues.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestUtil.h"
#include "ResidueTestUtil.h"

using namespace ribozen;
using namespace anatest;

namespace
{
  typedef std::vector<std::pair<Vector3D, const PropertyType*> > Faces;

  // Builds the table if no test did yet.
  void ensureFaces ()
  {
    std::unique_ptr<Residue> a = ideal (ResidueType::rRA, ResId ('A', 1, ' '));
    Probe::getFace (a.get (), Vector3D ());
  }
}

TEST (RelationFaces, TableInTheBasesOwnFrames)
{
  ensureFaces ();
  ASSERT_TRUE (Probe::face_init);
  EXPECT_EQ (11u, Probe::faces_A.size ());
  EXPECT_EQ (10u, Probe::faces_C.size ());
  EXPECT_EQ (12u, Probe::faces_G.size ());
  EXPECT_EQ (11u, Probe::faces_U.size ());
  EXPECT_EQ (11u, Probe::faces_T.size ());

  struct Point
  {
    const Faces *faces;
    unsigned int index;
    const char *label;
    Vector3D at;
  };
  const Point points[] =
    {
      { &Probe::faces_A, 0, "C8", Vector3D (-2.112f, 0.461f, 0.001f) },
      { &Probe::faces_A, 5, "Wh", Vector3D (1.910f, 5.169f, -0.003f) },
      { &Probe::faces_C, 7, "Ws", Vector3D (3.138f, 0.589f, 0.001f) },
    };
  for (const Point &p : points)
    {
      SCOPED_TRACE (p.label);
      const std::pair<Vector3D, const PropertyType*> &entry = (*p.faces)[p.index];
      EXPECT_STREQ (p.label, *entry.second);
      EXPECT_TRUE (restest::near (entry.first, p.at, 1e-3f));
    }

  // The bases lie in the plane z = 0 of their own frames.
  for (const Faces *faces : { &Probe::faces_A, &Probe::faces_C, &Probe::faces_G,
                              &Probe::faces_U, &Probe::faces_T })
    for (const auto &entry : *faces)
      EXPECT_NEAR (0.0f, entry.first.z, 0.01f) << entry.second;

  // Thymine differs from uracil only in its second point, on the methyl carbon.
  ASSERT_EQ (Probe::faces_U.size (), Probe::faces_T.size ());
  for (unsigned int i = 0; i < Probe::faces_U.size (); ++i)
    EXPECT_EQ (Probe::faces_U[i].second, Probe::faces_T[i].second);
  EXPECT_GT (Probe::faces_U[1].first.distance (Probe::faces_T[1].first), 0.1f);
}

TEST (RelationFaces, EachPointAnswersItsLabelWhereverTheBaseIs)
{
  ensureFaces ();
  struct Base
  {
    const ResidueType * const *type;
    const Faces *faces;
  };
  const Base bases[] =
    {
      { &ResidueType::rRA, &Probe::faces_A }, { &ResidueType::rDA, &Probe::faces_A },
      { &ResidueType::rA, &Probe::faces_A }, { &ResidueType::rRC, &Probe::faces_C },
      { &ResidueType::rRG, &Probe::faces_G }, { &ResidueType::rRU, &Probe::faces_U },
      { &ResidueType::rDT, &Probe::faces_T },
    };
  const HomogeneousTransfo motions[] =
    {
      HomogeneousTransfo (),
      HomogeneousTransfo::translation (12, -30, 7) * HomogeneousTransfo::rotation (Vector3D (1, -2, 0.5f).normalize (), 2.3f),
      HomogeneousTransfo::rotationZ (-1.2f) * HomogeneousTransfo::translation (-4, 5, 60),
    };
  for (const Base &b : bases)
    for (const HomogeneousTransfo &m : motions)
      {
        std::unique_ptr<Residue> r = ideal (*b.type, ResId ('A', 1, ' '), m);
        for (const auto &entry : *b.faces)
          {
            // The point itself, and the point nudged off the base plane.
            EXPECT_EQ (entry.second, Probe::getFace (r.get (), m * entry.first))
              << **b.type << " at " << entry.first;
            EXPECT_EQ (entry.second, Probe::getFace (r.get (), m * (entry.first + Vector3D (0, 0, 1.5f))))
              << **b.type << " above " << entry.first;
          }
        // The atom that gives the first adenine point.
        if ((*b.type)->isA ())
          {
            EXPECT_EQ (PropertyType::pC8, Probe::getFace (r.get (), pos (*r, AtomType::aH8)));
          }
      }
}

TEST (RelationFaces, TiesGoToTheFirstEntry)
{
  ensureFaces ();
  // A residue whose frame is exactly the identity, so the query point is used as given.
  class Framed : public Residue
  {
  public:
    Framed (const ResidueType *t) : Residue (t, ResId ('A', 1, ' ')) {}
    HomogeneousTransfo getReferential () const override { return HomogeneousTransfo (); }
  };
  Framed a (ResidueType::rRA);

  // Walk across the bisector of entries 5 (Bh) and 6 (Wh) until both lie at exactly the
  // same distance.
  const Vector3D bh = Probe::faces_A[4].first;
  const Vector3D wh = Probe::faces_A[5].first;
  ASSERT_STREQ ("Bh", *Probe::faces_A[4].second);
  ASSERT_STREQ ("Wh", *Probe::faces_A[5].second);
  Vector3D p = (bh + wh) / 2.0f;
  bool tie = false;
  for (int i = 0; i < 200 && !tie; ++i)
    {
      tie = p.distance (bh) == p.distance (wh);
      if (!tie)
        p.x = std::nextafter (p.x, p.distance (bh) < p.distance (wh) ? wh.x : bh.x);
    }
  ASSERT_TRUE (tie);
  for (unsigned int i = 0; i < Probe::faces_A.size (); ++i)
    ASSERT_GE (p.distance (Probe::faces_A[i].first), p.distance (bh));
  EXPECT_EQ (PropertyType::pBh, Probe::getFace (&a, p));

  // No distance to a point that is not a number is smaller than the start: the first entry.
  const float nan = std::numeric_limits<float>::quiet_NaN ();
  EXPECT_EQ (PropertyType::pC8, Probe::getFace (&a, Vector3D (nan, 0, 0)));
  Framed c (ResidueType::rRC);
  EXPECT_EQ (PropertyType::pHh, Probe::getFace (&c, Vector3D (nan, 0, 0)));
}

TEST (RelationFaces, ResiduesWithoutAFaceTable)
{
  for (const ResidueType *t : { ResidueType::rRK, ResidueType::rPhosphate, ResidueType::rALA })
    {
      Residue r (t, ResId ('A', 1, ' '));
      EXPECT_EQ (PropertyType::pNull, Probe::getFace (&r, Vector3D (1, 2, 3))) << t;
    }
}
