// The annotated model: its lists of base pairs, stackings and links, and the text report.
#include "AnnotateModel.h"

#include <algorithm>
#include <iomanip>

#include "Messagestream.h"
#include "Pdbstream.h"
#include "PropertyType.h"
#include "Relation.h"
#include "Residue.h"
#include "ResidueType.h"

using namespace ribozen;

namespace annotate
{
  // The selection and environment given here are kept on the model; the lists of pairs, stackings
  // and links stay empty until annotate runs.
  AnnotateModel::AnnotateModel (const ResIdSet &selection, unsigned int env,
                                const ResidueFactoryMethod *fm)
    : GraphModel (fm), fileHeader (true), nb_pairings (0), min_helix_size (0), residueSelection (selection),
      environment (env)
  {}

  // Starts from the content of another model, handed to GraphModel; the annotation lists are
  // filled only by annotate.
  AnnotateModel::AnnotateModel (const AbstractModel &model, const ResIdSet &selection,
                                unsigned int env, const ResidueFactoryMethod *fm)
    : GraphModel (model, fm), fileHeader (true), nb_pairings (0), min_helix_size (0),
      residueSelection (selection),
      environment (env)
  {}

  AnnotateModel::~AnnotateModel () {}

  // The four lists are cleared before anything else, so a second call rebuilds them instead of
  // appending duplicates to the first call's entries.
  void AnnotateModel::annotate ()
  {
    basepairs.clear ();
    stacks.clear ();
    links.clear ();
    marks.clear ();
    // The graph's relations must exist before fillSeqBPStacks walks its edges.
    GraphModel::annotate (Relation::all_stages_mask);
    // Cleared and then resized, so every residue's word starts at zero, one word per vertex label.
    marks.resize (size (), 0);
    fillSeqBPStacks ();
    // Edges come in graph order, and the report prints in identifier order: for example, a pair
    // A12-A30 is listed before A15-A20 because A12 is the lower first identifier.
    std::sort (basepairs.begin (), basepairs.end ());
    std::sort (stacks.begin (), stacks.end ());
    std::sort (links.begin (), links.end ());
  }

  void AnnotateModel::fillSeqBPStacks ()
  {
    // Each annotated pair has an edge in both directions: keep the one whose reference
    // residue has the smaller identifier. The lists are counted first: grown by doubling,
    // they made the peak of memory of a large model.
    std::size_t pairCount = 0, stackCount = 0, linkCount = 0;
    // First pass: counting only. It must apply the same filter as the second pass, or the reserved
    // sizes would not match what is pushed.
    for (edge_const_iterator it = edge_begin (); it != edge_end (); ++it)
      {
        const Relation &rel = **it;
        // For an edge A10->A12 the test keeps it; for the reverse edge A12->A10 it skips it. An
        // edge whose two identifiers compare equal is skipped in both directions.
        if (!(rel.getRef ()->getResId () < rel.getRes ()->getResId ()))
          continue;
        // Each bool adds 0 or 1, so one relation can count toward more than one list.
        pairCount += rel.isPairing ();
        stackCount += rel.isStacking ();
        linkCount += rel.is (PropertyType::pAdjacent5p);
      }
    basepairs.reserve (pairCount);
    stacks.reserve (stackCount);
    links.reserve (linkCount);

    // Second pass: the lists are filled with the same edges that were counted above.
    for (edge_const_iterator it = edge_begin (); it != edge_end (); ++it)
      {
        const Relation &rel = **it;
        if (!(rel.getRef ()->getResId () < rel.getRes ()->getResId ()))
          continue;

        Residue *ref = const_cast<Residue*> (rel.getRef ());
        Residue *res = const_cast<Residue*> (rel.getRes ());
        const size_t refLabel = getVertexLabel (ref);
        const size_t resLabel = getVertexLabel (res);
        const ResId &refId = ref->getResId ();
        const ResId &resId = res->getResId ();

        // The three tests are independent, so a relation that is both a pairing and a stacking
        // enters both lists.
        if (rel.isPairing ())
          {
            // Only bit 0 is set here, on both residues of the pair; the other bits of each word
            // are left as they were.
            marks[refLabel] |= 1;
            marks[resLabel] |= 1;
            basepairs.push_back (BasePair (refLabel, refId, resLabel, resId));
          }
        if (rel.isStacking ())
          stacks.push_back (BaseStack (refLabel, refId, resLabel, resId));
        if (rel.is (PropertyType::pAdjacent5p))
          links.push_back (BaseLink (refLabel, refId, resLabel, resId));
      }
  }

