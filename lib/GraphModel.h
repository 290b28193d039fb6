// GraphModel: the model of the annotation. Its residues are the vertices of a directed graph
// whose edges carry the relations found between them; an annotated pair is joined by two
// edges, one per direction. The graph orders its vertices by residue identifier, and the
// model keeps one vertex per identifier. The model owns the residues of its vertices and the
// relations of its edges.
#ifndef RIBOZEN_GRAPHMODEL_H
#define RIBOZEN_GRAPHMODEL_H

#include <ostream>
#include <vector>

#include "AbstractModel.h"
#include "Algo.h"
#include "OrientedGraph.h"
#include "Path.h"

namespace ribozen
{
  class Molecule;
  class Relation;

  class GraphModel : public AbstractModel,
                     public OrientedGraph<Residue*, Relation*, int, int, less_deref<Residue> >
  {
  public:
    typedef OrientedGraph<Residue*, Relation*, int, int, less_deref<Residue> > GraphType;
    typedef AbstractModel::model_iterator model_iterator;
    typedef AbstractModel::model_const_iterator model_const_iterator;
    typedef AbstractModel::iterator iterator;
    typedef AbstractModel::const_iterator const_iterator;

  protected:
    // Set by annotate; cleared by insertion, clear and PDB input.
    bool annotated;

  public:
    GraphModel (const ResidueFactoryMethod *fm = nullptr);
    // A deep copy when right is a graph model; otherwise every residue of right inserted.
    GraphModel (const AbstractModel &right, const ResidueFactoryMethod *fm = nullptr);
    // A deep copy: residues and relations cloned, weights 0, the factory from fm.
    GraphModel (const GraphModel &right, const ResidueFactoryMethod *fm = nullptr);

    GraphModel* clone () const override { return new GraphModel (*this); }
    ~GraphModel () override;

    GraphModel& operator= (const GraphModel &right);
    GraphModel& operator= (const AbstractModel &right);

    Residue& operator[] (size_t nth) override;
    const Residue& operator[] (size_t nth) const override;
    model_iterator begin () override { return model_iterator (vertices.begin ()); }
    model_iterator end () override { return model_iterator (vertices.end ()); }
    model_const_iterator begin () const override { return model_const_iterator (vertices.begin ()); }
    model_const_iterator end () const override { return model_const_iterator (vertices.end ()); }
    // insert (res, 0).
    model_iterator insert (const Residue &res) override;
    // Removes the vertex with its edges and deletes the residue and those edges' relations.
    model_iterator erase (model_iterator pos) override;
    // Vertices in identifier order; edges keep their labels, relations and weights.
    void sort () override;
    size_t size () const override { return vertices.size (); }
    bool empty () const override { return vertices.empty (); }
    void clear () override;

    void removeAminoAcid () override;
    void removeNucleicAcid () override;
    void keepAminoAcid () override;
    void keepNucleicAcid () override;
    void keepRNA () override;
    void keepDNA () override;

    using AbstractModel::output;
    using AbstractModel::input;
    // The vertices, the edges and the adjacency matrix.
    std::ostream& output (std::ostream &os) const override;
    // Reads one model; a residue whose identifier was already read is dropped, with a
    // warning on gErr at level 1 (so on every road into the model).
    iPdbstream& input (iPdbstream &ips) override;
    oBinstream& output (oBinstream &obs) const override;
    iBinstream& input (iBinstream &ibs) override;

    // Residue pointers are not taken: a graph model only holds copies it made.
    bool insert (Residue* const &v) override;
    bool insert (Residue* const &v, const int &w) override;
    // A copy of res as the last vertex, with weight w, which clears the annotated flag. When
    // a residue with the same identifier is present, it stays and res is dropped with a
    // warning; the result is the present residue's position.
    virtual model_iterator insert (const Residue &res, int w);

    using AbstractModel::find;
    using AbstractModel::safeFind;

    // Residues are in contact when their atoms' intervals come within this many angstroms
    // of each other on each axis.
    static constexpr float CONTACT_CUTOFF = 3.0f;

    // Annotates the model in place with the stages of the mask: a relation on each pair of
    // residues in contact that gets a label, as two edges. Does nothing when annotated.
    void annotate (unsigned char aspb);

    // Appends to molecule one model per cycle of a minimum cycle basis (or of the union of
    // all minimum cycle bases) of the undirected graph of annotated pairs: copies of the
    // cycle's residues and, when the molecule makes graph models, of the relations joining
    // consecutive residues.
    void minimumCycleBasis (Molecule &molecule) const;
    void unionMinimumCycleBases (Molecule &molecule);

  private:
    // One model of molecule per cycle, a path of vertex labels.
    void fillMoleculeWithCycles (Molecule &molecule,
                                 const std::vector<Path<unsigned int, unsigned int> > &cycles) const;
    // right's residues and relations cloned into this empty model, weights 0.
    void deepCopy (const GraphModel &right);
    // Keeps the vertices whose residue type passes the test and the edges between them;
    // deletes the other residues and relations.
    template <class Test>
    void keepTemplate (Test test);
    // The relations of every edge.
    void deleteRelations ();
    // Appends a residue as a vertex with its weight, or nothing when memory runs out,
    // without indexing it; callers rebuild the index once.
    void appendVertex (Residue *res, int w);
  };

  std::ostream& operator<< (std::ostream &os, const GraphModel &model);
  oBinstream& operator<< (oBinstream &obs, const GraphModel &model);
  iBinstream& operator>> (iBinstream &ibs, GraphModel &model);
}

#endif
