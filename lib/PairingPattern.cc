// PairingPattern: building the built-in list from its table, matching a pair's selected
// bonds against a pattern in both role assignments, the text form, and the classification
// of a pair by the largest matching pattern (Relation::translatePairing).
#include "PairingPattern.h"

#include <algorithm>

#include "Messagestream.h"
#include "PropertyType.h"
#include "Relation.h"
#include "Residue.h"
#include "ResidueType.h"

namespace ribozen
{
  PairingPattern::PairingPattern ()
    : name (nullptr), typeA (nullptr), typeB (nullptr), baseOrientation (nullptr), msize (0)
  { }

  PairingPattern::PairingPattern (const PropertyType *id, const ResidueType *type_a,
                                  const ResidueType *type_b, const PropertyType *ori)
    : name (id), typeA (type_a), typeB (type_b), baseOrientation (ori), msize (0)
  { }

  const std::list<PairingPattern>& PairingPattern::patternList ()
  {
    static const std::list<PairingPattern> patterns = build ();
    return patterns;
  }

  std::list<PairingPattern> PairingPattern::build ()
  {
    std::list<PairingPattern> patterns;
    PairingPattern working;

    for (unsigned i = 0; i < tableSize; ++i)
      {
        const TableRow &row = table[i];

        working = PairingPattern (*row.name, *row.typeA, *row.typeB, *row.orientation);
        for (const TableBond *b = row.AtoB; b != row.AtoB + 4 && b->donor != nullptr; ++b)
          working.addBond (working.AtoB, *b->donor, *b->hydrogen, *b->acceptor, *b->lonepair,
                           b->ignored);
        for (const TableBond *b = row.BtoA; b != row.BtoA + 4 && b->donor != nullptr; ++b)
          working.addBond (working.BtoA, *b->donor, *b->hydrogen, *b->acceptor, *b->lonepair,
                           b->ignored);
        patterns.push_back (working);
      }
    return patterns;
  }

  void PairingPattern::addBond (std::vector<Description> &desc, const AtomType *donor,
                                const AtomType *hydro, const AtomType *acceptor,
                                const AtomType *lonepair, bool ignore)
  {
    desc.push_back (Description (ignore, HBond (donor, hydro, acceptor, lonepair)));
    if (!ignore)
      ++msize;
  }

  bool PairingPattern::match (std::list<HBondFlow> &hbf, const std::vector<Description> &desc,
                              const Residue *rA, char direction) const
  {
    for (const Description &d : desc)
      {
        const bool trace = gOut.shows (5);
        if (trace)
          gOut (5) << direction << d.hbond << "   " << std::flush;
        // An ignored bond's trace line stays open: the next one continues it.
        if (d.ignored)
          continue;

        // Highest flow first, the list being sorted by ascending flow.
        std::list<HBondFlow>::reverse_iterator e;
        for (e = hbf.rbegin (); e != hbf.rend (); ++e)
          if (e->hbond.getDonorResidue () == rA && e->hbond == d.hbond)
            break;
        if (e == hbf.rend ())
          {
            if (trace)
              gOut (5) << "not found " << std::endl;
            return false;
          }
        if (trace)
          gOut (5) << "found " << std::endl
                   << direction << e->hbond << " " << e->flow << std::endl;
      }
    return true;
  }

  const PropertyType* PairingPattern::evaluate (const Residue *ra, const Residue *rb,
                                                const PropertyType *bpori,
                                                std::list<HBondFlow> &hbf) const
  {
    const PropertyType *result = nullptr;

    if (!ra->getType ()->is (typeA))
      std::swap (ra, rb);

    // Every pattern is tried on every pairing: its trace is skipped whole when not shown.
    const bool trace = gOut.shows (5);
    if (trace)
      {
        gOut (5) << "Testing ";
        output (gOut (5));
        gOut (5) << "  with " << ra->getType () << " " << rb->getType () << " " << bpori
                 << std::endl;
      }

    if (!ra->getType ()->is (typeA) || !rb->getType ()->is (typeB) || bpori != baseOrientation)
      return nullptr;

    // Every pattern of the pair's types sorts the same list: once sorted it stays so, and a
    // stable sort would leave it as it is.
    if (!std::is_sorted (hbf.begin (), hbf.end ()))
      hbf.sort ();

    // The residue in role B; with equal types the roles may change, but only when ra fails
    // to donate the A-to-B bonds.
    const Residue *resB = rb;
    bool found = match (hbf, AtoB, ra, '>');

    if (!found && typeA == typeB && match (hbf, AtoB, rb, '>'))
      {
        found = true;
        resB = ra;
      }
    if (found && match (hbf, BtoA, resB, '<'))
      result = name;

    if (trace)
      gOut (5) << (result != nullptr ? (const char*) *result : "none") << std::endl;
    return result;
  }

  std::ostream& PairingPattern::output (std::ostream &os) const
  {
    os << name << ": " << typeA << " " << typeB << " " << baseOrientation << std::endl;
    for (const Description &d : AtoB)
      os << (d.ignored ? "! > " : "  > ") << d.hbond << std::endl;
    for (const Description &d : BtoA)
      os << (d.ignored ? "! < " : "  < ") << d.hbond << std::endl;
    return os;
  }

  std::ostream& operator<< (std::ostream &os, const PairingPattern &pattern)
  {
    return pattern.output (os);
  }

  const PropertyType* Relation::translatePairing (const Residue *ra, const Residue *rb,
                                                  const PropertyType *bpo,
                                                  std::list<HBondFlow> &hbf,
                                                  float total_flow, unsigned int size_hint)
  {
    const PropertyType *best_type = nullptr;
    unsigned int best_size = 0;

    (void) total_flow;
    for (const PairingPattern &pattern : PairingPattern::patternList ())
      {
        if (pattern.size () > size_hint)
          continue;
        const PropertyType *found = pattern.evaluate (ra, rb, bpo, hbf);
        if (found != nullptr && pattern.size () > best_size)
          {
            best_type = found;
            best_size = pattern.size ();
          }
      }
    return best_type;
  }
}
