// ResidueSites: what the stacking, pairing and base-to-backbone stages of a relation take
// from one residue, found once per residue instead of once per candidate pair (a residue of
// a large model meets a dozen others): the hydrogens and lone pairs of the base, each with
// the heavy atom it hangs on; the base atoms with the backbone oxygens that a base nitrogen
// may meet; the geometry of the base rings. The entries point into the residue, which must
// not change while they are used. ResidueSitesCache keeps those of the residues of one
// annotation, with the pairing stage's flow network, whose storage serves pair after pair.
#ifndef RIBOZEN_RESIDUESITES_H
#define RIBOZEN_RESIDUESITES_H

#include <unordered_map>
#include <vector>

#include "HBond.h"
#include "MaximumFlowGraph.h"
#include "Vector3D.h"

namespace ribozen
{
  class Atom;
  class Residue;

  class ResidueSites
  {
  public:
    // A hydrogen or lone pair of the base with a heavy atom (carbon, nitrogen or oxygen)
    // of the residue closer than 1.7 angstroms: heavy atom first in atom order, then the
    // bound atom in atom order, so an atom near two heavy atoms is listed twice.
    struct Bound
    {
      const Atom *atom;
      const Atom *heavy;
      bool hydrogen;
      bool lonePair;
    };

    // An atom of the base or one of O2', O1P, O2P, with the kinds the base-to-backbone
    // stage asks about, in atom order.
    struct Contact
    {
      const Atom *atom;
      bool nitrogen;
      bool oxygen;
      bool backbone;
    };

    // The centres and normals of the base's rings (the five-membered one for a purine
    // only), as the stacking stage computes them; filled by that stage on its first visit.
    // Usable when the residue is a purine or a pyrimidine with every ring atom.
    struct Rings
    {
      enum State { UNSEEN, USABLE, UNUSABLE };
      State state;
      bool purine;
      Vector3D center6, normal6, center5, normal5;
    };

  private:
    std::vector<Bound> bound;
    std::vector<Contact> contacts;
    Rings rings;

  public:
    explicit ResidueSites (const Residue &res);

    const std::vector<Bound>& getBound () const { return bound; }
    const std::vector<Contact>& getContacts () const { return contacts; }
    Rings& getRings () { return rings; }
  };

  // The pairing stage's network: source 0, sink 1, a vertex per hydrogen and lone pair,
  // the candidate bonds as edges whose weights are their flows.
  typedef MaximumFlowGraph<unsigned int, HBond, float> HBondFlowGraph;

  class ResidueSitesCache
  {
    std::unordered_map<const Residue *, ResidueSites> sites;
    HBondFlowGraph network;

  public:
    // The lists of r, made on the first request.
    ResidueSites& get (const Residue *r);
    // Drops the lists of r, which are made again if requested again.
    void release (const Residue *r) { sites.erase (r); }
    // The network, emptied.
    HBondFlowGraph& emptyNetwork ()
    {
      network.clear ();
      return network;
    }
  };
}

#endif
