// GraphModel: residues as graph vertices, relations as edges. Bulk input (copies, PDB and
// binary records) appends vertices and indexes them once at the end; a single insertion
// indexes its vertex alone unless the vertex storage moved.
#include "GraphModel.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <memory>
#include <numeric>
#include <string>

#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Pdbstream.h"
#include "QuotedBytes.h"
#include "Relation.h"
#include "ResId.h"
#include "ResidueFactoryMethod.h"

namespace ribozen
{
  namespace
  {
    // Every road into a graph model keeps the first of two residues with one identifier: a
    // later one (say a one-atom hetero group numbered like a nucleotide of another chain
    // segment) must not take a nucleotide's place, and with it its pairs and stackings.
    void warnDropped (const Residue &kept, const Residue &dropped)
    {
      gErr (1) << "Warning: model's residue " << escaped (kept) << " kept; later residue "
               << escaped (dropped)
               << " with the same identifier dropped." << std::endl;
    }

    // Records res under its identifier unless one is there: then warns and returns false.
    bool admitFirst (Relation::ResidueMap &byId, const Residue &res)
    {
      std::pair<Relation::ResidueMap::iterator, bool> entry
        = byId.insert (std::make_pair (res.getResId (), &res));
      if (! entry.second)
        warnDropped (*entry.first->second, res);
      return entry.second;
    }
  }

  GraphModel::GraphModel (const ResidueFactoryMethod *fm)
    : AbstractModel (fm), annotated (false)
  {}

  // A constructor that throws never runs the destructor, so the catch below must delete whatever
  // residues and relations were already copied before the exception goes on.
  GraphModel::GraphModel (const AbstractModel &right, const ResidueFactoryMethod *fm)
    : AbstractModel (fm), annotated (false)
  {
    try
      {
        // A graph model on the right is cloned with its edges and annotated flag; any other model
        // goes through insert, which copies each residue through the factory and drops later
        // duplicates of an identifier.
        const GraphModel *graph = dynamic_cast<const GraphModel*> (&right);
        if (graph != nullptr)
          {
            annotated = graph->annotated;
            deepCopy (*graph);
          }
        else
          for (model_const_iterator it = right.begin (); it != right.end (); ++it)
            insert (*it);
      }
    catch (...)
      {
        clear ();
        throw;
      }
  }

  // The graph base is default-constructed, so this model starts empty and holds none of right's
  // pointers until deepCopy clones them.
  GraphModel::GraphModel (const GraphModel &right, const ResidueFactoryMethod *fm)
    : AbstractModel (fm), GraphType (), annotated (right.annotated)
  {
    try
      {
        deepCopy (right);
      }
    catch (...)
      {
        clear ();
        throw;
      }
  }

  GraphModel::~GraphModel ()
  {
    clear ();
  }

  GraphModel& GraphModel::operator= (const GraphModel &right)
  {
    // Without this check, clear would delete the very residues and relations that deepCopy then
    // reads from right.
    if (this != &right)
      {
        clear ();
        AbstractModel::operator= (right);
        annotated = right.annotated;
        deepCopy (right);
      }
    return *this;
  }

  GraphModel& GraphModel::operator= (const AbstractModel &right)
  {
    // A graph model on the right goes to the graph overload, which keeps its edges and annotated
    // flag.
    const GraphModel *graph = dynamic_cast<const GraphModel*> (&right);
    if (graph != nullptr)
      return operator= (*graph);
    if (this != &right)
      {
        clear ();
        AbstractModel::operator= (right);
        for (model_const_iterator it = right.begin (); it != right.end (); ++it)
          insert (*it);
        // A plain model brings no relations, so the result is left unannotated whatever the
        // inserts did.
        annotated = false;
      }
    return *this;
  }

  void GraphModel::appendVertex (Residue *res, int w)
  {
    appendPair (vertices, res, vertexWeights, w);
  }

