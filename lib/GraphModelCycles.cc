// Cycle bases of a graph model: the annotated pairs seen as an undirected graph of vertex
// labels, whose minimum cycle basis (or union of all minimum cycle bases) is turned into
// new models of a molecule, one per cycle.
#include "GraphModel.h"

#include <memory>
#include <vector>

#include "Exception.h"
#include "ModelFactoryMethod.h"
#include "Molecule.h"
#include "Relation.h"
#include "UndirectedGraph.h"

namespace ribozen
{
  namespace
  {
    typedef UndirectedGraph<unsigned int, bool, unsigned int, unsigned int> LabelGraph;
    typedef Path<unsigned int, unsigned int> LabelPath;

    // One vertex per residue, in model order, and one unit edge per annotated pair: both
    // directed edges of a pair land on the same undirected edge, the second one refused, so
    // a pair joined in one direction only still counts.
    void buildLabelGraph (const GraphModel &model, LabelGraph &graph)
    {
      for (size_t i = 0; i < model.size (); ++i)
        graph.insert ((unsigned int) model.getVertexLabel (model.internalGetVertex ((unsigned int) i)), 0u);
      for (GraphModel::edge_const_iterator it = model.edge_begin (); it != model.edge_end (); ++it)
        {
          Residue *ref = const_cast<Residue*> ((*it)->getRef ());
          Residue *res = const_cast<Residue*> ((*it)->getRes ());
          graph.internalConnect ((unsigned int) model.getVertexLabel (ref),
                                 (unsigned int) model.getVertexLabel (res), true, 1u);
        }
    }
  }

  void GraphModel::minimumCycleBasis (Molecule &molecule) const
  {
    LabelGraph graph;
    std::vector<LabelPath> cycles;

    buildLabelGraph (*this, graph);
    graph.internalMinimumCycleBasis (cycles);
    fillMoleculeWithCycles (molecule, cycles);
  }

  void GraphModel::unionMinimumCycleBases (Molecule &molecule)
  {
    LabelGraph graph;
    std::vector<LabelPath> cycles;

    buildLabelGraph (*this, graph);
    graph.internalUnionMinimumCycleBases (cycles);
    fillMoleculeWithCycles (molecule, cycles);
  }

  void GraphModel::fillMoleculeWithCycles (Molecule &molecule,
                                           const std::vector<Path<unsigned int, unsigned int> > &cycles) const
  {
    std::unique_ptr<AbstractModel> empty (molecule.getModelFM ()->createModel ());

    for (const LabelPath &cycle : cycles)
      {
        molecule.insert (*empty);
        AbstractModel &model = molecule.back ();

        for (unsigned int label : cycle)
          {
            if (label >= size ())
              raise<NoSuchElementException> ("lib/GraphModel", __LINE__);
            model.insert (*internalGetVertex (label));
          }

        GraphModel *graphModel = dynamic_cast<GraphModel*> (&model);
        if (graphModel == nullptr)
          continue;

        // The copies sit on the heap, in cycle order, so their addresses hold still.
        std::vector<Residue*> copies;
        for (size_t i = 0; i < cycle.size (); ++i)
          copies.push_back (graphModel->internalGetVertex ((unsigned int) i));

        // Each step joins the previous residue to the current one, both ways, starting
        // with the closing step from the last residue to the first.
        for (size_t cur = 0; cur < cycle.size (); ++cur)
          {
            size_t prev = (cur == 0 ? cycle.size () : cur) - 1;
            const size_t ends[2][2] = { { prev, cur }, { cur, prev } };

            for (const size_t (&e)[2] : ends)
              {
                std::unique_ptr<Relation> rel (internalGetEdge (cycle[e[0]], cycle[e[1]])->clone ());
                rel->reassignResiduePointers (copies[e[0]], copies[e[1]]);
                if (graphModel->connect (copies[e[0]], copies[e[1]], rel.get (), 0))
                  rel.release ();
              }
          }
      }
  }
}
