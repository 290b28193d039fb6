// Atom filters: evaluation, text and binary forms, and the keyword and binary readers.
#include "AtomSet.h"

#include <memory>
#include <string>

#include "Atom.h"
#include "AtomType.h"
#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  // These keywords are both the text form of the simple filters and the words create accepts.
  // create lowercases its input before comparing, so they must stay lower case. "not", "and" and
  // "or" are only printed; create does not accept them.
  const char AtomSetAll::representation[] = "all";
  const char AtomSetNot::representation[] = "not";
  const char AtomSetAnd::representation[] = "and";
  const char AtomSetOr::representation[] = "or";
  const char AtomSetSideChain::representation[] = "sidechain";
  const char AtomSetBackbone::representation[] = "backbone";
  const char AtomSetPhosphate::representation[] = "phosphate";
  const char AtomSetPSE::representation[] = "pse";
  const char AtomSetHydrogen::representation[] = "hydrogen";
  const char AtomSetLP::representation[] = "lp";

  // A simple filter has no operands, so its binary form is its tag alone, and readAtomSet rebuilds
  // it from that tag.
  template <class Self, int Tag>
  oBinstream& AtomSetSimple<Self, Tag>::output (oBinstream &obs) const
  {
    obs << Tag;
    return obs;
  }

  // An atom whose type is null belongs to no category.
  bool AtomSetAll::operator() (const Atom &) const { return true; }
  bool AtomSetSideChain::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isSideChain (); }
  bool AtomSetBackbone::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isBackbone (); }
  bool AtomSetPhosphate::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isPhosphate (); }
  bool AtomSetPSE::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isPseudo (); }
  bool AtomSetHydrogen::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isHydrogen (); }
  bool AtomSetLP::operator() (const Atom &atom) const
  { return atom.getType () != nullptr && atom.getType ()->isLonePair (); }

  // The oBinstream output of the templates is defined only in this file, so each filter built on
  // them is instantiated here for other files to link against.
  template class AtomSetSimple<AtomSetAll, AtomSet::ATOMSET_ALL>;
  template class AtomSetSimple<AtomSetSideChain, AtomSet::ATOMSET_SIDECHAIN>;
  template class AtomSetSimple<AtomSetBackbone, AtomSet::ATOMSET_BACKBONE>;
  template class AtomSetSimple<AtomSetPhosphate, AtomSet::ATOMSET_PHOSPHATE>;
  template class AtomSetSimple<AtomSetPSE, AtomSet::ATOMSET_PSE>;
  template class AtomSetSimple<AtomSetHydrogen, AtomSet::ATOMSET_HYDROGEN>;
  template class AtomSetSimple<AtomSetLP, AtomSet::ATOMSET_LP>;

  // The operand is cloned before the old one is released by the reassignment. The self-check only
  // skips a needless clone.
  AtomSetNot& AtomSetNot::operator= (const AtomSetNot &other)
  {
    if (this != &other)
      op = copy (other.op);
    return *this;
  }

  bool AtomSetNot::operator() (const Atom &atom) const { return !(*op) (atom); }

  std::ostream& AtomSetNot::output (std::ostream &os) const
  {
    os << representation << " (";
    op->output (os);
    return os << ")";
  }

  oBinstream& AtomSetNot::output (oBinstream &obs) const
  {
    obs << ATOMSET_NOT;
    return op->output (obs);
  }

  template <class Self, int Tag>
  AtomSetBinary<Self, Tag>& AtomSetBinary<Self, Tag>::operator= (const AtomSetBinary &other)
  {
    if (this != &other)
      {
        // Both clones are made before either member changes. If cloning op2 throws, copy1 is freed
        // and the filter keeps both of its old operands.
        std::unique_ptr<AtomSet> copy1 = copy (other.op1);
        op2 = copy (other.op2);
        op1 = std::move (copy1);
      }
    return *this;
  }

  template <class Self, int Tag>
  std::ostream& AtomSetBinary<Self, Tag>::output (std::ostream &os) const
  {
    // The parentheses keep nested operands unambiguous. For example, and(backbone, not(hydrogen))
    // prints "(backbone and not (hydrogen))".
    os << "(";
    op1->output (os);
    os << " " << Self::representation << " ";
    op2->output (os);
    return os << ")";
  }

  template <class Self, int Tag>
  oBinstream& AtomSetBinary<Self, Tag>::output (oBinstream &obs) const
  {
    // The form is prefix: the tag, then all of op1, then all of op2, the order readAtomSet reads
    // back. For example, and(backbone, hydrogen) writes the tags 2, 5, 8.
    obs << Tag;
    op1->output (obs);
    return op2->output (obs);
  }

  template class AtomSetBinary<AtomSetAnd, AtomSet::ATOMSET_AND>;
  template class AtomSetBinary<AtomSetOr, AtomSet::ATOMSET_OR>;

  bool AtomSetAnd::operator() (const Atom &atom) const { return (*op1) (atom) && (*op2) (atom); }
  bool AtomSetOr::operator() (const Atom &atom) const { return (*op1) (atom) || (*op2) (atom); }

  // Matching is by pointer, so a filter made with a null type selects exactly the atoms whose type
  // is null.
  bool AtomSetAtom::operator() (const Atom &atom) const { return atom.getType () == type; }

  // create does not parse this form back; a single-type filter is rebuilt only from its binary
  // form.
  std::ostream& AtomSetAtom::output (std::ostream &os) const { return os << type; }

  oBinstream& AtomSetAtom::output (oBinstream &obs) const
  {
    // The tag is followed by the type in the stream form of atom types, which readAtomSet reads
    // with the matching operator.
    obs << ATOMSET_ATOM;
    obs << type;
    return obs;
  }

  std::ostream& operator<< (std::ostream &os, const AtomSet &as) { return as.output (os); }
  oBinstream& operator<< (oBinstream &obs, const AtomSet &as) { return as.output (obs); }

  AtomSet* AtomSet::create (const char *str)
  {
    // A null string becomes the empty string, which matches no keyword and so raises.
    std::string lstr (str == nullptr ? "" : str);
    // Only ASCII capitals are lowered, so "BackBone" becomes "backbone" and every other byte
    // passes unchanged.
    for (char &c : lstr)
      if (c >= 'A' && c <= 'Z')
        c = static_cast<char> (c - 'A' + 'a');

    if (lstr == AtomSetAll::representation)
      return new AtomSetAll ();
    if (lstr == AtomSetBackbone::representation)
      return new AtomSetBackbone ();
    if (lstr == AtomSetPhosphate::representation)
      return new AtomSetPhosphate ();
    if (lstr == AtomSetSideChain::representation)
      return new AtomSetSideChain ();
    if (lstr == AtomSetPSE::representation)
      return new AtomSetPSE ();
    if (lstr == AtomSetLP::representation)
      return new AtomSetLP ();
    if (lstr == AtomSetHydrogen::representation)
      return new AtomSetHydrogen ();

    // The message shows the lowercased string, not the caller's spelling.
    raise<IntLibException> ("lib/AtomSet", RIBOZEN_FIXED_LINE (157),
                            "Unknown AtomSet string representation \"", lstr, "\"");
  }

  namespace
  {
    // Deeper nesting than any filter the library builds; a crafted file cannot exhaust the
    // stack.
    const int maxDepth = 256;

    // Operands already read are owned here, so nothing leaks when a deeper read throws.
    std::unique_ptr<AtomSet> readAtomSet (iBinstream &ibs, int depth)
    {
      int tag = -1;
      ibs >> tag;
      const bool composite = tag == AtomSet::ATOMSET_NOT || tag == AtomSet::ATOMSET_AND
        || tag == AtomSet::ATOMSET_OR;
      // Only not, and and or recurse, so only they count against the limit. The top filter is at
      // depth 0, which allows 256 nested composites; a leaf is still read at any depth.
      if (composite && depth >= maxDepth)
        raise<FatalIntLibException> ("lib/AtomSet", RIBOZEN_FIXED_LINE (116),
                                     "corrupted AtomSet class tag #", tag, " in binary data.");
      switch (tag)
        {
        case AtomSet::ATOMSET_ALL: return std::unique_ptr<AtomSet> (new AtomSetAll ());
        case AtomSet::ATOMSET_NOT:
          {
            // The operand stays owned until it is handed to the new filter.
            std::unique_ptr<AtomSet> op = readAtomSet (ibs, depth + 1);
            return std::unique_ptr<AtomSet> (new AtomSetNot (op.release ()));
          }
        case AtomSet::ATOMSET_AND:
        case AtomSet::ATOMSET_OR:
          {
            // op1 is read before op2, mirroring output. If reading op2 throws, op1 is freed by its
            // unique_ptr.
            std::unique_ptr<AtomSet> op1 = readAtomSet (ibs, depth + 1);
            std::unique_ptr<AtomSet> op2 = readAtomSet (ibs, depth + 1);
            if (tag == AtomSet::ATOMSET_AND)
              return std::unique_ptr<AtomSet> (new AtomSetAnd (op1.release (), op2.release ()));
            return std::unique_ptr<AtomSet> (new AtomSetOr (op1.release (), op2.release ()));
          }
        case AtomSet::ATOMSET_SIDECHAIN: return std::unique_ptr<AtomSet> (new AtomSetSideChain ());
        case AtomSet::ATOMSET_BACKBONE: return std::unique_ptr<AtomSet> (new AtomSetBackbone ());
        case AtomSet::ATOMSET_PHOSPHATE: return std::unique_ptr<AtomSet> (new AtomSetPhosphate ());
        case AtomSet::ATOMSET_PSE: return std::unique_ptr<AtomSet> (new AtomSetPSE ());
        case AtomSet::ATOMSET_HYDROGEN: return std::unique_ptr<AtomSet> (new AtomSetHydrogen ());
        case AtomSet::ATOMSET_LP: return std::unique_ptr<AtomSet> (new AtomSetLP ());
        case AtomSet::ATOMSET_ATOM:
          {
            // The type is read through the stream operator for atom type pointers, starting from
            // aNull.
            const AtomType *type = AtomType::aNull;
            ibs >> type;
            return std::unique_ptr<AtomSet> (new AtomSetAtom (type));
          }
        default:
          raise<FatalIntLibException> ("lib/AtomSet", RIBOZEN_FIXED_LINE (116),
                                       "corrupted AtomSet class tag #", tag, " in binary data.");
        }
    }
  }

  // On success the caller takes ownership. If reading throws, the assignment is never made and as
  // keeps its old value.
  iBinstream& operator>> (iBinstream &ibs, AtomSet *&as)
  {
    as = readAtomSet (ibs, 0).release ();
    return ibs;
  }
}
