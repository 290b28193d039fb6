// Small function objects and algorithms shared by the library's containers. less_deref
// orders pointers by the objects they point to: the residue graph orders its vertices with
// less_deref<Residue>, and relations are moved onto cloned residues through sets ordered the
// same way, so two residue objects with one identifier count as the same residue. Algo holds
// the contact search of the annotation: the residue pairs whose atom bounding boxes come
// within a cutoff of each other on every axis.
#ifndef RIBOZEN_ALGO_H
#define RIBOZEN_ALGO_H

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "AtomSet.h"
#include "Exception.h"
#include "ResId.h"

namespace ribozen
{
  // Applies Cmp to the pointees. A null pointer on either side is refused with a
  // NullPointerException (empty message) rather than dereferenced.
  template <class T, class Cmp = std::less<T> >
  struct less_deref
  {
    bool operator() (const T *left, const T *right) const
    {
      if (left == nullptr || right == nullptr)
        {
          NullPointerException ex ("", "lib/Algo", 68);
          throw ex;
        }
      return Cmp () (*left, *right);
    }
  };

  // Static algorithms over ranges of residues. The iterators yield residues, and their
  // operator< compares the residues (identifier order), as the model iterators do.
  class Algo
  {
  public:
    // The extent of one residue's atoms along one axis. A residue without atoms keeps the
    // empty extent (lower at the largest float, upper at the lowest), which meets nothing.
    template <class Iter>
    struct ResidueRange
    {
      Iter it;
      float lower;
      float upper;

      ResidueRange (const Iter &i, float lo, float hi) : it (i), lower (lo), upper (hi) {}
    };

    // No real residue's box meets more than a few dozen others (39 at most in the real
    // structures measured, waters and ions included): a residue in contact with more is
    // degenerate input (many residues at one place), whose pairs would grow with the square
    // of its size.
    static constexpr unsigned int MAX_CONTACTS_PER_RESIDUE = 200;

    // Appends to result every pair of residues in [begin, end) whose atom intervals lie at
    // most cutoff apart on each of the three axes (overlap counts as no gap), each pair once,
    // its residues in residue order, the pairs in ascending order of first residue, then
    // second. Pseudo-atoms do not count; no atom-to-atom distance is computed. A residue in
    // contact with more than MAX_CONTACTS_PER_RESIDUE others makes it throw
    // FatalIntLibException ("degenerate geometry"), result unchanged.
    //
    // One sweep along x over the residues sorted by their x intervals examines only pairs
    // that meet on x and tests y and z on the spot; the result is the one of the three-sweep
    // count below (extractContactsBySweeps), the pairs sorted once at the end.
    template <class Iter>
    static void extractContacts (std::vector<std::pair<Iter, Iter> > &result,
                                 Iter begin, Iter end, float cutoff)
    {
      std::vector<Box<Iter> > boxes;
      computeBoxes (begin, end, boxes);

      std::vector<std::size_t> order (boxes.size ());
      for (std::size_t k = 0; k < order.size (); ++k)
        order[k] = k;
      std::sort (order.begin (), order.end (), [&boxes] (std::size_t a, std::size_t b) {
          return rangeLess (boxes[a].lower[0], boxes[a].upper[0],
                            boxes[b].lower[0], boxes[b].upper[0]);
        });

      std::vector<std::pair<Iter, Iter> > found;
      std::vector<unsigned int> count (boxes.size (), 0);
      for (std::size_t a = 0; a < order.size (); ++a)
        {
          const Box<Iter> &bi = boxes[order[a]];
          for (std::size_t b = a + 1; b < order.size (); ++b)
            {
              const Box<Iter> &bj = boxes[order[b]];
              if (apart (bi.upper[0], bj.lower[0], cutoff))
                break;
              if (meet (bi, bj, 1, cutoff) && meet (bi, bj, 2, cutoff))
                {
                  found.push_back (keyOf (bi.it, bj.it));
                  if (++count[order[b]] > MAX_CONTACTS_PER_RESIDUE)
                    degenerate (bj.it, __LINE__);
                  if (++count[order[a]] > MAX_CONTACTS_PER_RESIDUE)
                    degenerate (bi.it, __LINE__);
                }
            }
        }
      std::sort (found.begin (), found.end (), PairLess<Iter> ());
      result.insert (result.end (), found.begin (), found.end ());
    }

