// Residue identifier sets: the selection text parser, the compact text form and the binary
// form.
#include "ResIdSet.h"

#include <string>
#include <vector>

#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"

namespace ribozen
{
  // mIndex is a cursor into the set, and end() means there is no current identifier.
  ResIdSet::ResIdSet ()
    : mIndex (end ())
  {}

  ResIdSet::ResIdSet (int resno, char chainid)
    : mIndex (end ())
  {
    insert (resno, chainid);
  }

  // An iterator into other's tree cannot serve this copy, so the cursor is moved to the same
  // identifier found in the copy.
  ResIdSet::ResIdSet (const ResIdSet &other)
    : std::set<ResId> (other), mIndex (end ())
  {
    mIndex = _same_position (other);
  }

  ResIdSet& ResIdSet::operator= (const ResIdSet &other)
  {
    if (this != &other)
      {
        std::set<ResId>::operator= (other);
        mIndex = _same_position (other);
      }
    return *this;
  }

  ResIdSet::const_iterator ResIdSet::_same_position (const ResIdSet &other) const
  {
    return other.mIndex == other.end () ? end () : find (*other.mIndex);
  }

  void ResIdSet::insert (const char *str) { _parse_and_insert (str); }
  void ResIdSet::insert (int resno, char chainid) { std::set<ResId>::insert (ResId (chainid, resno, ' ')); }
  void ResIdSet::insert (const ResId &resid) { std::set<ResId>::insert (resid); }
  // Inserting into a std::set invalidates no iterator, so the cursor stays where it was.
  void ResIdSet::insert (const_iterator hint, const ResId &resid) { std::set<ResId>::insert (hint, resid); }

  // Clearing invalidates every iterator, so the cursor must go back to end().
  void ResIdSet::clear ()
  {
    std::set<ResId>::clear ();
    mIndex = end ();
  }

  // At end(), this gives a default identifier's values: a blank chain and number -1.
  char ResIdSet::getChainId () const
  {
    return mIndex == end () ? ResId ().getChainId () : mIndex->getChainId ();
  }

  int ResIdSet::getResNo () const
  {
    return mIndex == end () ? ResId ().getResNo () : mIndex->getResNo ();
  }

  // Advancing at end() does nothing, so repeated calls stop there. The postfix form copies the
  // whole set.
  ResIdSet& ResIdSet::operator++ ()
  {
    if (mIndex != end ())
      ++mIndex;
    return *this;
  }

  ResIdSet ResIdSet::operator++ (int)
  {
    ResIdSet before (*this);
    operator++ ();
    return before;
  }

  // Tokens are single identifiers or ranges whose upper bound repeats the chain. "A1-A3,B7"
  // inserts A1, A2, A3 and B7. "A1-3" is rejected, because "3" parses with a blank chain that
  // differs from 'A'.
  void ResIdSet::_parse_and_insert (const char *str)
  {
    if (str == nullptr || *str == '\0')
      return;

    // Every comma and every blank is a separator by itself: two in a row, or one at either
    // end, leave an empty token, which the identifier parser then rejects.
    const std::string str_copy (str);
    // The list starts with one empty token, which collects the characters before the first
    // separator.
    std::vector<std::string> tokens (1);
    for (char c : str_copy)
      if (c == ',' || c == ' ')
        tokens.emplace_back ();
      else
        tokens.back () += c;

    // The identifiers a text names, repeats included, bound the set's memory and the time
    // spent on it: a range to the largest number would otherwise exhaust memory.
    unsigned long long named = size ();
    for (const std::string &token : tokens)
      {
        const std::string::size_type dash = token.find ('-');
        const std::string lower = token.substr (0, dash);
        const ResId low (lower.c_str ());
        // Each lower bound counts once even when already present, so repeats still use up the
        // limit.
        _count_named (named, 1);
        insert (low);
        if (dash == std::string::npos)
          continue;

        // Anything after a second "-" is ignored.
        std::string upper = token.substr (dash + 1);
        upper = upper.substr (0, upper.find ('-'));
        const ResId upp (upper.c_str ());
        // A range must stay on one chain and rise strictly, so "A5-A5" and "A7-A5" are rejected.
        if (low.getChainId () != upp.getChainId () || low.getResNo () >= upp.getResNo ())
          raise<IntLibException> ("lib/ResIdSet", RIBOZEN_FIXED_LINE (153),
                                  "Malformed residue id range");
        // The whole range is counted before any of it is inserted, so an oversized range fails
        // without filling memory first.
        _count_named (named, static_cast<long long> (upp.getResNo ()) - low.getResNo ());
        // A 64-bit counter, so a range ending at the largest int stops.
        for (long long n = static_cast<long long> (low.getResNo ()) + 1; n <= upp.getResNo (); ++n)
          insert (static_cast<int> (n), low.getChainId ());
      }
  }

  void ResIdSet::_count_named (unsigned long long &named, unsigned long long more)
  {
    named += more;
    if (named > MAX_SELECTION)
      raise<IntLibException> ("lib/ResIdSet", __LINE__, "Residue id selection of more than ",
                              MAX_SELECTION, " identifiers");
  }

  oBinstream& ResIdSet::write (oBinstream &obs) const
  {
    // The count goes out as 64 bits, followed by each identifier in set order.
    obs << static_cast<unsigned long long> (size ());
    for (const ResId &id : *this)
      obs << id;
    return obs;
  }

  iBinstream& ResIdSet::read (iBinstream &ibs)
  {
    // Clearing first makes reading replace the contents rather than add to them; the cursor then
    // starts at the first identifier.
    clear ();
    unsigned long long count = 0;
    ibs >> count;
    ResId id;
    readCountedRecords (ibs, count, id, [this] (const ResId &r) { insert (r); },
                        "lib/ResIdSet", RIBOZEN_FIXED_LINE (182));
    mIndex = begin ();
    return ibs;
  }

  // Runs of consecutive numbers on one chain print as "first-last", with commas between runs. For
  // {A1, A2, A3, B7}: A1 and A2 write "A1-", A2 and A3 write nothing, A3 and B7 write "A3,", and
  // B7 is written last, giving "A1-A3,B7", which the parser reads back.
  std::ostream& operator<< (std::ostream &os, const ResIdSet &obj)
  {
    ResIdSet::const_iterator cur = obj.begin ();
    if (cur == obj.end ())
      return os;
    ResIdSet::const_iterator next = cur;
    bool inRange = false;
    for (++next; next != obj.end (); ++cur, ++next)
      {
        // Comparing in 64 bits keeps an identifier numbered INT_MAX from wrapping into a false
        // successor.
        if (next->getChainId () == cur->getChainId ()
            && static_cast<long long> (next->getResNo ()) == static_cast<long long> (cur->getResNo ()) + 1)
          {
            if (!inRange)
              os << *cur << "-";
            inRange = true;
          }
        else
          {
            os << *cur << ",";
            inRange = false;
          }
      }
    // The loop writes only the element before next, so the final identifier (or the only one) is
    // written here.
    return os << *cur;
  }

  oBinstream& operator<< (oBinstream &obs, const ResIdSet &obj) { return obj.write (obs); }
  iBinstream& operator>> (iBinstream &ibs, ResIdSet &obj) { return obj.read (ibs); }
}
