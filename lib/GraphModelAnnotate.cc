// The annotation driver of GraphModel: hydrogens and lone pairs on every residue, the contact
// search over the residues' atom boxes, and one relation per candidate pair, kept as two
// edges (one per direction) when the analysis labels it. Edges are made in ascending pair
// order, so the k-th kept pair owns edge labels 2k (first to second) and 2k + 1 (reverse).
#include "GraphModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Algo.h"
#include "AtomSet.h"
#include "Messagestream.h"
#include "QuotedBytes.h"
#include "Relation.h"
#include "ResidueSites.h"

namespace ribozen
{
  namespace
  {
    // The pseudo-atoms that carry a residue's frame are not numbers when the atoms they
    // are built from coincide (or lie on one line).
    bool frameBuilt (const Residue &res)
    {
      for (Residue::const_iterator it = res.begin (AtomSetPSE ()); it != res.end (); ++it)
        if (! it->isFinite ())
          return false;
      return true;
    }
  }

  void GraphModel::annotate (unsigned char aspb)
  {
    if (annotated)
      return;

    // Edges that a copy or a binary record brought in are not trusted.
    deleteRelations ();

    addHLP (true);

    // A residue without a frame would get invented stackings and pairs: it takes part in
    // no relation.
    std::set<const Residue*> leftOut;
    for (model_const_iterator it = begin (); it != end (); ++it)
      if (! frameBuilt (*it))
        {
          gErr (1) << "Warning: residue " << escaped (*it)
                   << " left out of the analysis: its frame cannot be built." << std::endl;
          leftOut.insert (&*it);
        }

    std::vector<std::pair<model_iterator, model_iterator> > contacts;
    Algo::extractContacts (contacts, begin (), end (), CONTACT_CUTOFF);
    if (! leftOut.empty ())
      contacts.erase (std::remove_if (contacts.begin (), contacts.end (),
                                      [&leftOut] (const std::pair<model_iterator, model_iterator> &p) {
                                        return leftOut.count (&*p.first) != 0
                                          || leftOut.count (&*p.second) != 0;
                                      }),
                      contacts.end ());
    gErr (3) << "Found " << (unsigned int) contacts.size () << " possible contacts " << std::endl;

    // Each residue's atom lists are made once for all the relations it takes part in, and
    // dropped after the last of them.
    ResidueSitesCache sites;
    std::vector<unsigned int> pending (size (), 0);
    for (const std::pair<model_iterator, model_iterator> &pair : contacts)
      {
        ++pending[pair.first - begin ()];
        ++pending[pair.second - begin ()];
      }
    for (const std::pair<model_iterator, model_iterator> &pair : contacts)
      {
        Residue *a = &*pair.first;
        Residue *b = &*pair.second;
        std::unique_ptr<Relation> rel (new Relation (a, b));
        const bool labelled = rel->annotate (aspb, sites);
        if (--pending[pair.first - begin ()] == 0)
          sites.release (a);
        if (--pending[pair.second - begin ()] == 0)
          sites.release (b);
        if (! labelled)
          continue;
        std::unique_ptr<Relation> inv (rel->clone ());
        inv->invert ();
        // The pair is new and both residues are vertices: both connections succeed.
        if (connect (a, b, rel.get (), 0))
          rel.release ();
        if (connect (b, a, inv.get (), 0))
          inv.release ();
      }
    annotated = true;
  }
}
