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

    virtual GraphModel* clone () const { return new GraphModel (*this); }
    virtual ~GraphModel ();

    GraphModel& operator= (const GraphModel &right);
    GraphModel& operator= (const AbstractModel &right);

    virtual Residue& operator[] (size_t nth);
    virtual const Residue& operator[] (size_t nth) const;
    virtual model_iterator begin () { return model_iterator (vertices.begin ()); }
    virtual model_iterator end () { return model_iterator (vertices.end ()); }
    virtual model_const_iterator begin () const { return model_const_iterator (vertices.begin ()); }
    virtual model_const_iterator end () const { return model_const_iterator (vertices.end ()); }
    // insert (res, 0).
    virtual model_iterator insert (const Residue &res);
    // Removes the vertex with its edges and deletes the residue and those edges' relations.
    virtual model_iterator erase (model_iterator pos);
    // Vertices in identifier order; edges keep their labels, relations and weights.
    virtual void sort ();
    virtual size_t size () const { return vertices.size (); }
    virtual bool empty () const { return vertices.empty (); }
    virtual void clear ();

    virtual void removeAminoAcid ();
    virtual void removeNucleicAcid ();
    virtual void keepAminoAcid ();
    virtual void keepNucleicAcid ();
    virtual void keepRNA ();
    virtual void keepDNA ();

    using AbstractModel::output;
    using AbstractModel::input;
    // The vertices, the edges and the adjacency matrix.
    virtual std::ostream& output (std::ostream &os) const;
    // Reads one model; a residue whose identifier was already read is dropped, with a
    // warning on gErr at level 1 (so on every road into the model).
    virtual iPdbstream& input (iPdbstream &ips);
    virtual oBinstream& output (oBinstream &obs) const;
    virtual iBinstream& input (iBinstream &ibs);

    // Residue pointers are not taken: a graph model only holds copies it made.
    virtual bool insert (Residue* const &v);
    virtual bool insert (Residue* const &v, const int &w);
    // A copy of res as the last vertex, with weight w, which clears the annotated flag. When
    // a residue with the same identifier is present, it stays and res is dropped with a
    // warning; the result is the present residue's position.
    virtual model_iterator insert (const Residue &res, int w);

    using AbstractModel::find;
    using AbstractModel::safeFind;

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
    // Appends a residue as a vertex without indexing it; callers rebuild the index once.
    void appendVertex (Residue *res, int w);
  };

  std::ostream& operator<< (std::ostream &os, const GraphModel &model);
  oBinstream& operator<< (oBinstream &obs, const GraphModel &model);
  iBinstream& operator>> (iBinstream &ibs, GraphModel &model);
}

#endif
