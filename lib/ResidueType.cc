// Residue kinds: construction, the printed forms and the members that ask the registry.
#include "ResidueType.h"

#include "Exception.h"
#include "ResidueTypeStore.h"
#include "TypeKeyIO.h"

namespace ribozen
{
  // Null until buildResidueTypes runs; parseType, invalidate, registeredCount and invalidCount all
  // dereference it, so that call has to come first.
  ResidueTypeStore *ResidueType::rtstore = nullptr;

  void buildResidueTypes ()
  {
    ResidueType::rtstore = new ResidueTypeStore ();
  }

  ResidueType::ResidueType () {}

  ResidueType::ResidueType (const std::string &ks, const std::string &ls) : key (ks), definition (ls) {}

  // Memoised per other type and indexed by its serial: 0 means not yet asked, 1 false, 2 true, and
  // the answer comes from t->describe(this). For example, asking about a type of serial 7 while
  // isMemo has 3 slots grows it to 8 zeroed slots, then stores 1 or 2 at index 7 for later calls.
  bool ResidueType::is (const ResidueType *t) const
  {
    const unsigned long other = t->getSerial ();
    if (other >= isMemo.size ())
      isMemo.resize (other + 1, 0);
    if (isMemo[other] == 0)
      isMemo[other] = t->describe (this) ? 2 : 1;
    return isMemo[other] == 2;
  }

  // The body always raises, so any attempt to copy a ResidueType ends in a fatal exception.
  ResidueType::ResidueType (const ResidueType &other) : CreationSerial (other)
  {
    raise<FatalIntLibException> ("lib/ResidueType", RIBOZEN_FIXED_LINE (139),
                                 "Use of copy constructor for class ResidueType is prohibited.");
  }

  ResidueType::~ResidueType () {}

  std::ostream& ResidueType::output (std::ostream &out) const
  {
    return out << key.c_str ();
  }

  oBinstream& ResidueType::output (oBinstream &out) const
  {
    return out << key;
  }

  const ResidueType* ResidueType::parseType (const char *str)
  {
    return rtstore->get (str);
  }

  const ResidueType* ResidueType::parseType (const std::string &str)
  {
    return rtstore->get (str);
  }

  const ResidueType* ResidueType::invalidate () const
  {
    return rtstore->getInvalid (this);
  }

  std::size_t ResidueType::registeredCount () { return rtstore->size (); }
  std::size_t ResidueType::invalidCount () { return rtstore->invalidSize (); }

  // Checks run in order and the first hit wins: same pointer, both RNA, both DNA, both nucleic
  // acids, both amino acids, otherwise rResidue. Because the RNA test comes first, two distinct
  // RNA types that both answer isA and isPurine give rRPurine, not rA. An RNA type and a DNA type
  // that both answer isA give rA.
  const ResidueType* ResidueType::generalizeBase (const ResidueType *a, const ResidueType *b)
  {
    if (a == b)
      return a;

    // Within one family the bases themselves are not compared: only purine or pyrimidine.
    struct Family { const ResidueType *any, *purine, *pyrimidine; };
    // A purine with a pyrimidine, or any pair where one type is neither, gets the family's any
    // member.
    auto withinFamily = [a, b] (const Family &f)
      {
        if ((a->isPurine () && b->isPyrimidine ()) || (a->isPyrimidine () && b->isPurine ()))
          return f.any;
        if (a->isPurine () && b->isPurine ())
          return f.purine;
        if (a->isPyrimidine () && b->isPyrimidine ())
          return f.pyrimidine;
        return f.any;
      };

    if (a->isRNA () && b->isRNA ())
      return withinFamily (Family { rRNA, rRPurine, rRPyrimidine });
    if (a->isDNA () && b->isDNA ())
      return withinFamily (Family { rDNA, rDPurine, rDPyrimidine });
    if (a->isNucleicAcid () && b->isNucleicAcid ())
      {
        if (a->isA () && b->isA ()) return rA;
        if (a->isC () && b->isC ()) return rC;
        if (a->isG () && b->isG ()) return rG;
        if (a->isU () && b->isU ()) return rU;
        if (a->isT () && b->isT ()) return rT;
        return withinFamily (Family { rNucleicAcid, rPurine, rPyrimidine });
      }
    if (a->isAminoAcid () && b->isAminoAcid ())
      return rAminoAcid;
    return rResidue;
  }

  oBinstream& operator<< (oBinstream &out, const ResidueType *t)
  {
    return writeTypeKey (out, t, "lib/ResidueType", RIBOZEN_FIXED_LINE (261),
                         "Cannot write null-pointed residue type to binstream: use "
                         "ResidueType::rNull");
  }

  iBinstream& operator>> (iBinstream &in, const ResidueType *&t)
  {
    return readTypeKey (in, t);
  }

  // A null pointer is written as rNull's text, the same substitution the std::ostream operator
  // below makes.
  Exception& operator<< (Exception &ex, const ResidueType *t)
  {
    return ex << (const char*) *(t == nullptr ? ResidueType::rNull : t);
  }

  Exception& operator<< (Exception &ex, const ResidueType &t)
  {
    return ex << (const char*) t;
  }
}

namespace std
{
  ostream& operator<< (ostream &out, const ribozen::ResidueType *t)
  {
    return (t == nullptr ? ribozen::ResidueType::rNull : t)->output (out);
  }

  ostream& operator<< (ostream &out, const ribozen::ResidueType &t)
  {
    return t.output (out);
  }
}
