// The entries of the annotated model's three lists (base pairs, stackings, sequence links):
// the graph labels of two residues joined by a relation, with copies of their identifiers.
// The three share one layout and one order; the distinct names keep the lists apart.
#ifndef ANNOTATE_BASEPAIR_H
#define ANNOTATE_BASEPAIR_H

#include <cstddef>
#include <utility>

#include "ResId.h"

namespace annotate
{
  class ResiduePairEntry : public std::pair<unsigned int, unsigned int>
  {
  public:
    ribozen::ResId fResId;
    ribozen::ResId rResId;

    ResiduePairEntry (size_t firstLabel, const ribozen::ResId &firstId,
                      size_t secondLabel, const ribozen::ResId &secondId)
      : std::pair<unsigned int, unsigned int> (static_cast<unsigned int> (firstLabel),
                                               static_cast<unsigned int> (secondLabel)),
        fResId (firstId), rResId (secondId)
    {}

    // By the first identifier, then the second (chain, number, insertion code).
    bool operator< (const ResiduePairEntry &right) const
    {
      return fResId < right.fResId || (!(right.fResId < fResId) && rResId < right.rResId);
    }
  };

  class BasePair : public ResiduePairEntry
  {
  public:
    using ResiduePairEntry::ResiduePairEntry;
  };

  class BaseStack : public ResiduePairEntry
  {
  public:
    using ResiduePairEntry::ResiduePairEntry;
  };

  class BaseLink : public ResiduePairEntry
  {
  public:
    using ResiduePairEntry::ResiduePairEntry;
  };
}

#endif
