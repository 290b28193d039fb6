// An ordered set of residue identifiers with a cursor, read from the residue selection text
// of the command line ("A1-A10,B5": single identifiers and ranges on one chain).
#ifndef RIBOZEN_RESIDSET_H
#define RIBOZEN_RESIDSET_H

#include <ostream>
#include <set>

#include "ResId.h"

namespace ribozen
{
  class iBinstream;
  class oBinstream;

  class ResIdSet : public std::set<ResId>
  {
    // The cursor: an element of this set or its end, never a position in another set.
    const_iterator mIndex;

  public:
    // A selection text may name at most this many identifiers, with those already held.
    static constexpr unsigned long long MAX_SELECTION = 1000000;

    ResIdSet ();
    ResIdSet (int resno, char chainid);
    ResIdSet (const ResIdSet &other);

    ResIdSet& operator= (const ResIdSet &other);

    // Parses a selection text and inserts its identifiers; a malformed identifier throws
    // FatalLibException, a bad range or a selection too large IntLibException.
    void insert (const char *str);
    void insert (int resno, char chainid);
    void insert (const ResId &resid);
    void insert (const_iterator hint, const ResId &resid);

    void clear ();

    // The cursor's identifier; at the end, the fields of the default identifier.
    char getChainId () const;
    int getResNo () const;

    void reset () { mIndex = begin (); }
    ResIdSet& operator++ ();
    ResIdSet operator++ (int ign);

    // Binary form: the element count (u64), then each identifier's record in set order.
    iBinstream& read (iBinstream &ibs);
    oBinstream& write (oBinstream &obs) const;

  protected:
    void _parse_and_insert (const char *str);

  private:
    // Adds more to the count of identifiers named; throws past MAX_SELECTION.
    static void _count_named (unsigned long long &named, unsigned long long more);
    // The element of this set equal to the one under other's cursor, or the end.
    const_iterator _same_position (const ResIdSet &other) const;
  };

  // Runs of consecutive numbers on one chain print as "first-last", separated by ",".
  std::ostream& operator<< (std::ostream &os, const ResIdSet &obj);
  oBinstream& operator<< (oBinstream &obs, const ResIdSet &obj);
  iBinstream& operator>> (iBinstream &ibs, ResIdSet &obj);
}

#endif
