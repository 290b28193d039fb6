// The library in a few lines: read a PDB file into graph models, annotate the first model
// (adjacency, stacking, pairing and base-to-backbone stages), and walk its relations,
// printing each pair of residues that stack or pair with the labels the analysis gave it.
// Built and run on a small structure by the tests.
#include <cstdlib>
#include <iostream>

#include "GraphModel.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "Pdbstream.h"
#include "PropertyType.h"
#include "Relation.h"
#include "Residue.h"

int main (int argc, char *argv[])
{
  using namespace ribozen;

  if (argc != 2)
    {
      std::cerr << "usage: walk_relations <PDB file>" << std::endl;
      return EXIT_FAILURE;
    }
  izfPdbstream in (argv[1]);
  if (in.fail ())
    {
      std::cerr << "cannot open " << argv[1] << std::endl;
      return EXIT_FAILURE;
    }

  // The factory decides the class of the models read: graph models can be annotated.
  const GraphModelFM factory;
  Molecule molecule (&factory);
  in >> molecule;
  if (molecule.empty ())
    {
      std::cerr << "no model in " << argv[1] << std::endl;
      return EXIT_FAILURE;
    }
  GraphModel &model = dynamic_cast<GraphModel &> (*molecule.begin ());
  model.annotate (Relation::all_stages_mask);

  // Each annotated pair is two edges, one relation per direction: take the one read from
  // the residue that comes first.
  for (std::size_t e = 0; e < model.edgeSize (); ++e)
    {
      const Relation &relation = *model.internalGetEdge (e);
      const Residue &ref = *relation.getRef (), &res = *relation.getRes ();
      if (!(ref < res) || !(relation.isStacking () || relation.isPairing ()))
        continue;
      std::cout << ref.getResId () << "-" << res.getResId () << ":";
      for (const PropertyType *label : relation.getLabels ())
        std::cout << ' ' << label;
      std::cout << std::endl;
    }
  return EXIT_SUCCESS;
}
