// Small function objects and algorithms shared by the library's containers. less_deref
// orders pointers by the objects they point to: the residue graph orders its vertices with
// less_deref<Residue>, and relations are moved onto cloned residues through sets ordered the
// same way, so two residue objects with one identifier count as the same residue. Algo holds
// the contact search of the annotation: the residue pairs whose atom bounding boxes come
// within a cutoff of each other on every axis.
#ifndef RIBOZEN_ALGO_H
#define RIBOZEN_ALGO_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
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
        raise<NullPointerException> ("lib/Algo", RIBOZEN_FIXED_LINE (68));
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
    // The residues are taken in the order of their x intervals, and each is paired with the
    // later ones whose x intervals it meets and which meet it on y and z, in that order; the
    // result is the one of the three-sweep count below (extractContactsBySweeps). The later
    // residues are looked up in a grid of cells about a residue's size rather than walked
    // along x: in a large model a slab of the width of one residue holds a good share of
    // all residues, which made the walk grow faster than the model. The pairs are sorted
    // once at the end, by ranks of the residues in residue order.
    template <class Iter>
    static void extractContacts (std::vector<std::pair<Iter, Iter> > &result,
                                 Iter begin, Iter end, float cutoff)
    {
      std::vector<Box<Iter> > boxes;
      computeBoxes (begin, end, boxes);
      const std::size_t n = boxes.size ();

      std::vector<std::size_t> order (n);
      for (std::size_t k = 0; k < n; ++k)
        order[k] = k;
      std::sort (order.begin (), order.end (), [&boxes] (std::size_t a, std::size_t b) {
          return rangeLess (boxes[a].lower[0], boxes[a].upper[0],
                            boxes[b].lower[0], boxes[b].upper[0]);
        });
      std::vector<std::size_t> sweepPos (n);
      for (std::size_t k = 0; k < n; ++k)
        sweepPos[order[k]] = k;

      // Residue order as ranks, equal for residues that neither precedes.
      std::vector<std::size_t> byResidue (order);
      std::sort (byResidue.begin (), byResidue.end (), [&boxes] (std::size_t a, std::size_t b) {
          return boxes[a].it < boxes[b].it;
        });
      std::vector<std::uint64_t> rank (n);
      for (std::size_t k = 0; k < n; ++k)
        rank[byResidue[k]] = k > 0 && !(boxes[byResidue[k - 1]].it < boxes[byResidue[k]].it)
          ? rank[byResidue[k - 1]] : k;

      const Cells cells (boxes, cutoff);
      std::vector<std::size_t> candidates;
      std::vector<std::size_t> seen (n, n);
      // The pairs found as (rank of the first residue, rank of the second, first, second).
      std::vector<std::pair<std::uint64_t, std::pair<std::size_t, std::size_t> > > found;
      std::vector<unsigned int> count (n, 0);
      for (std::size_t p = 0; p < n; ++p)
        {
          const std::size_t a = order[p];
          const Box<Iter> &bi = boxes[a];
          candidates.clear ();
          if (cells.isWide (a))
            {
              for (std::size_t q = p + 1;
                   q < n && !apart (bi.upper[0], boxes[order[q]].lower[0], cutoff); ++q)
                candidates.push_back (order[q]);
            }
          else if (!cells.isEmpty (a))
            {
              cells.later (a, p, sweepPos, seen, candidates);
              auto beyond = [&] (std::size_t b) {
                  return apart (bi.upper[0], boxes[b].lower[0], cutoff);
                };
              candidates.erase (std::remove_if (candidates.begin (), candidates.end (), beyond),
                                candidates.end ());
              std::sort (candidates.begin (), candidates.end (),
                         [&sweepPos] (std::size_t x, std::size_t y) {
                           return sweepPos[x] < sweepPos[y];
                         });
            }
          for (std::size_t b : candidates)
            {
              const Box<Iter> &bj = boxes[b];
              if (meet (bi, bj, 1, cutoff) && meet (bi, bj, 2, cutoff))
                {
                  // The pair in residue order, as keyOf puts it.
                  const bool aFirst = bi.it < bj.it;
                  const std::size_t first = aFirst ? a : b;
                  const std::size_t second = aFirst ? b : a;
                  found.push_back (std::make_pair ((rank[first] << 32) | rank[second],
                                                   std::make_pair (first, second)));
                  const bool bFull = ++count[b] > MAX_CONTACTS_PER_RESIDUE;
                  if (bFull || ++count[a] > MAX_CONTACTS_PER_RESIDUE)
                    raise<FatalIntLibException> ("lib/Algo", __LINE__,
                                                 "degenerate geometry: residue ",
                                                 (*(bFull ? bj.it : bi.it)).getResId (),
                                                 " is in contact with more than ",
                                                 MAX_CONTACTS_PER_RESIDUE, " residues");
                }
            }
        }
      std::sort (found.begin (), found.end (),
                 [] (const std::pair<std::uint64_t, std::pair<std::size_t, std::size_t> > &x,
                     const std::pair<std::uint64_t, std::pair<std::size_t, std::size_t> > &y) {
                   return x.first < y.first;
                 });
      result.reserve (result.size () + found.size ());
      for (const std::pair<std::uint64_t, std::pair<std::size_t, std::size_t> > &f : found)
        result.push_back (std::make_pair (boxes[f.second.first].it, boxes[f.second.second].it));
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
      for (Iter it = begin; it != end; ++it)
        {
          Box<Iter> box;
          box.it = it;
          for (int axis = 0; axis < 3; ++axis)
            {
              box.lower[axis] = std::numeric_limits<float>::max ();
              box.upper[axis] = std::numeric_limits<float>::lowest ();
            }
          for (auto atom = (*it).begin (); atom != (*it).end (); ++atom)
            {
              if (atom->getType ()->isPseudo ())
                continue;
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

    // A grid of cubic cells over the boxes, each box entered in every cell that it meets
    // once stretched by the cutoff (and an angstrom more) towards positive coordinates: two
    // boxes that meet on all three axes share a cell. The cells are about the size of a
    // typical box. A box that would fill more than three cells along an axis (27 in all; or
    // that lies beyond the cells' range) is wide: it is paired by a walk along x and met by
    // every box.
    class Cells
    {
      static constexpr std::int64_t kRange = std::int64_t (1) << 20;
      static constexpr std::int64_t kMaxSpan = 2;

      double size;
      std::vector<std::int64_t> low;    // the first cell of each box on each axis (3 per box)
      std::vector<std::int64_t> high;   // the last one
      std::vector<char> kind;           // 0: in the cells; 1: wide; 2: empty
      std::vector<std::size_t> wide;
      std::vector<std::pair<std::uint64_t, std::size_t> > entries;  // (cell, box), by cell

      static std::uint64_t key (std::int64_t x, std::int64_t y, std::int64_t z)
      {
        return (std::uint64_t (x + kRange) << 42) | (std::uint64_t (y + kRange) << 21)
          | std::uint64_t (z + kRange);
      }

    public:
      template <class Iter>
      Cells (const std::vector<Box<Iter> > &boxes, float cutoff)
        : size (1), low (3 * boxes.size ()), high (3 * boxes.size ()), kind (boxes.size (), 0)
      {
        const double pad = double (cutoff) + 1;
        // The cell is as wide as nine boxes in ten, with the pad. The median would do for a
        // model of nucleotides alone, but where most residues are waters or ions (a crystal
        // structure with its solvent) it makes every nucleotide and amino acid wide, met by
        // every box. Should that extent not be finite (hostile coordinates), the median.
        std::vector<double> extents;
        for (const Box<Iter> &box : boxes)
          if (box.lower[0] <= box.upper[0])
            extents.push_back (std::max ({ double (box.upper[0]) - box.lower[0],
                                           double (box.upper[1]) - box.lower[1],
                                           double (box.upper[2]) - box.lower[2] }));
        for (std::size_t rank : { extents.size () * 9 / 10, extents.size () / 2 })
          {
            if (extents.empty ())
              break;
            std::nth_element (extents.begin (), extents.begin () + rank, extents.end ());
            const double extent = extents[rank] + pad;
            if (std::isfinite (extent))
              {
                size = std::max (1.0, extent);
                break;
              }
          }

        for (std::size_t k = 0; k < boxes.size (); ++k)
          {
            const Box<Iter> &box = boxes[k];
            if (!(box.lower[0] <= box.upper[0]))
              {
                kind[k] = 2;
                continue;
              }
            for (int axis = 0; axis < 3 && kind[k] == 0; ++axis)
              {
                const double lo = std::floor (box.lower[axis] / size);
                const double hi = std::floor ((box.upper[axis] + pad) / size);
                if (!(lo >= -kRange && hi < kRange && hi - lo <= kMaxSpan))
                  kind[k] = 1;
                else
                  {
                    low[3 * k + axis] = std::int64_t (lo);
                    high[3 * k + axis] = std::int64_t (hi);
                  }
              }
            if (kind[k] == 1)
              {
                wide.push_back (k);
                continue;
              }
            for (std::int64_t x = low[3 * k]; x <= high[3 * k]; ++x)
              for (std::int64_t y = low[3 * k + 1]; y <= high[3 * k + 1]; ++y)
                for (std::int64_t z = low[3 * k + 2]; z <= high[3 * k + 2]; ++z)
                  entries.push_back (std::make_pair (key (x, y, z), k));
          }
        std::sort (entries.begin (), entries.end ());
      }

      bool isWide (std::size_t k) const { return kind[k] == 1; }
      bool isEmpty (std::size_t k) const { return kind[k] == 2; }

      // Appends to out, once each, the boxes after box k in sweep order (position p) that
      // share a cell with it, and the wide ones after it; seen marks the boxes taken for p.
      void later (std::size_t k, std::size_t p, const std::vector<std::size_t> &sweepPos,
                  std::vector<std::size_t> &seen, std::vector<std::size_t> &out) const
      {
        auto take = [&] (std::size_t b)
          {
            if (sweepPos[b] > p && seen[b] != p)
              {
                seen[b] = p;
                out.push_back (b);
              }
          };
        for (std::int64_t x = low[3 * k]; x <= high[3 * k]; ++x)
          for (std::int64_t y = low[3 * k + 1]; y <= high[3 * k + 1]; ++y)
            for (std::int64_t z = low[3 * k + 2]; z <= high[3 * k + 2]; ++z)
              {
                const std::uint64_t cell = key (x, y, z);
                auto it = std::lower_bound (entries.begin (), entries.end (),
                                            std::make_pair (cell, std::size_t (0)));
                for (; it != entries.end () && it->first == cell; ++it)
                  take (it->second);
              }
        for (std::size_t b : wide)
          take (b);
      }
    };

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