  void GraphModel::deepCopy (const GraphModel &right)
  {
    // Collects the cloned residues so that each cloned relation can be pointed at them instead of
    // at right's residues.
    Relation::ResidueSet copies;

    for (const Residue *res : right.vertices)
      {
        std::unique_ptr<Residue> copy (res->clone ());
        appendVertex (copy.get (), 0);
        copies.insert (copy.release ());
      }
    // The index is built once after every vertex is appended; the lookups below need it.
    rebuildV2VLabel ();

    for (const Relation *rel : right.edges)
      {
        std::unique_ptr<Relation> copy (rel->clone ());
        copy->reassignResiduePointers (copies);
        Residue *ref = const_cast<Residue*> (copy->getRef ());
        Residue *res = const_cast<Residue*> (copy->getRes ());
        VertexIndex::const_iterator h = v2vlabel.find (&ref);
        VertexIndex::const_iterator t = v2vlabel.find (&res);
        // An edge is made only when both ends are found and the connection is accepted; otherwise
        // the clone is deleted when copy leaves scope, so no relation is held without an edge.
        if (h != v2vlabel.end () && t != v2vlabel.end ()
            && uncheckedInternalConnect (h->second, t->second, copy.get (), 0))
          copy.release ();
      }
  }

  Residue& GraphModel::operator[] (size_t nth)
  {
    try
      {
        return *internalGetVertex (nth);
      }
    catch (const NoSuchElementException &)
      {
        // An out-of-range position surfaces as an index error, like an array access.
        raise<ArrayIndexOutOfBoundsException> ("lib/GraphModel", __LINE__);
      }
  }

  const Residue& GraphModel::operator[] (size_t nth) const
  {
    try
      {
        return *internalGetVertex (nth);
      }
    catch (const NoSuchElementException &)
      {
        raise<ArrayIndexOutOfBoundsException> ("lib/GraphModel", __LINE__);
      }
  }

  GraphModel::model_iterator GraphModel::insert (const Residue &res)
  {
    return insert (res, 0);
  }

  // The pointer is neither stored nor deleted, so the caller keeps ownership of it.
  bool GraphModel::insert (Residue* const &, const int &)
  {
    return false;
  }

  bool GraphModel::insert (Residue* const &)
  {
    return false;
  }

  GraphModel::model_iterator GraphModel::insert (const Residue &res, int w)
  {
    Residue *key = const_cast<Residue*> (&res);
    // The index compares residues through the pointer, so this finds a vertex with res's
    // identifier even when res itself is not a vertex.
    VertexIndex::const_iterator present = v2vlabel.find (&key);
    if (present != v2vlabel.end ())
      {
        // res may be that very residue: then nothing is said.
        if (vertices[present->second] != &res)
          warnDropped (*vertices[present->second], res);
        // Vertex labels are positions in vertices, so begin plus the label is the present residue.
        return begin () + present->second;
      }

    // The unique_ptr deletes the copy if appendIndexed throws, and gives it up only once the
    // vertex holds it.
    std::unique_ptr<Residue> copy (residueFM->createResidue (res));
    appendIndexed (copy.get (), w);
    copy.release ();

    annotated = false;
    // The new vertex is the last one, so its position is one before end.
    return model_iterator (vertices.end () - 1);
  }

