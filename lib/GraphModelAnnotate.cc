// The annotation driver of GraphModel: hydrogens and lone pairs on every residue, the contact
// search over the residues' atom boxes, and one relation per candidate pair, kept as two
// edges (one per direction) when the analysis labels it. Edges are made in ascending pair
// order, so the k-th kept pair owns edge labels 2k (first to second) and 2k + 1 (reverse).
#include "GraphModel.h"

#include <memory>
#include <utility>
#include <vector>

#include "Algo.h"
#include "Messagestream.h"
#include "Relation.h"

namespace ribozen
{
  void GraphModel::annotate (unsigned char aspb)
  {
    if (annotated)
      return;

    // Edges that a copy or a binary record brought in are not trusted.
    deleteRelations ();

    addHLP (true);

    std::vector<std::pair<model_iterator, model_iterator> > contacts;
    Algo::extractContacts (contacts, begin (), end (), 3.0f);
    gErr (3) << "Found " << (unsigned int) contacts.size () << " possible contacts " << std::endl;

    for (const std::pair<model_iterator, model_iterator> &pair : contacts)
      {
        Residue *a = &*pair.first;
        Residue *b = &*pair.second;
        std::unique_ptr<Relation> rel (new Relation (a, b));
        if (! rel->annotate (aspb))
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