    // The same search as three sweeps that count, per residue pair, the axes on which the
    // pair meets: x, then y (pairs met on one axis only are dropped), then z; the pairs met
    // on all three are appended in key order. Kept as the reference of extractContacts.
    template <class Iter>
    static void extractContactsBySweeps (std::vector<std::pair<Iter, Iter> > &result,
                                         Iter begin, Iter end, float cutoff)
    {
      std::vector<Box<Iter> > boxes;
      computeBoxes (begin, end, boxes);

      std::map<std::pair<Iter, Iter>, int, PairLess<Iter> > counts;
      for (int axis = 0; axis < 3; ++axis)
        {
          std::vector<ResidueRange<Iter> > ranges;
          ranges.reserve (boxes.size ());
          for (const Box<Iter> &box : boxes)
            ranges.push_back (ResidueRange<Iter> (box.it, box.lower[axis], box.upper[axis]));
          std::sort (ranges.begin (), ranges.end (),
                     [] (const ResidueRange<Iter> &a, const ResidueRange<Iter> &b) {
                       return rangeLess (a.lower, a.upper, b.lower, b.upper);
                     });

          for (std::size_t i = 0; i < ranges.size (); ++i)
            for (std::size_t j = i + 1; j < ranges.size (); ++j)
              {
                if (apart (ranges[i].upper, ranges[j].lower, cutoff))
                  break;
                ++counts[keyOf (ranges[i].it, ranges[j].it)];
              }

          if (axis == 1)
            for (typename std::map<std::pair<Iter, Iter>, int, PairLess<Iter> >::iterator
                   it = counts.begin (); it != counts.end (); )
              {
                if (it->second <= 1)
                  it = counts.erase (it);
                else
                  ++it;
              }
        }

      for (const std::pair<const std::pair<Iter, Iter>, int> &entry : counts)
        if (entry.second == 3)
          result.push_back (entry.first);
    }

  private:
    template <class Iter>
    [[noreturn]] static void degenerate (const Iter &it, int line)
    {
      FatalIntLibException ex ("", "lib/Algo", line);
      ex << "degenerate geometry: residue " << (*it).getResId ()
         << " is in contact with more than " << MAX_CONTACTS_PER_RESIDUE << " residues";
      throw ex;
    }

    template <class Iter>
    struct Box
    {
      Iter it;
      float lower[3];
      float upper[3];
    };

    // Pairs by first residue, then second residue (the iterators' residue order).
    template <class Iter>
    struct PairLess
    {
      bool operator() (const std::pair<Iter, Iter> &a, const std::pair<Iter, Iter> &b) const
      {
        if (a.first < b.first)
          return true;
        if (b.first < a.first)
          return false;
        return a.second < b.second;
      }
    };

    // The bounding box of each residue's atoms, pseudo-atoms left out. A coordinate that is
    // not a number never passes a bound, so the bounds stay comparable.
    template <class Iter>
    static void computeBoxes (Iter begin, Iter end, std::vector<Box<Iter> > &boxes)
    {
      const AtomSetNot notPseudo (new AtomSetPSE ());
      for (Iter it = begin; it != end; ++it)
        {
          Box<Iter> box;
          box.it = it;
          for (int axis = 0; axis < 3; ++axis)
            {
              box.lower[axis] = std::numeric_limits<float>::max ();
              box.upper[axis] = std::numeric_limits<float>::lowest ();
            }
          for (auto atom = (*it).begin (notPseudo); atom != (*it).end (); ++atom)
            {
              const float c[3] = { atom->getX (), atom->getY (), atom->getZ () };
              for (int axis = 0; axis < 3; ++axis)
                {
                  if (c[axis] < box.lower[axis])
                    box.lower[axis] = c[axis];
                  if (c[axis] > box.upper[axis])
                    box.upper[axis] = c[axis];
                }
            }
          boxes.push_back (box);
        }
    }

    // Sweep order: lower bound, then upper bound.
    static bool rangeLess (float lowerA, float upperA, float lowerB, float upperB)
    {
      return lowerA < lowerB || (lowerA == lowerB && upperA < upperB);
    }

    // Whether a range starting at lowerB, after a range ending at upperA in sweep order, lies
    // beyond the cutoff. The difference is taken in double so that it is not rounded to
    // float before the comparison.
    static bool apart (float upperA, float lowerB, float cutoff)
    {
      return (double) lowerB - (double) cutoff > (double) upperA;
    }

    // Whether two boxes meet on one axis, judged in sweep order as the sweep does.
    template <class Iter>
    static bool meet (const Box<Iter> &a, const Box<Iter> &b, int axis, float cutoff)
    {
      if (rangeLess (b.lower[axis], b.upper[axis], a.lower[axis], a.upper[axis]))
        return !apart (b.upper[axis], a.lower[axis], cutoff);
      return !apart (a.upper[axis], b.lower[axis], cutoff);
    }

    // The pair with its residues in residue order.
    template <class Iter>
    static std::pair<Iter, Iter> keyOf (const Iter &a, const Iter &b)
    {
      return a < b ? std::make_pair (a, b) : std::make_pair (b, a);
    }
  };
}

#endif
