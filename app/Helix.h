// The records of the helix and strand analyses of the annotated model: a helix as its base
// pairs in helix order, a strand as a run of residues, and the set of strands with its map
// from residue number to identifier. The annotated model declares one set of each; the
// searches that would fill them are not run by the tool.
#ifndef ANNOTATE_HELIX_H
#define ANNOTATE_HELIX_H

#include <map>
#include <ostream>
#include <vector>

#include "BasePair.h"
#include "ResId.h"
#include "Residue.h"

namespace annotate
{
  class Helix : public std::vector<BasePair>
  {
    unsigned int id;

  public:
    Helix () : id (0) {}

    unsigned int getId () const { return id; }
    void setId (unsigned int i) { id = i; }
  };

  // The residues are borrowed from the model.
  class Strand : public std::vector<const ribozen::Residue*>
  {
  public:
    char consensusChainId;

    Strand () : consensusChainId (' ') {}

    // Writes nothing: a strand has no text form of its own yet.
    virtual std::ostream& output (std::ostream &os) const;
    virtual ~Strand ();
  };

  std::ostream& operator<< (std::ostream &os, const Strand &strand);

  class StrandSet : public std::vector<Strand>
  {
  public:
    // The identifiers are borrowed.
    std::map<unsigned int, const ribozen::ResId*> int2ResIdMap;
  };
}

#endif
