// Residue operations that stand on geometry the library does not have yet (pseudo-atoms and
// the referential they carry, hydrogens, lone pairs, validation, ribose building). Until
// then a residue has no pseudo-atoms and no frame of its own (its referential is the
// identity, as for a residue whose frame atoms are missing), and the other operations refuse
// to run rather than pretend. The geometry replaces these bodies.
#include "Residue.h"

#include "Exception.h"
#include "HomogeneousTransfo.h"

namespace ribozen
{
  namespace
  {
    [[noreturn]] void unavailable (const char *operation, int line)
    {
      FatalIntLibException ex ("", "lib/Residue", line);
      ex << "Residue::" << operation << " is not available in this build";
      throw ex;
    }
  }

  void Residue::finalize () { _set_pseudos (); }

  HomogeneousTransfo Residue::getReferential () const { return _compute_referential (); }

  void Residue::setReferential (const HomogeneousTransfo &m)
  {
    _set_pseudos ();
    const HomogeneousTransfo t = m * _compute_referential ().invert ();
    for (Atom *atom : atomGlobal)
      atom->transform (t);
  }

  void Residue::_set_pseudos () {}

  HomogeneousTransfo Residue::_compute_referential () const { return HomogeneousTransfo (); }

  void Residue::validate () { unavailable ("validate", __LINE__); }
  void Residue::removeOptionals () { unavailable ("removeOptionals", __LINE__); }
  void Residue::addHydrogens (bool) { unavailable ("addHydrogens", __LINE__); }
  void Residue::addLonePairs (bool) { unavailable ("addLonePairs", __LINE__); }
  void Residue::_add_ribose_hydrogens (bool) { unavailable ("_add_ribose_hydrogens", __LINE__); }

  void Residue::_build_ribose_postprocess (const HomogeneousTransfo &, bool, bool)
  {
    unavailable ("_build_ribose_postprocess", __LINE__);
  }
}