  iPdbstream& AnnotateModel::input (iPdbstream &ips) { return GraphModel::input (ips); }

  iBinstream& AnnotateModel::input (iBinstream &ibs) { return GraphModel::input (ibs); }

  // Looks up the edge from first to second, which is the direction kept by fillSeqBPStacks, where
  // the reference has the smaller identifier.
  const Relation& AnnotateModel::relationOf (const ResiduePairEntry &entry) const
  {
    return *internalGetEdge (entry.first, entry.second);
  }

  // The report's lines end without a flush: the tool flushes once per model instead of
  // making a system write per line.
  std::ostream& AnnotateModel::output (std::ostream &os) const
  {
    // The sections are written in a fixed order: conformations, then stackings with their counts,
    // then base pairs.
    gOut (0) << "Residue conformations -------------------------------------------" << '\n';
    dumpConformations ();
    dumpStacks ();
    gOut (0) << "Base-pairs ------------------------------------------------------" << '\n';
    dumpPairs ();
    return os;
  }

  // Writes one line per residue, in the model's order. A residue that is not a nucleic acid gets
  // only its identifier and type name.
  void AnnotateModel::dumpConformations () const
  {
    for (const_iterator it = begin (); it != end (); ++it)
      {
        const char *typeName = Pdbstream::stringifyResidueType (it->getType (), 0);
        gOut (0) << it->getResId () << " : " << typeName;
        if (it->getType ()->isNucleicAcid ())
          {
            // The glycosyl orientation first: a failed computation writes its message at
            // once, inside this line.
            const PropertyType *glycosyl = it->getGlycosyl ();
            const PropertyType *pucker = it->getPucker ();
            gOut (0) << " " << pucker << " " << glycosyl;
          }
        gOut (0) << '\n';
      }
  }

  // Adjacent stackings are written as they are met. The others are kept as pointers into stacks
  // and written afterwards; this is valid because stacks is not changed during the call.
  void AnnotateModel::dumpStacks () const
  {
    std::vector<const BaseStack*> nonAdjacent;

    // A stacking line: the two identifiers, then every label followed by a blank.
    auto writeStack = [] (const BaseStack &entry, const Relation &rel)
    {
      gOut (0) << entry.fResId << "-" << entry.rResId << " : ";
      for (const PropertyType *label : rel.getLabels ())
        gOut (0) << label << " ";
      gOut (0) << '\n';
    };

    gOut (0) << "Adjacent stackings ----------------------------------------------" << '\n';
    for (const BaseStack &entry : stacks)
      {
        const Relation &rel = relationOf (entry);
        if (rel.is (PropertyType::pAdjacent))
          writeStack (entry, rel);
        else
          nonAdjacent.push_back (&entry);
      }

    gOut (0) << "Non-Adjacent stackings ------------------------------------------" << '\n';
    for (const BaseStack *entry : nonAdjacent)
      writeStack (*entry, relationOf (*entry));

    gOut (0) << "Number of stackings = " << stacks.size () << '\n';
    // This is derived rather than counted: for example, 7 stackings with 3 non-adjacent ones give
    // 4 adjacent.
    gOut (0) << "Number of adjacent stackings = " << stacks.size () - nonAdjacent.size () << '\n';
    gOut (0) << "Number of non adjacent stackings = " << nonAdjacent.size () << '\n';
  }

