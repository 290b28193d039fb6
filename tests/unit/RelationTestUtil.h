// Fixtures for the relation and hydrogen-bond tests: residues with a chosen frame, a relation
// whose fields a test may set, bonds bound to residues, and the records of relations.
#ifndef PAIRSCRIBE_TESTS_RELATIONTESTUTIL_H
#define PAIRSCRIBE_TESTS_RELATIONTESTUTIL_H

#include <map>
#include <sstream>
#include <string>

#include "Binstream.h"
#include "HBond.h"
#include "HomogeneousTransfo.h"
#include "Relation.h"
#include "ResId.h"
#include "Residue.h"
#include "TestSupport.h"

namespace reltest
{
  using namespace ribozen;

  // A residue whose referential is given, whatever its atoms.
  class FramedResidue : public Residue
  {
    HomogeneousTransfo frame;

  public:
    FramedResidue (const ResidueType *t, const ResId &id,
                   const HomogeneousTransfo &f = HomogeneousTransfo ())
      : Residue (t, id), frame (f) {}
    Residue* clone () const override { return new FramedResidue (*this); }
    HomogeneousTransfo getReferential () const override { return frame; }
  };

  // A relation whose fields the tests fill directly.
  class TestRelation : public Relation
  {
  public:
    using Relation::ref;
    using Relation::res;
    using Relation::tfo;
    using Relation::po4_tfo;
    using Relation::refFace;
    using Relation::resFace;
    using Relation::labels;
    using Relation::type_aspb;
    using Relation::hbonds;
    using Relation::sum_flow;
    using Relation::pairedFaces;

    TestRelation () {}
    TestRelation (const Residue *a, const Residue *b) : Relation (a, b) {}
  };

  using testsupport::hex;
  using testsupport::text;

  // The binary record of a relation.
  inline std::string record (const Relation &r)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    r.write (obs);
    obs.flush ();
    return buf.str ();
  }

  // A bond of the four types with its value, bound to rD and rA through its binary reader
  // (the only way, beside evaluation, in which a bond gets residues).
  inline HBond boundBond (const AtomType *d, const AtomType *h, const AtomType *a,
                          const AtomType *l, float value, const Residue *rD, const Residue *rA)
  {
    std::stringbuf buf;
    oBinstream obs (&buf);
    obs << d << h << a << l << value << rD->getResId () << rA->getResId ();
    obs.flush ();
    std::map<ResId, const Residue*> resMap;
    resMap[rD->getResId ()] = rD;
    resMap[rA->getResId ()] = rA;
    iBinstream ibs (&buf);
    HBond bond (0.0f);
    bond.read (ibs, resMap);
    return bond;
  }
}

#endif
