// Atom filters: small polymorphic predicates on an atom's type (all atoms, backbone, side
// chain, phosphate, pseudo-atoms, hydrogens, lone pairs, one given type) and their negation,
// conjunction and disjunction. Residue iterators carry one. Filters print as a keyword
// expression and store as a prefix-coded tree of class tags.
#ifndef RIBOZEN_ATOMSET_H
#define RIBOZEN_ATOMSET_H

#include <memory>
#include <ostream>

namespace ribozen
{
  class Atom;
  class AtomType;
  class iBinstream;
  class oBinstream;

  class AtomSet
  {
  public:
    static constexpr int ATOMSET_ALL = 0;
    static constexpr int ATOMSET_NOT = 1;
    static constexpr int ATOMSET_AND = 2;
    static constexpr int ATOMSET_OR = 3;
    static constexpr int ATOMSET_SIDECHAIN = 4;
    static constexpr int ATOMSET_BACKBONE = 5;
    static constexpr int ATOMSET_PHOSPHATE = 6;
    static constexpr int ATOMSET_PSE = 7;
    static constexpr int ATOMSET_HYDROGEN = 8;
    static constexpr int ATOMSET_LP = 9;
    static constexpr int ATOMSET_ATOM = 10;

    virtual AtomSet* clone () const = 0;
    virtual ~AtomSet () = default;
    // A copy of an owned filter; null for null.
    static std::unique_ptr<AtomSet> copy (const std::unique_ptr<AtomSet> &set)
    { return std::unique_ptr<AtomSet> (set ? set->clone () : nullptr); }
    virtual bool operator() (const Atom &atom) const = 0;
    virtual int getSetNumber () const = 0;
    virtual std::ostream& output (std::ostream &os) const = 0;
    virtual oBinstream& output (oBinstream &obs) const = 0;

    // A simple filter from one keyword, in any case ("all", "backbone", "phosphate",
    // "sidechain", "pse", "lp", "hydrogen"); the caller owns it.
    static AtomSet* create (const char *str);
  };

  // The seven filters without operands share one shape: a tag, a keyword and a test of the
  // atom type.
  template <class Self, int Tag>
  class AtomSetSimple : public AtomSet
  {
  public:
    AtomSet* clone () const override { return new Self (static_cast<const Self &> (*this)); }
    int getSetNumber () const override { return Tag; }
    std::ostream& output (std::ostream &os) const override { return os << Self::representation; }
    oBinstream& output (oBinstream &obs) const override;
  };

#define RIBOZEN_ATOMSET_SIMPLE(Name, Tag)                                  \
  class Name : public AtomSetSimple<Name, AtomSet::Tag>                    \
  {                                                                        \
  public:                                                                  \
    static const char representation[];                                   \
    bool operator() (const Atom &atom) const override;                     \
  };

  RIBOZEN_ATOMSET_SIMPLE (AtomSetAll, ATOMSET_ALL)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetSideChain, ATOMSET_SIDECHAIN)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetBackbone, ATOMSET_BACKBONE)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetPhosphate, ATOMSET_PHOSPHATE)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetPSE, ATOMSET_PSE)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetHydrogen, ATOMSET_HYDROGEN)
  RIBOZEN_ATOMSET_SIMPLE (AtomSetLP, ATOMSET_LP)

#undef RIBOZEN_ATOMSET_SIMPLE

  // Negation; adopts its operand.
  class AtomSetNot : public AtomSet
  {
    std::unique_ptr<AtomSet> op;

  public:
    static const char representation[];

    AtomSetNot (AtomSet *x) : op (x) {}
    AtomSetNot (const AtomSetNot &other) : AtomSet (other), op (copy (other.op)) {}
    AtomSetNot& operator= (const AtomSetNot &other);

    AtomSet* clone () const override { return new AtomSetNot (*this); }
    bool operator() (const Atom &atom) const override;
    int getSetNumber () const override { return ATOMSET_NOT; }
    std::ostream& output (std::ostream &os) const override;
    oBinstream& output (oBinstream &obs) const override;
  };

  // Conjunction and disjunction share one shape; both adopt their operands and evaluate the
  // second only when the first does not decide.
  template <class Self, int Tag>
  class AtomSetBinary : public AtomSet
  {
  protected:
    std::unique_ptr<AtomSet> op1;
    std::unique_ptr<AtomSet> op2;

  public:
    AtomSetBinary (AtomSet *x, AtomSet *y) : op1 (x), op2 (y) {}
    AtomSetBinary (const AtomSetBinary &other)
      : AtomSet (other), op1 (copy (other.op1)), op2 (copy (other.op2))
    {}
    AtomSetBinary& operator= (const AtomSetBinary &other);

    AtomSet* clone () const override { return new Self (static_cast<const Self &> (*this)); }
    int getSetNumber () const override { return Tag; }
    std::ostream& output (std::ostream &os) const override;
    oBinstream& output (oBinstream &obs) const override;
  };

  class AtomSetAnd : public AtomSetBinary<AtomSetAnd, AtomSet::ATOMSET_AND>
  {
  public:
    static const char representation[];
    AtomSetAnd (AtomSet *x, AtomSet *y) : AtomSetBinary (x, y) {}
    bool operator() (const Atom &atom) const override;
  };

  class AtomSetOr : public AtomSetBinary<AtomSetOr, AtomSet::ATOMSET_OR>
  {
  public:
    static const char representation[];
    AtomSetOr (AtomSet *x, AtomSet *y) : AtomSetBinary (x, y) {}
    bool operator() (const Atom &atom) const override;
  };

  // The atoms of one interned type (pointer identity).
  class AtomSetAtom : public AtomSet
  {
    const AtomType *type;

  public:
    AtomSetAtom (const AtomType *t) : type (t) {}

    AtomSet* clone () const override { return new AtomSetAtom (*this); }
    bool operator() (const Atom &atom) const override;
    int getSetNumber () const override { return ATOMSET_ATOM; }
    std::ostream& output (std::ostream &os) const override;
    oBinstream& output (oBinstream &obs) const override;
  };

  std::ostream& operator<< (std::ostream &os, const AtomSet &as);
  oBinstream& operator<< (oBinstream &obs, const AtomSet &as);

  // The filter Set of the given operands, which it adopts once it is made: built from owned
  // parts, a nested filter leaves none of them behind when memory runs out for another.
  template <class Set, class... Operands>
  std::unique_ptr<AtomSet> makeAtomSet (std::unique_ptr<Operands>... operands)
  {
    std::unique_ptr<AtomSet> set (new Set (operands.get ()...));
    (operands.release (), ...);
    return set;
  }

  // Builds a new filter from its binary form; the caller owns it. A corrupt tag, or nesting
  // deeper than the reader accepts, throws FatalIntLibException.
  iBinstream& operator>> (iBinstream &ibs, AtomSet *&as);
}

#endif
