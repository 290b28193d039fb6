// The application's model: a graph model that, once annotated, keeps the sorted lists of its
// base pairs, stackings and sequence links, and prints them as the text report. The factory
// below makes every model a reader creates one of these.
#ifndef ANNOTATE_ANNOTATEMODEL_H
#define ANNOTATE_ANNOTATEMODEL_H

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "BasePair.h"
#include "GraphModel.h"
#include "Helix.h"
#include "ModelFactoryMethod.h"
#include "PdbFileHeader.h"
#include "ResIdSet.h"

namespace annotate
{
  class AnnotateModel : public ribozen::GraphModel
  {
  public:
    std::string name;
    ribozen::PdbFileHeader fileHeader;
    StrandSet sequences;
    int nb_pairings;
    int min_helix_size;
    std::vector<BasePair> basepairs;
    std::vector<BaseStack> stacks;
    std::vector<BaseLink> links;
    // Printed by dumpHelices; no search of the tool fills it.
    std::vector<Helix> helices;
    // One word per residue, by vertex label; bit 0: the residue takes part in a base pair.
    std::vector<unsigned int> marks;
    std::map<unsigned int, int> helix_mask;
    std::map<unsigned int, int> strand_mask;
    std::map<unsigned int, int> sequence_mask;
    std::map<unsigned int, int> tertiary_mask;
    ribozen::ResIdSet residueSelection;
    unsigned int environment;

    AnnotateModel (const ribozen::ResIdSet &selection, unsigned int environment,
                   const ribozen::ResidueFactoryMethod *fm);
    AnnotateModel (const ribozen::AbstractModel &model, const ribozen::ResIdSet &selection,
                   unsigned int environment, const ribozen::ResidueFactoryMethod *fm);
    ~AnnotateModel () override;

    // Annotates the graph once (all four stages) and rebuilds the lists from its relations.
    void annotate ();
    void fillSeqBPStacks ();

    using ribozen::GraphModel::output;
    using ribozen::GraphModel::input;
    // The report, always written on gOut at level 0; os is returned untouched.
    std::ostream& output (std::ostream &os) const override;
    ribozen::iPdbstream& input (ribozen::iPdbstream &ips) override;
    ribozen::iBinstream& input (ribozen::iBinstream &ibs) override;

    void dumpConformations () const;
    void dumpStacks () const;
    void dumpPairs () const;

    // Tests every base pair's relation for a helix pairing; builds nothing.
    void findHelices ();
    // Per helix: "H", its index, its length, then the residues of the two strands, from the
    // first pair's to the last pair's, with the one-letter names between. Leaves gOut
    // left-adjusted.
    void dumpHelices () const;
    // Entry points of the strand analyses: they do nothing.
    void findStrands ();
    void buildStrands ();
    void findKissingHairpins ();
    void findPseudoknots ();
    void dumpSequences (bool);
    void dumpTriples ();

  private:
    friend struct AnnotateModelTestAccess;

    // A pairing with a Saenger or a one-hydrogen-bond class.
    bool isHelixPairing (const ribozen::Relation &rel);
    const ribozen::Relation& relationOf (const ResiduePairEntry &entry) const;
  };

  std::ostream& operator<< (std::ostream &os, const AnnotateModel &model);

  class AnnotateModelFM : public ribozen::ModelFactoryMethod
  {
  public:
    ribozen::ResIdSet residueSelection;
    unsigned int environment;

    AnnotateModelFM (const ribozen::ResIdSet &selection, unsigned int environment,
                     const ribozen::ResidueFactoryMethod *fm);

    ribozen::ModelFactoryMethod* clone () const override;
    ~AnnotateModelFM () override;
    ribozen::AbstractModel* createModel () const override;
    ribozen::AbstractModel* createModel (const ribozen::AbstractModel &model) const override;
    // Writes nothing: a molecule written with this factory carries no factory tag.
    ribozen::oBinstream& write (ribozen::oBinstream &obs) const override;
  };
}

#endif
