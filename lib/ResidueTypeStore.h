// The residue type registry and the lattice of residue kind classes. The class of a kind is
// its whole meaning: a marker class turns one predicate true, every class inherits the
// answers of its ancestors (all bases are public and virtual, so one ResidueType part), and
// `describe` is a run-time test of the asked kind against the class. A more specific IUPAC
// code derives from every code that includes it; ASX and GLX derive from both amino acids
// they may stand for.
#ifndef RIBOZEN_RESIDUETYPESTORE_H
#define RIBOZEN_RESIDUETYPESTORE_H

#include <cstddef>
#include <string>

#include "ResidueType.h"
#include "TypeRegistry.h"

// A class of the lattice, with further members; the shared ResidueType part is built by the
// most derived class.
#define RIBOZEN_RESIDUE_CLASS(Name, Members, ...)                                      \
  class Name : __VA_ARGS__                                                             \
  {                                                                                    \
  public:                                                                              \
    Name () {}                                                                         \
    Name (const std::string &ks, const std::string &ls) : ResidueType (ks, ls) {}      \
    Members                                                                            \
    bool describe (const ResidueType *t) const override                                \
    { return dynamic_cast<const Name*> (t) != nullptr; }                               \
  };

// A kind with no predicate of its own.
#define RIBOZEN_RESIDUE_KIND(Name, ...) RIBOZEN_RESIDUE_CLASS (Name, , __VA_ARGS__)

// A marker class: turns one predicate of ResidueType true.
#define RIBOZEN_RESIDUE_MARKER(Name, Predicate, ...) \
  RIBOZEN_RESIDUE_CLASS (Name, bool Predicate () const override { return true; }, __VA_ARGS__)

namespace ribozen
{
  // Holds two interned sets of kinds. The constructor fills repository from the built-in table,
  // get adds an Unknown for each new upper-cased name, and getInvalid adds twins to a separate
  // set. Because one name maps to one object, callers compare kinds by pointer, and the nested
  // classes below give those objects their meaning.
  class ResidueTypeStore
  {
    // Holds the kinds reachable by name, keyed by upper-cased key. get ("r:rib5") looks up
    // "R:RIB5" and returns the RNA_Ribose5 object. get ("gtp") finds nothing, so it stores and
    // returns a new Unknown with key "GTP" and long name "gtp", and a later get ("GTP") returns
    // that same object.
    TypeSet<ResidueType> repository;
    // Holds the invalid twins, keyed by the key of the kind they stand for and never searched by
    // get, so a twin stays out of name lookups even though it shares its key with a registered
    // kind. A twin has its original's key, so getInvalid on the twin interns under that key again
    // and returns the twin itself.
    TypeSet<ResidueType> invalid_repository;

  public:
    // One row of the built-in table (ResidueTypeTable.cc).
    struct Builtin
    {
      // Registered name, matched against the upper-cased text that get builds. A built-in key
      // holding a lower-case ASCII letter could never be found; digits and ':' pass through
      // unchanged.
      const char *key;
      // Long name that toLongString returns; get never looks at it.
      const char *name;
      // Factory that fixes the kind's class, and with it every predicate and describe answer; each
      // row points it at one create<Kind> instantiation.
      ResidueType* (*make) (const std::string &ks, const std::string &ls);
      // Address of the static ResidueType pointer that names the kind, or null for rows with no
      // such pointer, as the Amber terminal forms have.
      const ResidueType **pointer;

      // Builds the kind from the row, turning both C strings into the std::string arguments the
      // factory takes; the result is a new heap object.
      ResidueType* create () const { return make (key, name); }
    };

    // One function per kind class, so each instantiation has the plain function type Builtin::make
    // needs. Kind needs a (key, long name) constructor. The macro-built classes declare theirs
    // public, and create<ResidueType> may call ResidueType's protected one because
    // ResidueTypeStore is its friend. Since every base is virtual, Kind's own ResidueType (ks, ls)
    // initializer sets the key; the intermediate classes' initializers are skipped.
    template <typename Kind>
    static ResidueType* create (const std::string &ks, const std::string &ls)
    { return new Kind (ks, ls); }

    // The built-in rows, defined with their bound in ResidueTypeTable.cc.
    static const Builtin builtins[];
    // The row count, taken where the array's bound is known.
    static const std::size_t builtinCount;

    // Hands the whole built-in table to repository before any get can run. Built-in keys then
    // resolve to their table classes rather than to new Unknown kinds.
    ResidueTypeStore ();
    ~ResidueTypeStore () {}
    ResidueTypeStore (const ResidueTypeStore &) = delete;
    ResidueTypeStore& operator= (const ResidueTypeStore &) = delete;