  GraphModel::model_iterator GraphModel::erase (model_iterator pos)
  {
    // The label is pos's offset in vertices: pos at the third residue gives label 2.
    unsigned int label = (unsigned int) (pos.base () - vertices.begin ());
    Residue *res = vertices[label];

    // The relations are gathered first, because after the erase the index no longer lists the
    // edges that name this label; any edge with it as head or tail counts.
    std::vector<Relation*> dropped;
    for (EdgeIndex::const_iterator it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
      if (it->first.getHeadLabel () == label || it->first.getTailLabel () == label)
        dropped.push_back (edges[it->second]);

    GraphType::iterator next = uncheckedInternalErase (label);
    for (Relation *rel : dropped)
      delete rel;
    // The residue is deleted after the relations that point to it.
    delete res;
    return model_iterator (next);
  }

  void GraphModel::deleteRelations ()
  {
    for (Relation *rel : edges)
      delete rel;
    edges.clear ();
    edgeWeights.clear ();
    ev2elabel.clear ();
  }

  void GraphModel::clear ()
  {
    deleteRelations ();
    for (Residue *res : vertices)
      delete res;
    // The containers are emptied right after the deletes, so the dangling pointers do not outlast
    // this call.
    GraphType::clear ();
    annotated = false;
  }

  void GraphModel::sort ()
  {
    if (vertices.empty ())
      return;

    // order holds old labels sorted by residue; stable_sort keeps residues that compare equal in
    // their present order.
    std::vector<unsigned int> order (vertices.size ());
    std::iota (order.begin (), order.end (), 0u);
    less_deref<Residue> less;
    std::stable_sort (order.begin (), order.end (),
                      [this, &less] (unsigned int a, unsigned int b)
                      { return less (vertices[a], vertices[b]); });

    // newLabel maps old labels to new ones: vertices [C, A, B] give order [1, 2, 0] and newLabel
    // [2, 0, 1].
    std::vector<unsigned int> newLabel (vertices.size ());
    std::vector<Residue*> sortedVertices;
    std::vector<int> sortedWeights;
    sortedVertices.reserve (vertices.size ());
    sortedWeights.reserve (vertices.size ());
    for (unsigned int k = 0; k < order.size (); ++k)
      {
        newLabel[order[k]] = k;
        sortedVertices.push_back (vertices[order[k]]);
        sortedWeights.push_back (vertexWeights[order[k]]);
      }

    // Only the end labels of each index entry change; edge labels stay, so edges and edgeWeights
    // need no reordering.
    EdgeIndex renumbered;
    for (EdgeIndex::const_iterator it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
      renumbered.insert (std::make_pair (EndVertices (newLabel[it->first.getHeadLabel ()],
                                                      newLabel[it->first.getTailLabel ()]),
                                         it->second));

    vertices.swap (sortedVertices);
    vertexWeights.swap (sortedWeights);
    ev2elabel.swap (renumbered);
    // Positions moved, so the vertex index is rebuilt from the sorted vertices.
    rebuildV2VLabel ();
  }

  template <class Test>
  void GraphModel::keepTemplate (Test test)
  {
    if (vertices.empty ())
      return;

    // The vertex count serves as the mark of a dropped vertex, since no kept label can reach it.
    const unsigned int dropped = (unsigned int) vertices.size ();
    std::vector<unsigned int> newLabel (vertices.size (), dropped);
    std::vector<Residue*> keptVertices;
    std::vector<int> keptWeights;
    std::vector<Residue*> droppedVertices;
    for (unsigned int i = 0; i < vertices.size (); ++i)
      if (test (vertices[i]->getType ()))
        {
          // Kept vertices are renumbered densely in their old order: keeping 0 and 2 of three
          // gives 0 and 1, and vertex 1 gets the mark 3.
          newLabel[i] = (unsigned int) keptVertices.size ();
          keptVertices.push_back (vertices[i]);
          keptWeights.push_back (vertexWeights[i]);
        }
      else
        droppedVertices.push_back (vertices[i]);

    std::vector<Relation*> keptEdges;
    std::vector<int> keptEdgeWeights;
    std::vector<Relation*> droppedEdges;
    EdgeIndex keptIndex;
    for (EdgeIndex::const_iterator it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
      {
        unsigned int h = newLabel[it->first.getHeadLabel ()];
        unsigned int t = newLabel[it->first.getTailLabel ()];
        // An edge survives only when both of its ends do; kept edges get new labels in index
        // order.
        if (h != dropped && t != dropped)
          {
            keptIndex.insert (std::make_pair (EndVertices (h, t), (unsigned int) keptEdges.size ()));
            keptEdges.push_back (edges[it->second]);
            keptEdgeWeights.push_back (edgeWeights[it->second]);
          }
        else
          droppedEdges.push_back (edges[it->second]);
      }

    // All arrays are swapped in before anything is deleted, so the model never lists a freed
    // residue or relation.
    vertices.swap (keptVertices);
    vertexWeights.swap (keptWeights);
    edges.swap (keptEdges);
    edgeWeights.swap (keptEdgeWeights);
    ev2elabel.swap (keptIndex);
    rebuildV2VLabel ();

    for (Relation *rel : droppedEdges)
      delete rel;
    for (Residue *res : droppedVertices)
      delete res;
  }

  void GraphModel::removeAminoAcid () { keepTemplate (negate<isAminoAcid> ()); }
  void GraphModel::removeNucleicAcid () { keepTemplate (negate<isNucleicAcid> ()); }
  void GraphModel::keepAminoAcid () { keepTemplate (isAminoAcid ()); }
  void GraphModel::keepNucleicAcid () { keepTemplate (isNucleicAcid ()); }
  void GraphModel::keepRNA () { keepTemplate (isRNA ()); }
  void GraphModel::keepDNA () { keepTemplate (isDNA ()); }

  std::ostream& GraphModel::output (std::ostream &os) const
  {
    os << "[GraphModel]" << std::endl;
    os << "[Vertices]" << std::endl;
    // One row per vertex: its label padded to five columns, the residue, then its weight.
    for (size_t i = 0; i < vertices.size (); ++i)
      os << std::setw (5) << i << "  " << *vertices[i] << "  " << vertexWeights[i] << std::endl;
    os << "[Edges]" << std::endl;
    for (size_t i = 0; i < edges.size (); ++i)
      os << std::setw (5) << i << "  " << *edges[i] << "  " << edgeWeights[i] << std::endl;
    os << "[Adjacency matrix]" << std::endl;
    return writeAdjacencyMatrix (os);
  }

  // The residues of the model are appended once all are read, and taken back if they cannot
  // be indexed, so an exception leaves the model empty.
  iPdbstream& GraphModel::input (iPdbstream &ips)
  {
    // Clearing first leaves the model empty even when the stream has already failed.
    clear ();
    if (ips.fail ())
      return ips;

    std::vector<std::unique_ptr<Residue> > read;
    Relation::ResidueMap byId;
    int modelNb = ips.getModelNb ();
    // Reading stops at the next model number, so each call takes one model from a stream that
    // holds several.
    while (!ips.eof () && !ips.fail () && ips.getModelNb () == modelNb)
      {
        std::unique_ptr<Residue> res (residueFM->createResidue ());
        ips >> *res;
        // A residue with no atoms is discarded; byId keeps pointers only to residues that read
        // owns.
        if (res->size () != 0 && admitFirst (byId, *res))
          read.push_back (std::move (res));
      }

    vertices.reserve (read.size ());
    vertexWeights.reserve (read.size ());
    for (std::unique_ptr<Residue> &res : read)
      {
        appendVertex (res.get (), 0);
        // Each residue is released only after it is appended, so none has two owners.
        res.release ();
      }
    try
      {
        rebuildV2VLabel ();
      }
    catch (...)
      {
        // The residues were released from read, so clear is what deletes them when indexing
        // throws.
        clear ();
        throw;
      }
    return ips;
  }

  oBinstream& GraphModel::output (oBinstream &obs) const
  {
    // Layout: vertex count, each residue with its weight, edge count, each edge's head and tail
    // labels, relation and weight, then the annotated flag.
    obs << (unsigned long long) vertices.size ();
    for (size_t i = 0; i < vertices.size (); ++i)
      obs << *vertices[i] << (long long) vertexWeights[i];

    // ends is filled by edge label, so edges are written in label order, each with its own ends.
    std::vector<EndVertices> ends (edges.size ());
    for (EdgeIndex::const_iterator it = ev2elabel.begin (); it != ev2elabel.end (); ++it)
      ends[it->second] = it->first;

    obs << (unsigned long long) edges.size ();
    for (size_t i = 0; i < edges.size (); ++i)
      {
        obs << (unsigned long long) ends[i].getHeadLabel ()
            << (unsigned long long) ends[i].getTailLabel ();
        edges[i]->write (obs);
        obs << (long long) edgeWeights[i];
      }
    // The flag is written last, matching the order in which input reads it.
    obs << annotated;
    return obs;
  }

  namespace
  {
    // A vertex and an edge of the binary record, read one at a time and taken by the model
    // once complete.
    struct VertexRecord
    {
      // The residue being filled; the model takes it when it is admitted, and a fresh one replaces
      // it.
      std::unique_ptr<Residue> res;
      long long weight;
    };

    iBinstream& operator>> (iBinstream &ibs, VertexRecord &v)
    {
      return ibs >> *v.res >> v.weight;
    }

    struct EdgeRecord
    {
      // Maps identifiers to the residues already read, which the relation uses to find its two
      // residues.
      const Relation::ResidueMap &byId;
      unsigned long long head;
      unsigned long long tail;
      std::unique_ptr<Relation> rel;
      long long weight;

      EdgeRecord (const Relation::ResidueMap &m) : byId (m), head (0), tail (0), weight (0) {}
    };

    iBinstream& operator>> (iBinstream &ibs, EdgeRecord &e)
    {
      ibs >> e.head >> e.tail;
      // Each record gets a new relation; reset deletes any previous one that the model did not
      // take.
      e.rel.reset (new Relation ());
      try
        {
          e.rel->read (ibs, e.byId);
        }
      catch (const NoSuchElementException &ex)
        {
          // A relation naming an identifier absent from byId means the record is corrupt.
          raise<FatalIntLibException> ("lib/GraphModel", __LINE__,
                                       "corrupted edge data in input binary stream (", ex.what (),
                                       ")");
        }
      return ibs >> e.weight;
    }
  }

  // The record is outside input: its counts drive no allocation, the stream is checked
  // around every vertex and edge, and an edge must join the vertices its relation names.
  // An edge that breaks this makes the file corrupt: its relation is deleted and the read
  // fails.
  iBinstream& GraphModel::input (iBinstream &ibs)
  {
    clear ();
    Relation::ResidueMap byId;

    unsigned long long count = 0;
    ibs >> count;
    VertexRecord vertex;
    // The residue must exist before the first record, since the reader fills *v.res.
    vertex.res.reset (residueFM->createResidue ());
    vertex.weight = 0;
    readCountedRecords (ibs, count, vertex, [this, &byId] (VertexRecord &v) {
        // A duplicate is not released, so the next record is read into the same residue.
        if (admitFirst (byId, *v.res))
          {
            appendVertex (v.res.get (), (int) v.weight);
            v.res.release ();
            v.res.reset (residueFM->createResidue ());
          }
      }, "lib/GraphModel", __LINE__);
    // The index must exist before any edge is connected by label.
    rebuildV2VLabel ();

    count = 0;
    ibs >> count;
    EdgeRecord edge (byId);
    readCountedRecords (ibs, count, edge, [this] (EdgeRecord &e) {
        // Labels are checked before vertices is indexed with them.
        if (e.head >= vertices.size () || e.tail >= vertices.size ())
          raise<FatalIntLibException> ("lib/GraphModel", __LINE__,
                                       "corrupted edge data in input binary stream (vertex label "
                                       "out of range)");
        // The relation's residues come from byId, so they must be exactly the vertices its labels
        // name.
        if (e.rel->getRef () != vertices[e.head] || e.rel->getRes () != vertices[e.tail])
          raise<FatalIntLibException> ("lib/GraphModel", __LINE__,
                                       "corrupted edge data in input binary stream (residues "
                                       "disagree with the edge's labels)");
        // A refused connection means a repeated edge; the raise leaves the relation in e.rel,
        // which deletes it.
        if (!uncheckedInternalConnect ((unsigned int) e.head, (unsigned int) e.tail, e.rel.get (),
                                       (int) e.weight))
          raise<FatalIntLibException> ("lib/GraphModel", __LINE__,
                                       "corrupted edge data in input binary stream (repeated "
                                       "edge)");
        // The model owns the relation only after the connection succeeds.
        e.rel.release ();
      }, "lib/GraphModel", __LINE__);

    ibs >> annotated;
    return ibs;
  }

  std::ostream& operator<< (std::ostream &os, const GraphModel &model)
  {
    return model.output (os);
  }

  oBinstream& operator<< (oBinstream &obs, const GraphModel &model)
  {
    return model.output (obs);
  }

  iBinstream& operator>> (iBinstream &ibs, GraphModel &model)
  {
    // input clears the model first, so nothing of its former contents survives a read.
    return model.input (ibs);
  }
}