  // Each line holds the identifiers, the two residue type names, each paired face couple as
  // first/second, and then the relation's labels.
  void AnnotateModel::dumpPairs () const
  {
    for (const BasePair &entry : basepairs)
      {
        const Relation &rel = relationOf (entry);
        gOut (0) << entry.fResId << "-" << entry.rResId << " : "
                 << Pdbstream::stringifyResidueType (rel.getRef ()->getType (), 0) << "-"
                 << Pdbstream::stringifyResidueType (rel.getRes ()->getType (), 0) << " ";
        for (const Relation::FacePair &faces : rel.getPairedFaces ())
          gOut (0) << faces.first << "/" << faces.second << " ";
        for (const PropertyType *label : rel.getLabels ())
          gOut (0) << label << " ";
        gOut (0) << '\n';
      }
  }

  bool AnnotateModel::isHelixPairing (const Relation &rel)
  {
    // A relation qualifies only when it is a pairing and carries at least one of the two classes.
    return rel.is (PropertyType::pPairing)
      && (rel.is (PropertyType::pSaenger) || rel.is (PropertyType::pOneHbond));
  }

  void AnnotateModel::findHelices ()
  {
    for (const BasePair &entry : basepairs)
      isHelixPairing (relationOf (entry));
  }

  void AnnotateModel::dumpHelices () const
  {
    // One strand line: the width pads only the first piece of the first identifier (the
    // chain, or the number when the chain is blank).
    auto writeStrand = [this] (const Helix &h, unsigned int BasePair::*end)
    {
      gOut (0) << std::right << std::setw (6) << internalGetVertex (h.front ().*end)->getResId ()
               << "-";
      for (const BasePair &pair : h)
        {
          const ResidueType *type = internalGetVertex (pair.*end)->getType ();
          gOut (0) << (type->isNucleicAcid () ? Pdbstream::stringifyResidueType (type, 0) : "X");
        }
      gOut (0) << "-" << internalGetVertex (h.back ().*end)->getResId () << std::endl;
    };

    for (size_t i = 0; i < helices.size (); ++i)
      {
        const Helix &h = helices[i];
        // Indices start at zero, so the first helix is printed as H0.
        gOut (0) << "H" << static_cast<int> (i) << ", length = " << h.size () << std::endl;
        // A helix without pairs has no ends to print.
        if (h.empty ())
          continue;
        // The first strand is read from each pair's first label and the second strand from its
        // second label, both in the helix's pair order.
        writeStrand (h, &BasePair::first);
        writeStrand (h, &BasePair::second);
      }
    // The std::right set inside writeStrand persists on the stream; this restores left adjustment
    // for any later output.
    gOut.setf (std::ios::left, std::ios::adjustfield);
  }

  void AnnotateModel::findStrands () {}
  void AnnotateModel::buildStrands () {}
  void AnnotateModel::findKissingHairpins () {}
  void AnnotateModel::findPseudoknots () {}
  void AnnotateModel::dumpSequences (bool) {}
  void AnnotateModel::dumpTriples () {}

  // Dispatches to output, so the text always goes to gOut, whatever stream is passed in.
  std::ostream& operator<< (std::ostream &os, const AnnotateModel &model)
  {
    return model.output (os);
  }

  // Every model this factory creates receives this selection and environment.
  AnnotateModelFM::AnnotateModelFM (const ResIdSet &selection, unsigned int env,
                                    const ResidueFactoryMethod *fm)
    : ModelFactoryMethod (fm), residueSelection (selection), environment (env)
  {}

  // Returns a newly allocated factory with the same selection, environment and residue factory
  // pointer; the caller owns it.
  ModelFactoryMethod* AnnotateModelFM::clone () const
  {
    return new AnnotateModelFM (residueSelection, environment, rFM.get ());
  }

  AnnotateModelFM::~AnnotateModelFM () {}

  // Returns a newly allocated model, which the caller owns.
  AbstractModel* AnnotateModelFM::createModel () const
  {
    return new AnnotateModel (residueSelection, environment, rFM.get ());
  }

  // Makes an annotated model from the given one, with this factory's settings; the caller owns the
  // result.
  AbstractModel* AnnotateModelFM::createModel (const AbstractModel &model) const
  {
    return new AnnotateModel (model, residueSelection, environment, rFM.get ());
  }

  oBinstream& AnnotateModelFM::write (oBinstream &obs) const { return obs; }
}