    // The kind of the upper-cased name, created as an Unknown on first request. Never null.
    const ResidueType* get (const std::string &key);

    // The invalid twin for the key of t (non-null), created on first request.
    const ResidueType* getInvalid (const ResidueType *t);

    // Counts registered kinds: the built-ins plus each Unknown that get has created. Twins are
    // counted apart by invalidSize.
    std::size_t size () const { return repository.size (); }
    std::size_t invalidSize () const { return invalid_repository.size (); }

    // Each macro line declares one class, and its describe succeeds when the asked kind's object
    // is of that class or derives from it. For example, A derives from Purine, W and M, and Purine
    // derives from D and V. So rA->isPurine () is true, rPurine->describe (rA) is true and
    // rA->describe (rPurine) is false. A class must come after every base it names, so a new kind
    // goes below its bases.
    RIBOZEN_RESIDUE_MARKER (Null, isNull, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (Unknown, isUnknown, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (NucleicAcid, isNucleicAcid, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (AminoAcid, isAminoAcid, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (RNA, isRNA, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (DNA, isDNA, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (Phosphate, isPhosphate, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (Ribose, isRibose, public virtual ResidueType)
    RIBOZEN_RESIDUE_MARKER (Ribose5, isRibose5, public virtual Ribose)
    RIBOZEN_RESIDUE_MARKER (Ribose3, isRibose3, public virtual Ribose)
    RIBOZEN_RESIDUE_MARKER (Ribose53, isRibose53, public virtual Ribose)
    RIBOZEN_RESIDUE_MARKER (Amber, isAmber, public virtual ResidueType)
    RIBOZEN_RESIDUE_KIND (DPhosphate, public virtual Phosphate, public virtual DNA)
    RIBOZEN_RESIDUE_KIND (RPhosphate, public virtual Phosphate, public virtual RNA)
    RIBOZEN_RESIDUE_KIND (DRibose, public virtual Ribose, public virtual DNA)
    RIBOZEN_RESIDUE_KIND (DRibose5, public virtual Ribose5, public virtual DRibose)
    RIBOZEN_RESIDUE_KIND (DRibose3, public virtual Ribose3, public virtual DRibose)
    RIBOZEN_RESIDUE_KIND (DRibose53, public virtual Ribose53, public virtual DRibose)
    RIBOZEN_RESIDUE_KIND (RRibose, public virtual Ribose, public virtual RNA)
    RIBOZEN_RESIDUE_KIND (RRibose5, public virtual Ribose5, public virtual RRibose)
    RIBOZEN_RESIDUE_KIND (RRibose3, public virtual Ribose3, public virtual RRibose)
    RIBOZEN_RESIDUE_KIND (RRibose53, public virtual Ribose53, public virtual RRibose)
    // isN and isDN are predicates of these classes alone: ResidueType does not declare them.
    RIBOZEN_RESIDUE_CLASS (N, virtual bool isN () const { return true; }, public virtual NucleicAcid)
    RIBOZEN_RESIDUE_KIND (B, public virtual N)
    RIBOZEN_RESIDUE_KIND (D, public virtual N)
    RIBOZEN_RESIDUE_KIND (H, public virtual N)
    RIBOZEN_RESIDUE_KIND (V, public virtual N)
    RIBOZEN_RESIDUE_MARKER (Purine, isPurine, public virtual D, public virtual V)
    RIBOZEN_RESIDUE_MARKER (Pyrimidine, isPyrimidine, public virtual B, public virtual H)
    RIBOZEN_RESIDUE_KIND (W, public virtual D, public virtual H)
    RIBOZEN_RESIDUE_KIND (S, public virtual B, public virtual V)
    RIBOZEN_RESIDUE_KIND (M, public virtual H, public virtual V)
    RIBOZEN_RESIDUE_KIND (K, public virtual B, public virtual D)
    RIBOZEN_RESIDUE_MARKER (A, isA, public virtual Purine, public virtual W, public virtual M)
    RIBOZEN_RESIDUE_MARKER (C, isC, public virtual Pyrimidine, public virtual S, public virtual M)
    RIBOZEN_RESIDUE_MARKER (G, isG, public virtual Purine, public virtual S, public virtual K)
    RIBOZEN_RESIDUE_MARKER (U, isU, public virtual Pyrimidine, public virtual W, public virtual K)
    RIBOZEN_RESIDUE_MARKER (T, isT, public virtual Pyrimidine, public virtual W, public virtual K)
    RIBOZEN_RESIDUE_KIND (RN, public virtual N, public virtual RNA)
    RIBOZEN_RESIDUE_KIND (RB, public virtual B, public virtual RN)
    RIBOZEN_RESIDUE_KIND (RD, public virtual D, public virtual RN)
    RIBOZEN_RESIDUE_KIND (RH, public virtual H, public virtual RN)
    RIBOZEN_RESIDUE_KIND (RV, public virtual V, public virtual RN)
    RIBOZEN_RESIDUE_KIND (RPurine, public virtual Purine, public virtual RD, public virtual RV)
    RIBOZEN_RESIDUE_KIND (RPyrimidine, public virtual Pyrimidine, public virtual RB, public virtual RH)
    RIBOZEN_RESIDUE_KIND (RW, public virtual W, public virtual RD, public virtual RH)
    RIBOZEN_RESIDUE_KIND (RS, public virtual S, public virtual RB, public virtual RV)
    RIBOZEN_RESIDUE_KIND (RM, public virtual M, public virtual RH, public virtual RV)
    RIBOZEN_RESIDUE_KIND (RK, public virtual K, public virtual RB, public virtual RD)
    RIBOZEN_RESIDUE_KIND (RA, public virtual A, public virtual RW, public virtual RM, public virtual RPurine)
    RIBOZEN_RESIDUE_KIND (RRA5, public virtual RA, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RRA3, public virtual RA, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RC, public virtual C, public virtual RS, public virtual RM, public virtual RPyrimidine)
    RIBOZEN_RESIDUE_KIND (RRC5, public virtual RC, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RRC3, public virtual RC, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RG, public virtual G, public virtual RS, public virtual RK, public virtual RPurine)
    RIBOZEN_RESIDUE_KIND (RRG5, public virtual RG, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RRG3, public virtual RG, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RU, public virtual U, public virtual RW, public virtual RK, public virtual RPyrimidine)
    RIBOZEN_RESIDUE_KIND (RRU5, public virtual RU, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (RRU3, public virtual RU, public virtual Amber)
    RIBOZEN_RESIDUE_CLASS (DN, virtual bool isDN () const { return true; }, public virtual N,
                           public virtual DNA)
    RIBOZEN_RESIDUE_KIND (DB, public virtual B, public virtual DN)
    RIBOZEN_RESIDUE_KIND (DD, public virtual D, public virtual DN)
    RIBOZEN_RESIDUE_KIND (DH, public virtual H, public virtual DN)
    RIBOZEN_RESIDUE_KIND (DV, public virtual V, public virtual DN)
    RIBOZEN_RESIDUE_KIND (DPurine, public virtual Purine, public virtual DD, public virtual DV)
    RIBOZEN_RESIDUE_KIND (DPyrimidine, public virtual Pyrimidine, public virtual DB, public virtual DH)
    RIBOZEN_RESIDUE_KIND (DW, public virtual W, public virtual DD, public virtual DH)
    RIBOZEN_RESIDUE_KIND (DS, public virtual S, public virtual DB, public virtual DV)
    RIBOZEN_RESIDUE_KIND (DM, public virtual M, public virtual DH, public virtual DV)
    RIBOZEN_RESIDUE_KIND (DK, public virtual K, public virtual DB, public virtual DD)
    RIBOZEN_RESIDUE_KIND (DA, public virtual A, public virtual DW, public virtual DM, public virtual DPurine)
    RIBOZEN_RESIDUE_KIND (DDA5, public virtual DA, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DDA3, public virtual DA, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DC, public virtual C, public virtual DS, public virtual DM, public virtual DPyrimidine)
    RIBOZEN_RESIDUE_KIND (DDC5, public virtual DC, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DDC3, public virtual DC, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DG, public virtual G, public virtual DS, public virtual DK, public virtual DPurine)
    RIBOZEN_RESIDUE_KIND (DDG5, public virtual DG, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DDG3, public virtual DG, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DT, public virtual T, public virtual DW, public virtual DK, public virtual DPyrimidine)
    RIBOZEN_RESIDUE_KIND (DDT5, public virtual DT, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (DDT3, public virtual DT, public virtual Amber)
    RIBOZEN_RESIDUE_KIND (ALA, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (ARG, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (ASN, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (ASP, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (ASX, public virtual ASN, public virtual ASP)
    RIBOZEN_RESIDUE_KIND (CYS, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (GLN, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (GLU, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (GLX, public virtual GLN, public virtual GLU)
    RIBOZEN_RESIDUE_KIND (GLY, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (HIS, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (ILE, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (LEU, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (LYS, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (MET, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (PHE, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (PRO, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (SER, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (THR, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (TRP, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (TYR, public virtual AminoAcid)
    RIBOZEN_RESIDUE_KIND (VAL, public virtual AminoAcid)
  };
}

#undef RIBOZEN_RESIDUE_CLASS
#undef RIBOZEN_RESIDUE_KIND
#undef RIBOZEN_RESIDUE_MARKER

#endif
